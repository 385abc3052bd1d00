/*
 * Translates a battle sound identifier into the asset that a given collection holds for it. The
 * lookup plays nothing and keeps no state, so the result depends on the two arguments alone. An
 * empty asset stands for no sound: it comes back silently when there is no collection, and with a
 * logged error when the identifier has no case.
 */
#include "cards/art/battle_sounds.h"

#include "base/log.h"
#include "cards/art/sound_asset_collection.h"

namespace sb {

SoundAsset SoundSupport::GetBattleSoundAsset(const SoundAssetCollection* soundCollection,
                                             BattleSounds battleSound) {
  // Must come before the reference below, which may not be bound to a null pointer.
  if (!soundCollection) return {};
  const SoundAssetCollection& sounds = *soundCollection;
  switch (battleSound) {
    using enum BattleSounds;
    // A new sound needs its own case here. Because the switch has a default, compilers do not
    // usually warn of a missing one, and it shows up only as a logged error when that sound is
    // asked for.
    case SearchOpponent: return sounds.searchOpponent;
    case SearchOpponentEnd: return sounds.searchOpponentEnd;
    case FoundOpponent: return sounds.foundOpponent;
    case MetalDoorsOpen: return sounds.metalDoorsOpen;
    case DrawCard: return sounds.drawCardFromDeck;
    case SelectCard: return sounds.selectCardInHand;
    case PlaySpell: return sounds.playSpellFromHand;
    case PlayMinionFromHand: return sounds.playMinionFromHand;
    case MinionInitiatingAttack: return sounds.minionInitiatingAttack;
    // The size is chosen by the caller. There is no fallback from one size to another: a field
    // left empty is returned as it is.
    case MinionImpactFromAttackSmall: return sounds.impactFromAttackSmall;
    case MinionImpactFromAttackMedium: return sounds.impactFromAttackMedium;
    case MinionImpactFromAttackLarge: return sounds.impactFromAttackLarge;
    case MinionDying: return sounds.minionDying;
    case MinionHealing: return sounds.minionHeal;
    case MinionStompGround: return sounds.minionStompGround;
    case MinionStompGroundHuge: return sounds.minionStompGroundHuge;
    case ActiveAbility: return sounds.defaultActiveAbility;
    case WarlordDying: return sounds.warlordDying;
    case UnitEnchantment: return sounds.enchantBuff;
    case EndTurnButton: return sounds.endTurnButton;
    // Identifiers and fields do not always share a name, so look up the field through its case.
    case EndTurnFailed: return sounds.endTurnButtonInactive;
    case TimerCountdown: return sounds.timerCountdown;
    case TimeFinished: return sounds.timerExpired;
    case ClickEmptyGround: return sounds.clickEmptyGround;
    case StartTurn: return sounds.startTurn;
    case YourTurnMoving: return sounds.yourTurnSign;
    case ChatMessage: return sounds.chatMessage;
    case LevelUp: return sounds.levelUp;
    case EndBattleVictory: return sounds.battleVictory;
    case EndBattleDefeat: return sounds.battleDefeat;
    case MoveCardIntoBattle: return sounds.moveCardIntoBattle;
    case DefaultSpellCast: return sounds.defaultSpellCast;
    case RangedAttack: return sounds.rangedAttack;
    case EnchantRoot: return sounds.enchantRoot;
    case EnchantDisenchant: return sounds.enchantDisenchant;
    // Four separate sounds, for ordinary or huge damage, each in and out of combat.
    case UnitDamage: return sounds.unitDamage;
    case UnitDamageCombat: return sounds.unitDamageCombat;
    case UnitDamageHuge: return sounds.unitDamageHuge;
    case UnitDamageHugeCombat: return sounds.unitDamageHugeCombat;
    case AbilityBoxClick: return sounds.abilityBoxClick;
    case AbilityBoxEnter: return sounds.abilityBoxEnter;
    case AbilityBoxExit: return sounds.abilityBoxExit;
    case ActivateBloodLink: return sounds.bloodLink;
    case ActivateBacklash: return sounds.backlash;
    case ActivateHaste: return sounds.haste;
    case ActviateStealth: return sounds.summonStealth;
    case BreakStealth: return sounds.stealthBreak;
    case ActivateGrowth: return sounds.activateGrowth;
    default: Log::Error("There is no battle sound {}", battleSound); return {};
  }
}

}  // namespace sb

// The table of every named game sound, read from content/art/sound_table.json.
#pragma once

#include "base/fields.h"
#include "cards/art/sound_asset.h"

namespace sb {

// Each member starts without a clip and at volume 1, and one that is never set stays silent,
// because SoundAsset::Play does nothing without a clip. The sounds are members and not entries in
// a map, so a misspelt name in code fails to compile. BattleSounds ids do not always share a
// member's name: the enum has DrawCard where this table has drawCardFromDeck, so an id has to be
// matched to its member explicitly and not by spelling. In the data a sound may be a bare id or an
// object that also sets its volume.
struct SoundAssetCollection {
  // Music.
  SoundAsset gameIntro, battleMusic, bossEventMusic;

  // Cards and units.
  SoundAsset drawCardFromDeck, fatigue, impactFromAttackSmall, impactFromAttackMedium,
      impactFromAttackLarge, metalDoorsOpen, minionHeal, minionInitiatingAttack, minionDying,
      minionStompGround, minionStompGroundHuge, warlordDying, moveCardIntoBattle,
      playMinionFromHand, playSpellFromHand, rangedAttack, selectCardInHand, unitDamage,
      unitDamageHuge, unitDamageCombat, unitDamageHugeCombat;

  // The battle screen.
  SoundAsset abilityBoxClick, abilityBoxEnter, abilityBoxExit, battleDefeat, battleVictory,
      chatMessage, clickEmptyGround, endTurnButton, endTurnButtonInactive, foundOpponent, levelUp,
      searchOpponent, searchOpponentEnd, timerCountdown, timerExpired, yourTurnSign, startTurn,
      preBattleTipOpen, preBattleTipClose;

  // Keywords and abilities.
  SoundAsset bloodLink, backlash, defaultActiveAbility, defaultSpellCast, enchantRoot,
      enchantDisenchant, enchantBuff, enchantDebuff, fireball, haste, stealthBreak, activateGrowth,
      summonBlock, summonCovert, summonCoward, summonRanged, summonStealth, summonTainted,
      summonBacklash;

  // Menus.
  SoundAsset exitMenuScene, increasingGems, normalButton, popupPrize, popupNormal, popupSubtle,
      selectItem, smallButton, gnomeTip, gnomeTipShort1, gnomeTipShort2, tutorialTip,
      campaignMenuBg, infoButton;

  // Events and mines.
  SoundAsset eventFailed, eventStageLost, eventStageWon, eventStartNew, eventPayEntrance,
      eventRevealPrize, eventRevealGoldenPrize, mineCollect, mineStart;

  // The collection and the shop.
  SoundAsset buyCard, sellCard, sellBulkCards, boosterRecallCards, boosterRevealCard,
      boosterRipOpen, boosterSelect, boosterOpen, cardRevealRare, cardRevealLegend, cardRevealMyth,
      purchaseCancelled, purchaseStart, purchaseSuccessful, selectBox, selectShopCounter;

  // Adding a sound takes two edits: its declaration above and its name here. A name listed without
  // a declaration fails to compile, but a declared sound missing from this list compiles, is
  // passed over by the reader and keeps its empty clip. The names double as keys in the JSON, so
  // renaming a member means renaming its key in the data too. The list follows the order of the
  // declarations, which makes a gap easier to spot when the two are compared.
  SB_FIELDS(gameIntro, battleMusic, bossEventMusic, drawCardFromDeck, fatigue,
            impactFromAttackSmall, impactFromAttackMedium, impactFromAttackLarge, metalDoorsOpen,
            minionHeal, minionInitiatingAttack, minionDying, minionStompGround,
            minionStompGroundHuge, warlordDying, moveCardIntoBattle, playMinionFromHand,
            playSpellFromHand, rangedAttack, selectCardInHand, unitDamage, unitDamageHuge,
            unitDamageCombat, unitDamageHugeCombat, abilityBoxClick, abilityBoxEnter,
            abilityBoxExit, battleDefeat, battleVictory, chatMessage, clickEmptyGround,
            endTurnButton, endTurnButtonInactive, foundOpponent, levelUp, searchOpponent,
            searchOpponentEnd, timerCountdown, timerExpired, yourTurnSign, startTurn,
            preBattleTipOpen, preBattleTipClose, bloodLink, backlash, defaultActiveAbility,
            defaultSpellCast, enchantRoot, enchantDisenchant, enchantBuff, enchantDebuff, fireball,
            haste, stealthBreak, activateGrowth, summonBlock, summonCovert, summonCoward,
            summonRanged, summonStealth, summonTainted, summonBacklash, exitMenuScene,
            increasingGems, normalButton, popupPrize, popupNormal, popupSubtle, selectItem,
            smallButton, gnomeTip, gnomeTipShort1, gnomeTipShort2, tutorialTip, campaignMenuBg,
            infoButton, eventFailed, eventStageLost, eventStageWon, eventStartNew, eventPayEntrance,
            eventRevealPrize, eventRevealGoldenPrize, mineCollect, mineStart, buyCard, sellCard,
            sellBulkCards, boosterRecallCards, boosterRevealCard, boosterRipOpen, boosterSelect,
            boosterOpen, cardRevealRare, cardRevealLegend, cardRevealMyth, purchaseCancelled,
            purchaseStart, purchaseSuccessful, selectBox, selectShopCounter)
};

}  // namespace sb

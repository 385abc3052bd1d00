// The sounds that a battle asks for by id.
#pragma once

#include "base/enums.h"
#include "cards/art/sound_asset.h"

namespace sb {

// Only a pointer to the table appears in this header, so the bare name is enough. Code that reads
// the table's members has to include the full definition itself.
struct SoundAssetCollection;

// The numbers are written out and spaced so that a new id can go between two others without
// renumbering them, as 133 and 136 sit between 130 and 140. Zero is Undefined, which is also what
// a value-initialised BattleSounds{} holds.
enum class BattleSounds {
  Undefined = 0,
  SearchOpponent = 10,
  SearchOpponentEnd = 15,
  FoundOpponent = 20,
  MetalDoorsOpen = 30,
  DrawCard = 40,
  SelectCard = 50,
  PlaySpell = 60,
  PlayMinionFromHand = 70,
  MinionInitiatingAttack = 80,
  MinionImpactFromAttackSmall = 90,
  MinionImpactFromAttackMedium = 100,
  MinionImpactFromAttackLarge = 110,
  MinionDying = 120,
  MinionHealing = 130,
  MinionStompGround = 133,
  MinionStompGroundHuge = 136,
  ActiveAbility = 140,
  WarlordDying = 150,
  UnitEnchantment = 160,
  EndTurnButton = 170,
  EndTurnFailed = 180,
  TimerCountdown = 190,
  TimeFinished = 200,
  ClickEmptyGround = 210,
  StartTurn = 220,
  YourTurnMoving = 225,
  ChatMessage = 230,
  LevelUp = 240,
  EndBattleVictory = 250,
  EndBattleDefeat = 260,
  TutorialTip = 270,
  MoveCardIntoBattle = 280,
  DefaultSpellCast = 290,
  RangedAttack = 300,
  EnchantRoot = 310,
  EnchantDisenchant = 320,
  UnitDamage = 330,
  UnitDamageCombat = 335,
  UnitDamageHuge = 340,
  UnitDamageHugeCombat = 345,
  AbilityBoxClick = 350,
  AbilityBoxEnter = 360,
  AbilityBoxExit = 370,
  ActivateBloodLink = 380,
  ActivateBacklash = 390,
  ActivateHaste = 400,
  ActviateStealth = 410,
  BreakStealth = 420,
  ActivateGrowth = 430
};
// Boost.Describe cannot find enumerators by itself, so each one has to be repeated here, in the
// same namespace as the enum. One that is declared but not listed still compiles, yet code that
// looks up ids by name or number through the description will not find it.
BOOST_DESCRIBE_ENUM(BattleSounds, Undefined, SearchOpponent, SearchOpponentEnd, FoundOpponent,
                    MetalDoorsOpen, DrawCard, SelectCard, PlaySpell, PlayMinionFromHand,
                    MinionInitiatingAttack, MinionImpactFromAttackSmall,
                    MinionImpactFromAttackMedium, MinionImpactFromAttackLarge, MinionDying,
                    MinionHealing, MinionStompGround, MinionStompGroundHuge, ActiveAbility,
                    WarlordDying, UnitEnchantment, EndTurnButton, EndTurnFailed, TimerCountdown,
                    TimeFinished, ClickEmptyGround, StartTurn, YourTurnMoving, ChatMessage, LevelUp,
                    EndBattleVictory, EndBattleDefeat, TutorialTip, MoveCardIntoBattle,
                    DefaultSpellCast, RangedAttack, EnchantRoot, EnchantDisenchant, UnitDamage,
                    UnitDamageCombat, UnitDamageHuge, UnitDamageHugeCombat, AbilityBoxClick,
                    AbilityBoxEnter, AbilityBoxExit, ActivateBloodLink, ActivateBacklash,
                    ActivateHaste, ActviateStealth, BreakStealth, ActivateGrowth)

struct SoundSupport {
  // Needs no SoundSupport object. The result is a SoundAsset by value, so the caller can keep it
  // or call Play on it without holding on to the table.
  static SoundAsset GetBattleSoundAsset(const SoundAssetCollection* soundCollection,
                                        BattleSounds battleSound);
};

}  // namespace sb

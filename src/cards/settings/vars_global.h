// The battle's timings (seconds), positions (world units) and scales, and the warlords' experience
// curve. Read from content/tuning/global.json.
#pragma once

#include "base/fields.h"
#include "base/math.h"
#include "battle/action_priority.h"

namespace sb {

class RawCardScript;

// The initial values are what holds until others are read. Several sizes and scales start at 0, as
// does the experience curve, so they need real values from the tuning data. The methods are const
// and work from heroLvl2XP and maxHeroLevel, without any stored progress.
struct VarsGlobal {
  // Separate from GameStaticData::deckSize, which comes from kDeckSize: changing one leaves the
  // other as it is.
  int deckSize = 30;

  // The opening, the mulligan and reconnection.
  float tipDuration = 2.5f;
  float introStageStepTime = 0.4f;
  float timeToMergeHero = 1;
  float timeToShowHero = 0.5f;
  float timeToDisplayEnemySkills = 3;
  float waitForHumanBeforeAI = 0;
  float mulliganTimeLimit = 15;
  float mulliganTimeLimitCampaign = 90;
  int maxSecToReconnect = 30;

  // Decks, damage and card figures.
  Vec2 playerDeckPos{-8.5f, -3.82f};
  // Nearly the mirror image of the player's deck, with the same x and the opposite side in y. Move
  // the two together to keep the board even.
  Vec2 enemyDeckPos{-8.5f, 3.83f};
  // Small because it adds up: 30 cards at 0.005 come to 0.15 units.
  float inDeckOffsetPerCard = 0.005f;
  float damageTextBumpTime = 0.2f;
  float damageAfterBumpTime = 0.8f;
  float damageTextOriginalScale = 1;
  float damageIconOriginalScale = 0.7f;
  float deathTimeWarlordDuration = 0.5f;
  float cardTextBumpTime = 0;
  float cardTextBumpSize = 0;

  // Colliders. In a crowded hand only the strip of a card that shows can be touched.
  Vec2 inHandColliderTotalSize{};
  Vec2 inHandColliderTotalCenter{};
  Vec2 inPlayColliderCenter{};
  Vec2 inPlayColliderSize{};
  Vec2 enemyColliderTotalCenter{};
  Vec2 enemyColliderTotalSize{};
  // One offset and one width for each crowded hand size, from 6 to 10 cards. Ten is also the
  // default maxCardsInHand of a scenario; a higher limit there would have no values of its own
  // here.
  float hand6cardsColliderXOffset = 0;
  float hand7cardsColliderXOffset = 0;
  float hand8cardsColliderXOffset = 0;
  float hand9cardsColliderXOffset = 0;
  float hand10cardsColliderXOffset = 0;
  float hand6cardsColliderXsize = 0;
  float hand7cardsColliderXsize = 0;
  float hand8cardsColliderXsize = 0;
  float hand9cardsColliderXsize = 0;
  float hand10cardsColliderXsize = 0;

  // Warlords, drawn cards and fatigue.
  Vec2 playerHeroPos{};
  Vec2 enemyHeroPos{};
  Vec2 playerCardDrawnPos{};
  Vec2 enemyCardDrawnPos{};
  Vec2 playerFatiguePos{};
  Vec2 enemyFatiguePos{};

  // Card scales.
  float deckCardScale = 0.7f;
  float spellPlayedScale = 0.5f;
  float inHandCardScale = 0.9f;
  float cardInHandMovingScale = 1;
  // A scale of 0 leaves nothing to see, so this one and cardDrawnScale depend on the tuning data.
  float minionInPlayScale = 0;
  float cardDrawnScale = 0;
  float cardMulliganScale = 1.2f;
  float heroInPlayScale = 0.95f;
  float enemyUnitsScaleRatio = 0.93f;
  float unitSummonedSizeFactor = 0;

  // Playing a card from the hand.
  float cardInHandMovingOffset = 0;
  float timeToScaleIntoMoving = 0.2f;
  // A height in world units, not a distance: -2 lies between the player's deck at -3.82 and the
  // middle of the board.
  float minHeightToPlayCard = -2;
  float minMovementToPlayCard = 0.2f;
  float cardInHandShownHeight = 2.7f;
  float cardInHandShownExtraHeightAdj = -0.9f;

  // Attacks and deaths.
  float attackingMinionSizeIncrease = 1.1f;
  float portentialTargetMinionSizeIncrease = 1.05f;
  float attackStepTime = 0.3f;
  float targettingAnimTime = 1;
  float minionDeathTime = 0.3f;

  // The graveyard.
  float growInCemeteryTime = 0.3f;
  float cardInCemeteryScale = 0.65f;
  Vec2 cardInCemeteryPos{-8.14f, -0.15f};
  int cardInCemeteryRot = 8;
  // The x and y offsets differ, so a pile grows at a slant: ten cards come to 0.03 across and 0.07
  // up.
  float inCemeteryXOffsetPerCard = 0.003f;
  float inCemeteryYOffsetPerCard = 0.007f;
  int maxActionsInCemetery = 4;

  // Moving and dissolving cards.
  float minionReassembleTime = 0.3f;
  float timeToPositionCard = 0.2f;
  float timeToDrawPlayerCard = 1;
  float timeToDrawEnemyCard = 0.3f;
  float timeToDissolveMinionCard = 0.3f;
  float timeToDissolveSpellCard = 0.5f;
  // The wait comes on top of the dissolve itself. At the defaults a spell without a target takes
  // 1.3 + 0.5 = 1.8 seconds, and one with a target 0.3 + 0.5 = 0.8.
  float timeBeforeDissolveNonTargetSpellCard = 1.3f;
  float timeBeforeDissolveTargetSpellCard = 0.3f;
  float timeBeforeDissolveMinionCard = 0.2f;

  // Spacing of units.
  float attackMargin = 0;
  float verticalMinionMargin = 1.7f;
  float horizontalMinionMargin = 1;
  Vec2 minionSpritePosInCardBeingPlayed{0, 0.61f};

  // Showing a warlord's power.
  float timeToDisplayHeroPower = 1;
  float timeToDisplayUsedPower = 0.3f;

  // Queues of battle actions.
  ActionPriority playerActionPriority = ActionPriority::Player;
  ActionPriority instantPriority = ActionPriority::Instant;
  ActionPriority interruptPriority = ActionPriority::Interrupt;
  // From here on, each kind of event has its own priority. They are set independently of the three
  // above, so changing instantPriority does not move the events that start out as Instant.
  ActionPriority deathPriority = ActionPriority::Instant;
  ActionPriority backLashPriority = ActionPriority::Instant;
  // Damage starts out at Interrupt, unlike the other events here, which are Instant or, for the
  // end of a turn, Player.
  ActionPriority receiveDamagePriority = ActionPriority::Interrupt;
  ActionPriority enchantedPriority = ActionPriority::Instant;
  ActionPriority cardPlayedPriority = ActionPriority::Instant;
  // Shares the level of the player's own actions instead of the Instant one that most events have.
  ActionPriority turnEndPriority = ActionPriority::Player;

  // The clock's hand, and tips.
  float tickTime = 0.1f;
  float tickAngle = 5;
  int tipQueueSize = 3;

  // Attack and keyword animations.
  float attackAnimRotTime = 1;
  float rangedAttackTime = 0.3f;
  float berserkAlphaDefault = 0;
  float timeDisplayAbility = 0.5f;
  float stealthAlpha = 0.5f;

  // Revealing a face-down card.
  float hiddenCardSize = 0;
  float unhiddenCardSize = 0;
  float timeToRotateHiddenCard = 0;
  float timeToGrowHiddenCard = 0;
  float timeToGrowHiddenCardDelay = 0;

  // Going from warlord level k to k + 1 takes k * heroLvl2XP experience.
  int heroLvl2XP = 0;
  float heroLvlXPMultiplier = 0;
  // At 0 or below, GetHeroLevel returns this value unchanged, so there is no level 1 until a real
  // maximum is set.
  int maxHeroLevel = 0;

  // The inert card that stands in for a skill that is not unlocked.
  const RawCardScript* unavailablePower = nullptr;

  // Takes the total experience, not the part within a level. With heroLvl2XP at 10 and a high
  // enough maximum, 35 loses 10 and then 20, which leaves 5 and gives level 3. A negative total
  // stays at level 1.
  int GetHeroLevel(int expPoints) const;
  // What is left after the spans are taken off: 5 in the same example.
  int GetXPInLevel(int expPoints) const;
  // currentLevel is the level being left, not the one being reached. GetHeroLevel, GetXPInLevel
  // and the progress figures share this span, so a change to the curve belongs here, and
  // GetHeroXP, which has the sum in closed form, must follow it.
  int GetNextLevelXP(int currentLevel) const { return currentLevel * heroLvl2XP; }
  // For a total of 35 the span of level 3 is 30 and 5 of it is done, so 25 is missing.
  int GetXPMissingToNextLevel(int expPoints) const;
  // A fraction, not a percentage: 5 of 30 is about 0.17. An empty span gives 0 instead of a
  // division by zero.
  float GetProgressInLevel(int expPoints) const;
  // One more than the experience at which that level starts.
  int GetHeroXP(int heroLevel) const;
  // The level makes no difference to the colour; the caller's alpha is the part that varies.
  Color GetLevelColor(int currentLevel, float currentAlpha) const;

  // The macro sees just the names passed to it, so a field added above must be added here too if
  // it is to be handled with the rest.
  SB_FIELDS(deckSize, tipDuration, introStageStepTime, timeToMergeHero, timeToShowHero,
            timeToDisplayEnemySkills, waitForHumanBeforeAI, mulliganTimeLimit,
            mulliganTimeLimitCampaign, maxSecToReconnect, playerDeckPos, enemyDeckPos,
            inDeckOffsetPerCard, damageTextBumpTime, damageAfterBumpTime, damageTextOriginalScale,
            damageIconOriginalScale, deathTimeWarlordDuration, cardTextBumpTime, cardTextBumpSize,
            inHandColliderTotalSize, inHandColliderTotalCenter, inPlayColliderCenter,
            inPlayColliderSize, enemyColliderTotalCenter, enemyColliderTotalSize,
            hand6cardsColliderXOffset, hand7cardsColliderXOffset, hand8cardsColliderXOffset,
            hand9cardsColliderXOffset, hand10cardsColliderXOffset, hand6cardsColliderXsize,
            hand7cardsColliderXsize, hand8cardsColliderXsize, hand9cardsColliderXsize,
            hand10cardsColliderXsize, playerHeroPos, enemyHeroPos, playerCardDrawnPos,
            enemyCardDrawnPos, playerFatiguePos, enemyFatiguePos, deckCardScale, spellPlayedScale,
            inHandCardScale, cardInHandMovingScale, minionInPlayScale, cardDrawnScale,
            cardMulliganScale, heroInPlayScale, enemyUnitsScaleRatio, unitSummonedSizeFactor,
            cardInHandMovingOffset, timeToScaleIntoMoving, minHeightToPlayCard,
            minMovementToPlayCard, cardInHandShownHeight, cardInHandShownExtraHeightAdj,
            attackingMinionSizeIncrease, portentialTargetMinionSizeIncrease, attackStepTime,
            targettingAnimTime, minionDeathTime, growInCemeteryTime, cardInCemeteryScale,
            cardInCemeteryPos, cardInCemeteryRot, inCemeteryXOffsetPerCard,
            inCemeteryYOffsetPerCard, maxActionsInCemetery, minionReassembleTime,
            timeToPositionCard, timeToDrawPlayerCard, timeToDrawEnemyCard, timeToDissolveMinionCard,
            timeToDissolveSpellCard, timeBeforeDissolveNonTargetSpellCard,
            timeBeforeDissolveTargetSpellCard, timeBeforeDissolveMinionCard, attackMargin,
            verticalMinionMargin, horizontalMinionMargin, minionSpritePosInCardBeingPlayed,
            timeToDisplayHeroPower, timeToDisplayUsedPower, playerActionPriority, instantPriority,
            interruptPriority, deathPriority, backLashPriority, receiveDamagePriority,
            enchantedPriority, cardPlayedPriority, turnEndPriority, tickTime, tickAngle,
            tipQueueSize, attackAnimRotTime, rangedAttackTime, berserkAlphaDefault,
            timeDisplayAbility, stealthAlpha, hiddenCardSize, unhiddenCardSize,
            timeToRotateHiddenCard, timeToGrowHiddenCard, timeToGrowHiddenCardDelay, heroLvl2XP,
            heroLvlXPMultiplier, maxHeroLevel, unavailablePower)
};

}  // namespace sb

// How one animation of an ability looks, sounds and moves.
#pragma once

#include "base/enums.h"
#include "base/fields.h"
#include "cards/art/sound_asset.h"
#include "engine/asset_id.h"

namespace sb {

// Anchors. The cardTarget is the target of the play; an abilityTarget is one that the step chose.
enum class PositionOption {
  self,
  cardTarget,
  abilityTarget,
  friendlyHero,
  enemyHero,
  boardCenter,
  cemetery,
  friendlyPower,
  enemyPower,
  nextToCemetery,
  nextToClock,
  friendlyMana,
  enemyMana,
  nextFriendlyMinionSpot,
  nextEnemyMinionSpot,
  secondFriendlyMinionSpot,
  thirdFriendlyMinionSpot
};
BOOST_DESCRIBE_ENUM(PositionOption, self, cardTarget, abilityTarget, friendlyHero, enemyHero,
                    boardCenter, cemetery, friendlyPower, enemyPower, nextToCemetery, nextToClock,
                    friendlyMana, enemyMana, nextFriendlyMinionSpot, nextEnemyMinionSpot,
                    secondFriendlyMinionSpot, thirdFriendlyMinionSpot)

enum class MoveMode { linear, projectile, volley };
BOOST_DESCRIBE_ENUM(MoveMode, linear, projectile, volley)

struct AnimInfo {
  Effect animPrefab;  // Without one, only the sound and the waits remain.
  PositionOption startPosOption = PositionOption::self;
  PositionOption endPosOption = PositionOption::self;
  // Seconds, one after the other.
  float startDelay = 0;
  float timeAtStartPos = 0;
  float timeMoving = 0;
  float timeAtEndPos = 0;
  MoveMode moveMode = MoveMode::linear;
  SoundAsset soundAsset;
  bool pauseDuringAnim = true;      // The action queue waits for the end.
  bool dontKillAfterPause = false;  // The effect lingers after the end.

  SB_FIELDS(animPrefab, startPosOption, endPosOption, startDelay, timeAtStartPos, timeMoving,
            timeAtEndPos, moveMode, soundAsset, pauseDuringAnim, dontKillAfterPause)
};

}  // namespace sb

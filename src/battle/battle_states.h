// The phases of a battle, what the pointer may do in them, and how a battle can end.
#pragma once

#include "base/enums.h"

namespace sb {

enum class BattleStage {
  Undefined = 0,
  ChooseMode = 10,
  SearchingOpponent = 20,
  LoadingOpponent = 30,
  Mulligan = 40,
  MatchProper = 50,
  PostBattle = 60
};
BOOST_DESCRIBE_ENUM(BattleStage, Undefined, ChooseMode, SearchingOpponent, LoadingOpponent,
                    Mulligan, MatchProper, PostBattle)

// clang-format off
BOOST_DEFINE_ENUM_CLASS(UIstateOptions, inactive, normalBattle, movingHandCard, playingMinion,
    playingTargetedSpell, playingNonTargetSpell, minionAttacking, targetedHeroPower, postBattle,
    waitForOpponent, choosingUnitTarget, targetedActiveAbility, mulligan, mulliganFinished,
    waitingForMulligan)

BOOST_DEFINE_ENUM_CLASS(BattleResult, Undefined, BattleVictory, Forfeit, Disconnect, WinButton,
    Cancelled, DrawButton)

BOOST_DEFINE_ENUM_CLASS(BattleWinner, Player, Enemy, Draw)
// clang-format on

}  // namespace sb

/*
 * Plays short scripted turns on a real battle and checks both the playback and the matching of
 * moves against a script. The turns are written as JSON records and read into TurnScriptedData.
 * One test steps an AiScripted through a turn and compares delays and cards drawn; the other asks
 * the entries of a single step whether they accept a given move.
 */
#include "opponents/ai_scripted.h"

#include <gtest/gtest.h>

#include "opponents/scripted_turns.h"
#include "support/battle_rig.h"
#include "support/content_record.h"

namespace sb {
namespace {

TurnScriptedData ReadTurn(std::string_view text) {
  return ReadContentRecord<TurnScriptedData>(text);
}

TEST(AiScripted, PlaysEachStepOnceAndStartsOverInALaterTurn) {
  BattleRig rig;
  const TurnScriptedData turn = ReadTurn(R"({"steps": [
      {"do": "DrawCard", "waitBefore": 1, "waitAfter": 2},
      {"do": "DrawCard", "waitAfter": 3}]})");
  AiScripted script;

  // With true the delay is the waitBefore of the step to come; with false, the waitAfter of the
  // step just played.
  EXPECT_EQ(script.GetDelay(turn, 1, true), 1);
  EXPECT_TRUE(script.PlayScriptedTurn(*rig.manager, turn, 1));
  EXPECT_EQ(script.GetDelay(turn, 1, false), 2);
  // False means that no step is left after this one, not that nothing was played: the hand below
  // holds two cards. The third call adds none.
  EXPECT_FALSE(script.PlayScriptedTurn(*rig.manager, turn, 1));
  EXPECT_FALSE(script.PlayScriptedTurn(*rig.manager, turn, 1));
  EXPECT_EQ(script.GetDelay(turn, 1, false), 3);
  rig.Settle();
  EXPECT_EQ(Count(rig.Hand(kEnemy)), 2);

  EXPECT_TRUE(script.PlayScriptedTurn(*rig.manager, turn, 2));
}

TEST(AiScripted, AMoveMatchesAnEntryByKindSideAndCard) {
  BattleRig rig;
  const CardScript* mine = rig.Summon(kPlayer, "tutorial_rat");
  const CardScript* rat = rig.Summon(kEnemy, "tutorial_rat");
  const CardScript* boar = rig.Summon(kEnemy, "tutorial_boar");
  const TurnScriptedData turn = ReadTurn(R"({"steps": [
      {"player": true, "do": "Attack", "target": "EnemyMinion", "targetCard": "tutorial_rat",
       "or": [{"do": "EndTurn"}, {"do": "Attack", "unit": "PlayerWarlord", "target": "AiWarlord"}]}]})");
  // A move is allowed if any alternative of the step accepts it, the main entry or one under "or".
  const auto allows = [&](BattleActionType move, const CardScript* actor,
                          const CardScript* target) {
    return std::ranges::any_of(turn.scriptedActions[0].scriptedActionData, [&](const auto& entry) {
      return entry.CheckIfMatchesActionData(move, actor, target);
    });
  };

  using enum BattleActionType;
  EXPECT_TRUE(allows(attack, mine, rat));
  EXPECT_TRUE(allows(attack, rig.Hero(kPlayer), rig.Hero(kEnemy)));
  EXPECT_TRUE(allows(endTurn, nullptr, nullptr));
  EXPECT_FALSE(allows(attack, mine, boar));
  EXPECT_FALSE(allows(attack, mine, rig.Hero(kEnemy)));
  EXPECT_FALSE(allows(attack, rig.Hero(kPlayer), mine));
  EXPECT_FALSE(allows(playActiveAbility, mine, rat));
}

}  // namespace
}  // namespace sb

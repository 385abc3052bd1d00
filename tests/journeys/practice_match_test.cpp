// A whole practice match, played with nothing but the pointer. The computer's advice picks the
// moves.
#include <gmock/gmock.h>

#include "base/log.h"
#include "battle/queue/action_pump.h"
#include "board/clock_manager.h"
#include "board/displays/active_skill_display.h"
#include "board/player_hand.h"
#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "opponents/ai.h"
#include "support/battle_rig.h"

namespace sb {
namespace {

// The same match is played twice: the bool parameter sets the game's touch option, true for a
// finger and false for a mouse. Moves are read from the battle and scored by the AI, then carried
// out through the rig's pointer.
class PracticeMatch : public testing::TestWithParam<bool> {
 protected:
  BattleRig rig{{.start = BattleStart::ChooseOpponent,
                 .playerDeck = *GameContent::Get().Decks("prebuilt").deckCollection.front(),
                 .game = {.touch = GetParam()}}};
  BattleManager& battle = *rig.manager;

  // A finger aims a little above itself.
  Vec2 Aim(const CardScript* target) const {
    return target->node->WorldPosition() - Vec2(0, battle.DeviceVariables().targetYOffset);
  }

  // A targeted spell takes its target within the drag from the hand. Any other card is released at
  // height 0 first, and its target, if it has one, is tapped once the game asks for it.
  void PlayCard(CardScript* card, CardScript* target) {
    const bool aimedFromHand = card->cardType() == CardTypeOptions::targetedSpell;
    rig.Press(card);
    rig.MoveTo(Vec2(card->node->WorldPosition().x, 0));
    if (aimedFromHand) rig.MoveTo(Aim(target));
    rig.Release();
    // Neither case here leads to a later choice of target, so the wait below would never end well
    // for them.
    if (aimedFromHand || !target) return;

    rig.WaitUntil("the choice of a target",
                  [&] { return battle.GetUIState() == UIstateOptions::choosingUnitTarget; });
    rig.Tap(Aim(target));
  }

  void UseAbility(CardScript* unit, CardScript* target) {
    rig.Tap(unit);
    if (target) {
      rig.Drag(battle.activeSkillDesc, Aim(target));
    } else {
      rig.Tap(battle.activeSkillDesc);
    }
  }

  // An action of any type but the three named ones ends the turn with a tap on the clock and
  // returns at once, before the check that an action was counted.
  void MakeAdvisedMove() {
    std::vector<AvailableAction> moves = battle.GetAvailableActions(kPlayer);
    for (AvailableAction& move : moves) move.actionScore = AI::GetActionScore(battle, move);
    const AvailableAction move = AI::SelectBestAction(moves);

    // Read before the pointer moves: a move that the game refuses leaves the counter where it was,
    // which fails the test with the card's name.
    const int movesBefore = battle.pump->thisTurnActionCounter;
    switch (move.actionType) {
      case PlayerActions::playCard: PlayCard(move.actingCard, move.targetCard); break;
      case PlayerActions::attack: rig.Drag(move.actingCard, Aim(move.targetCard)); break;
      case PlayerActions::activeAbility: UseAbility(move.actingCard, move.targetCard); break;
      default: return rig.Tap(battle.clockManager);
    }
    rig.Settle();
    if (battle.pump->thisTurnActionCounter <= movesBefore)
      rig.Fail(
          fmt::format("The {} of {} was not taken", move.actionType, move.actingCard->cardName()));
  }
};

TEST_P(PracticeMatch, IsPlayedFromTheChooserToTheResult) {
  // Declared before the listener, whose callback writes into it, so that it is destroyed after the
  // listener.
  std::vector<std::string> errors;
  const LogListener listener(LogLevel::Error,
                             [&](LogLevel, std::string_view line) { errors.emplace_back(line); });

  rig.Tap("SelectEnemy");
  rig.WaitFor("MulliganDone");
  CardScript* unwanted = battle.playerHand->currentMulligan.front();
  rig.Tap(unwanted);
  rig.Tap("MulliganDone");
  rig.WaitUntil("the match", [&] { return battle.duringBattleFlag; });
  EXPECT_EQ(unwanted->cardState, CardStateOptions::inDeck);

  const auto mayMove = [&] {
    return battle.MayAct(kPlayer) && battle.pump->IsIdle() && !battle.playerHand->IsDoingAnim();
  };
  // The match can also end during the opponent's turn. The wait therefore accepts either outcome,
  // and the second check keeps a move from being asked of a finished battle.
  while (!battle.IsOver()) {
    rig.WaitUntil(
        "the player's move", [&] { return mayMove() || battle.IsOver(); }, 180);
    if (!battle.IsOver()) MakeAdvisedMove();
  }

  ASSERT_TRUE(rig.RunToResult(60));
  EXPECT_TRUE(rig.Shows("Defeat"));
  rig.Tap(Vec2(4, -4));
  rig.WaitForScene("GameMenu");
  EXPECT_THAT(errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, PracticeMatch, testing::Bool(),
                         [](const auto& touch) { return touch.param ? "Finger" : "Mouse"; });

}  // namespace
}  // namespace sb

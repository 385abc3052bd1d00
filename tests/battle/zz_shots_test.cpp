/*
 * Walks one match from the choice of opponent to its result and saves a picture at each stop,
 * then, in a second test, plays computer matches over a range of seeds and prints those that go
 * wrong.
 */
#include <gtest/gtest.h>
#include "battle/queue/action_pump.h"
#include "cards/content/game_content.h"
#include "support/battle_rig.h"
namespace sb {
TEST(Shots, All) {
  // Any value of TALL will do. It also changes the prefix of the file names, so the two sets do
  // not overwrite each other.
  const bool tall = getenv("TALL");
  auto decks = GameContent::Get().Decks("prebuilt").deckCollection;
  BattleRig rig({.start = BattleStart::ChooseOpponent,
                 .playerDeck = *decks.front(),
                 .game = {.width = tall ? 1024 : 1280, .height = tall ? 768 : 720}});
  auto shot = [&](const char* n) {
    rig.Shot(std::string("/tmp/bt/s") + (tall ? "t_" : "w_") + n + ".png");
  };
  rig.Run(1);
  shot("0choose");
  rig.Tap("SelectEnemy");
  rig.Run(0.7);
  shot("1doors");
  rig.Run(3.4);
  shot("2intro");
  rig.WaitFor("Coin");
  rig.Run(0.8);
  shot("3coin");
  rig.WaitFor("MulliganDone");
  rig.Run(1);
  shot("4mull");
  rig.Tap("MulliganDone");
  MatchContext::AIBattle = true;
  // The test makes no moves of its own, and a match that ends before turn 6 must not hold it up.
  rig.WaitUntil(
      "t",
      [&] {
        return rig.manager->IsOver() ||
               (rig.manager->turnCounter >= 6 && rig.manager->MayAct(true));
      },
      900);
  shot("5board");
  rig.Tap("SettingsButton");
  rig.Run(0.4);
  shot("6settings");
  rig.PressKey(Key::Back);
  rig.Run(0.4);
  rig.Tap("ChatButton");
  rig.Run(0.4);
  shot("7chat");
  rig.Tap("Chat1");
  ASSERT_TRUE(rig.RunToResult());
  rig.Run(1);
  shot("8end");
}
}  // namespace sb
#include "support/computer_match.h"
namespace sb {
TEST(Shots, Fuzz) {
  BattleRig rig({.start = BattleStart::ChooseOpponent});
  int a = atoi(getenv("A")), b = atoi(getenv("B"));
  // B itself is left out: A=3 and B=5 play seeds 3 and 4.
  for (int s = a; s < b; ++s) {
    auto r = PlayComputerMatch(rig, s);
    if (!r.finished || r.problems.size())
      printf("seed %d fin %d %s\n", s, r.finished, r.problems.empty() ? "" : r.problems[0].c_str());
  }
}
}  // namespace sb

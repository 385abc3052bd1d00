/*
 * Drives the battle chat of a running battle by direct calls and by taps, then checks which lines
 * are on the screen; a tagged deck on each side makes a chat line name its speaker and its index.
 */
#include <gmock/gmock.h>

#include "battle/hud/battle_chat.h"
#include "support/battle_rig.h"

namespace sb {
namespace {

PrebuiltDeck Talker(std::string_view word) {
  const std::string warlord =
      fmt::format(R"({{"cardType": "hero", "maxHealth": 30, "forfeitChatMessage": "{0} yields",
      "chatMessages": ["{0} 0", "{0} 1", "{0} 2", "{0} 3", "{0} 4", "{0} 5"]}})",
                  word);
  return PlainDeck(CardSpec(warlord).definition);
}

class QuickChat : public testing::Test {
 protected:
  BattleRig rig{{.playerDeck = Talker("Mine"), .enemyDeck = Talker("Theirs")}};
  BattleChat& chat = *rig.manager->chat;
};

TEST_F(QuickChat, ASecondLineWaitsForTheCooldownOrThePopup) {
  chat.DisplayChatMessage(0, kPlayer, false);
  chat.DisplayChatMessage(1, kPlayer, false);
  EXPECT_TRUE(rig.Shows("Mine 0"));

  rig.Tap("ChatButton");
  rig.Tap("Chat6");
  EXPECT_TRUE(rig.Shows("Mine 5"));

  rig.Run(2);
  chat.DisplayChatMessage(1, kPlayer, false);
  EXPECT_TRUE(rig.Shows("Mine 1"));
}

TEST_F(QuickChat, ALineThatTheWarlordLacksShowsNothing) {
  for (const int index : {6, -3, 1 << 30}) chat.DisplayChatMessage(index, kEnemy, false);
  EXPECT_FALSE(rig.IsOn("EnemyChat"));
}

TEST_F(QuickChat, MutingDoesNotHideAForfeit) {
  chat.chatMuted = true;
  rig.manager->DeadHero(kEnemy, BattleResult::Forfeit);
  rig.WaitForText("Theirs yields");
}

TEST_F(QuickChat, InAHumansPlaceTheComputerAnswersOnlyNowAndThen) {
  rig.manager->matchType = MatchType::RankedBot;
  int answers = 0;
  for (int line = 0; line < 16; ++line) {
    chat.DisplayChatMessage(0, kPlayer, false);
    // The bool adds 0 or 1, so the sum counts the lines that got an answer.
    answers += rig.RunUntil([&] { return rig.IsOn("EnemyChat"); }, 9);
    rig.Run(3);
  }
  EXPECT_THAT(answers, testing::AllOf(testing::Gt(2), testing::Lt(14)));
}

}  // namespace
}  // namespace sb

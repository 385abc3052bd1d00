/*
 * Turns a line index or a custom text into words in the speaker's bubble. Both ways in meet in
 * Say, which fills and places the bubble and starts a routine named after the side, so a new line
 * replaces that side's last one. A quick-chat line of the player's then goes on to
 * FollowPlayerLine, which sends it in a networked game, starts the cooldown and may have the
 * computer answer. That answer comes back through DisplayChatMessage as an enemy line.
 */
#include "battle/hud/battle_chat.h"

#include <utility>

#include "base/random.h"
#include "battle/battle_manager.h"
#include "battle/flow/turn_engine.h"
#include "battle/hud/battle_hud.h"
#include "board/card/card_script.h"
#include "board/displays/your_turn_script.h"
#include "cards/art/battle_sounds.h"
#include "cards/model/raw_card_script.h"
#include "engine/engine.h"
#include "online/battle_comms_manager.h"

namespace sb {
namespace {

constexpr float kBubbleTime = 2.3f;
constexpr float kCooldown = 2;

std::string_view LineName(bool isPlayer) { return isPlayer ? "PlayerLine" : "EnemyLine"; }

std::string LineOf(const RawCardScript& warlord, int chatMsgIndex) {
  if (chatMsgIndex == BattleChat::kForfeitLine) return warlord.GetLocalizedForfeitMsg();
  if (chatMsgIndex == BattleChat::kIntroLine) return warlord.GetLocalizedIntroMsg();
  return warlord.GetLocalizedChatMsg(chatMsgIndex);
}

}  // namespace

void BattleChat::DisplayChatMessage(int chatMsgIndex, bool isPlayer, bool ignoreUiState) {
  if (!ignoreUiState && !manager->IsDuringBattle(false)) return;
  // The second branch is chatMuted && !ignoreUiState as a whole. The cooldown therefore holds the
  // player back even when ignoreUiState is set, while the mute lets such an enemy line through.
  if (isPlayer ? !chatAvailable : chatMuted && !ignoreUiState) return;

  const std::string line = LineOf(*manager->GetHero(isPlayer)->rawCardData, chatMsgIndex);
  Say(line, isPlayer, nullptr, chatMsgIndex);
  if (isPlayer) FollowPlayerLine(chatMsgIndex);
}

void BattleChat::DisplayCustomChat(const std::string& chatMsgText, bool isPlayer,
                                   const CardScript* talkingUnit) {
  Say(chatMsgText, isPlayer, talkingUnit, std::nullopt);
}

void BattleChat::Say(const std::string& line, bool isPlayer, const CardScript* talkingUnit,
                     std::optional<int> voice) {
  if (line.empty()) return;
  const Bubble& bubble = isPlayer ? playerBubble : enemyBubble;
  const CardScript* speaker = talkingUnit ? talkingUnit : manager->GetHero(isPlayer);

  bubble.text->SetText(line);
  bubble.group->SetWorldPosition({speaker->node->WorldPosition().x, 0});
  // A new line gets its full time, whatever was left of the last.
  Stop(LineName(isPlayer));
  Start(LineName(isPlayer), ShowLine(isPlayer, voice));
}

// The turn sign hangs over both warlords' words, so a line waits until the sign has gone, and one
// that the sign comes over is taken down and said again in full after it.
Routine BattleChat::ShowLine(bool isPlayer, std::optional<int> voice) {
  Node* const group = (isPlayer ? playerBubble : enemyBubble).group;
  for (float shownFor = 0; shownFor < kBubbleTime;) {
    const bool clear = !manager->turns->yourTurn->IsActive();
    // The exchange empties voice, so the sound plays once, with the first clear frame, even if the
    // sign later makes the words start again.
    if (clear && voice) PlayChatSound(isPlayer, *std::exchange(voice, std::nullopt));
    // If the sign comes up after 1.5 seconds, the count falls back to 0 and the bubble gets
    // another full 2.3 seconds once the sign has gone.
    if (!clear) shownFor = 0;
    group->SetActive(clear);
    co_await NextFrame();
    if (clear) shownFor += Time::Delta();
  }
  group->SetActive(false);
}

// The stopped routine doesn't reach its own last line, so the bubble has to be hidden here.
void BattleChat::EndLine(bool isPlayer) {
  Stop(LineName(isPlayer));
  (isPlayer ? playerBubble : enemyBubble).group->SetActive(false);
}

void BattleChat::PlayChatSound(bool isPlayer, int chatMsgIndex) {
  if (const SoundAsset& voice =
          manager->GetHero(isPlayer)->rawCardData->GetChatSound(chatMsgIndex)) {
    manager->PlaySoundAsset(voice);
  } else {
    manager->PlaySound(BattleSounds::ChatMessage);
  }
}

void BattleChat::FollowPlayerLine(int chatMsgIndex) {
  if (manager->IsNetworkedGame()) manager->commsManager->SendChatMessage(chatMsgIndex);
  chatAvailable = false;
  // An older timer left running would end the new cooldown early.
  Stop("ResetChatTimer");
  After("ResetChatTimer", kCooldown, [this] { chatAvailable = true; });
  manager->hud->ClosePopups(BattleHud::kPopupTime);
  // The forfeit and intro lines have negative indexes and get no answer.
  if (manager->IsAgainstAI() && chatMsgIndex >= 0) Start(ChatAIResponse(chatMsgIndex));
}

Routine BattleChat::ChatAIResponse(int playerMsgIndex) {
  if (manager->IsAgainstExpectedAI()) {
    co_await RealSeconds(2);
    DisplayChatMessage(playerMsgIndex, false, false);
    co_return;
  }

  // In a human's place it answers as a human might: not always, not at once, and not in kind.
  const int lines = Count(manager->GetHero(false)->rawCardData->chatMessages);
  // With no lines there is nothing to pick from, so this leaves before the last Range is asked for
  // an index.
  if (Random::Range(0, 2) == 0 || lines == 0) co_return;
  co_await RealSeconds(Random::Range(2.0f, 8.0f));
  DisplayChatMessage(Random::Range(0, lines), false, false);
}

}  // namespace sb

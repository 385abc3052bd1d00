#include "battle/hud/battle_chat.h"

#include "base/random.h"
#include "battle/battle_manager.h"
#include "battle/hud/battle_hud.h"
#include "board/card/card_script.h"
#include "cards/art/battle_sounds.h"
#include "cards/model/raw_card_script.h"
#include "engine/engine.h"
#include "online/battle_comms_manager.h"

namespace sb {
namespace {

constexpr float kBubbleTime = 2.3f;
constexpr float kCooldown = 2;

std::string LineOf(const RawCardScript& warlord, int chatMsgIndex) {
  if (chatMsgIndex == BattleChat::kForfeitLine) return warlord.GetLocalizedForfeitMsg();
  if (chatMsgIndex == BattleChat::kIntroLine) return warlord.GetLocalizedIntroMsg();
  return warlord.GetLocalizedChatMsg(chatMsgIndex);
}

}  // namespace

void BattleChat::DisplayChatMessage(int chatMsgIndex, bool isPlayer, bool ignoreUiState) {
  if (!ignoreUiState && !manager->IsDuringBattle(false)) return;
  if (isPlayer ? !chatAvailable : chatMuted && !ignoreUiState) return;

  const std::string line = LineOf(*manager->GetHero(isPlayer)->rawCardData, chatMsgIndex);
  if (!line.empty()) PlayChatSound(isPlayer, chatMsgIndex);
  DisplayCustomChat(line, isPlayer, nullptr);
  if (isPlayer) FollowPlayerLine(chatMsgIndex);
}

void BattleChat::DisplayCustomChat(const std::string& chatMsgText, bool isPlayer,
                                   const CardScript* talkingUnit) {
  if (chatMsgText.empty()) return;
  const Bubble& bubble = isPlayer ? playerBubble : enemyBubble;
  const CardScript* speaker = talkingUnit ? talkingUnit : manager->GetHero(isPlayer);

  bubble.text->SetText(chatMsgText);
  bubble.group->SetWorldPosition({speaker->node->WorldPosition().x, 0});
  bubble.group->SetActive(true);
  // A new line gets its full time, whatever was left of the last.
  bubble.group->StopAllRoutines();
  bubble.group->After(kBubbleTime, [group = bubble.group] { group->SetActive(false); });
}

void BattleChat::EndLine(bool isPlayer) {
  const Bubble& bubble = isPlayer ? playerBubble : enemyBubble;
  bubble.group->StopAllRoutines();
  bubble.group->SetActive(false);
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
  Stop("ResetChatTimer");
  After("ResetChatTimer", kCooldown, [this] { chatAvailable = true; });
  manager->hud->ClosePopups(BattleHud::kPopupTime);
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
  if (Random::Range(0, 2) == 0 || lines == 0) co_return;
  co_await RealSeconds(Random::Range(2.0f, 8.0f));
  DisplayChatMessage(Random::Range(0, lines), false, false);
}

}  // namespace sb

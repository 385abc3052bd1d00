// The warlords speak: the quick chat, its bubbles and cooldown, and the answers of the computer.
#pragma once

#include <optional>
#include <string>

#include "battle/battle_concern.h"

namespace sb {

class CardScript;
class Text;

class BattleChat : public BattleConcern {
 public:
  // Beside the quick-chat lines, which count from 0.
  static constexpr int kForfeitLine = -1;
  static constexpr int kIntroLine = -2;

  struct Bubble {
    Node* group = nullptr;
    Text* text = nullptr;
  };

  using BattleConcern::BattleConcern;

  Bubble playerBubble;
  Bubble enemyBubble;
  bool chatAvailable = true;
  bool chatMuted = false;

  void DisplayChatMessage(int chatMsgIndex, bool isPlayer, bool ignoreUiState);
  // Above the warlord when there is no talking unit.
  void DisplayCustomChat(const std::string& chatMsgText, bool isPlayer,
                         const CardScript* talkingUnit);
  // The line gives way before its time to what is shown in its place.
  void EndLine(bool isPlayer);

 private:
  // With the voice of that quick-chat line, if any, when the words show.
  void Say(const std::string& line, bool isPlayer, const CardScript* talkingUnit,
           std::optional<int> voice);
  Routine ShowLine(bool isPlayer, std::optional<int> voice);
  void PlayChatSound(bool isPlayer, int chatMsgIndex);
  void FollowPlayerLine(int chatMsgIndex);
  Routine ChatAIResponse(int playerMsgIndex);
};

}  // namespace sb

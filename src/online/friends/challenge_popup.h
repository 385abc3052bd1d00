// A challenge between two friends, while it waits for its answer. It only shows the state: the
// buttons and the end of the countdown go to DirectChallenges.
#pragma once

#include <string>

#include "menu/popups/popup_menu.h"

namespace sb {

class DirectChallenges;
class Text;

class ChallengePopup : public PopupMenu {
 public:
  static constexpr int secCountdown = 20;

  DirectChallenges* manager = nullptr;
  Text* messageText = nullptr;
  Text* countdownText = nullptr;
  Node* acceptButton = nullptr;
  Node* rejectButton = nullptr;
  Node* cancelButton = nullptr;
  AudioSource* pingAudioSource = nullptr;

  void SetupMenu(bool isChallenger, const std::string& challengerName);
  void PlayChallengeSound();
  void StopCountdown();

 private:
  void OnDisabled() override;
  Routine ChallengeCountdown(bool isChallenger);
};

ChallengePopup* BuildChallengePopup(Node* parent, DirectChallenges* challenges);

}  // namespace sb

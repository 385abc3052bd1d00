/*
 * Shows a challenge to either side and runs its countdown. SetupMenu picks the text and the
 * buttons, then starts the countdown, which at its end calls the same handlers as the buttons.
 * Disabling the popup stops it.
 */
#include "online/friends/challenge_popup.h"

#include "cards/settings/game_static_data.h"
#include "engine/engine.h"
#include "online/friends/direct_challenges.h"

namespace sb {
namespace {

constexpr std::string_view kCountdown = "ChallengeCountdown";

}  // namespace

void ChallengePopup::SetupMenu(bool isChallenger, const std::string& challengerName) {
  messageText->SetPlainText(isChallenger ? Translate("MainMenu/Friends/SendChallenge")
                                         : challengerName + " " +
                                               Translate("MainMenu/Friends/ReceiveChallenge"));
  acceptButton->SetActive(!isChallenger);
  rejectButton->SetActive(!isChallenger);
  cancelButton->SetActive(isChallenger);
  // Ends a countdown left from an earlier setup, which could otherwise run out first and answer
  // the new challenge.
  StopCountdown();
  Start(kCountdown, ChallengeCountdown(isChallenger));
}

void ChallengePopup::PlayChallengeSound() {
  if (GameStaticData::soundFxOn) pingAudioSource->PlayOnce(Sound("horn/1"));
}

void ChallengePopup::StopCountdown() { Stop(kCountdown); }

void ChallengePopup::OnDisabled() {
  PopupMenu::OnDisabled();
  StopCountdown();
}

Routine ChallengePopup::ChallengeCountdown(bool isChallenger) {
  // Shows 0 : 20 down to 0 : 01, a second each.
  for (int secondsLeft = secCountdown; secondsLeft > 0; --secondsLeft) {
    countdownText->SetText(fmt::format("0 : {:02}", secondsLeft));
    co_await Seconds(1);
  }
  isChallenger ? manager->ClickCancelChallenge() : manager->ClickRejectChallenge();
}

}  // namespace sb

/*
 * Builds the challenge popup and stores the widgets that change later in its public fields. The
 * popup's own code then sets the texts and switches the buttons, while clicks go straight to
 * DirectChallenges.
 */
#include "menu/kit/kit.h"
#include "online/friends/challenge_popup.h"
#include "online/friends/direct_challenges.h"

namespace sb {

ChallengePopup* BuildChallengePopup(Node* parent, DirectChallenges* challenges) {
  BuildScope scope;
  auto* popup = kit::AddPopup<ChallengePopup>(
      parent, "ChallengePopup", {.size = {8.6f, 6.4f}, .title = "MainMenu/Titles/Challenge"});
  Node* panel = popup->node;
  popup->manager = challenges;
  popup->pingAudioSource = panel->Add<AudioSource>();

  kit::AddHalo(panel, "Halo", {.at = {0, 1.55f}, .size = 2.6f, .rays = true});
  kit::AddPicture(panel, "Swords", {.at = {0, 1.55f}, .size = Vec2(1.5f), .picture = Icon::Swords});
  Sprite* sheet = kit::AddPanel(
      panel, "Sheet", {.at = {0, -0.1f}, .size = {7.6f, 1.4f}, .kind = PanelKind::Parchment});
  popup->messageText =
      kit::AddLabel(sheet, "Message", {.size = {7, 1.05f}, .role = Role::InkHeading});
  popup->countdownText = kit::AddCounter(
      panel, "Countdown", {.at = {0, -1.35f}, .size = {2.5f, 0.66f}, .icon = Icon::Clock});

  // Handlers are found by name, so each string must match a method listed in
  // DirectChallenges::GetHandlers. The node is returned because the popup only switches the
  // buttons on and off.
  const auto addButton = [&](const char* name, float x, const char* term, ButtonKind kind,
                             const char* handler) {
    return kit::AddButton(
               panel, name,
               {.at = {x, -2.35f}, .term = term, .kind = kind, .onClick = {challenges, handler}})
        ->node;
  };
  popup->rejectButton = addButton("Reject", -1.8f, "MainMenu/Friends/Decline", ButtonKind::Danger,
                                  "ClickRejectChallenge");
  popup->acceptButton = addButton("Accept", 1.8f, "MainMenu/Friends/Accept", ButtonKind::Primary,
                                  "ClickAcceptChallenge");
  // Cancel sits in the middle, between the places of the other two. SetupMenu shows either that
  // pair or Cancel alone.
  popup->cancelButton =
      addButton("Cancel", 0, "Popup/Cancel", ButtonKind::Normal, "ClickCancelChallenge");
  return popup;
}

}  // namespace sb

/*
 * Fills one row of the friends popup and hands its clicks to callbacks, along with the row, from
 * which they can read the player's id.
 */
#include "online/friends/friend_ui_element.h"

#include "engine/engine.h"
#include "menu/kit/theme.h"
#include "menu/widgets/click_navigation.h"

namespace sb {

Handlers FriendUIElement::GetHandlers() { return {SB_HANDLER(OnClick), SB_HANDLER(OnClickDelete)}; }

void FriendUIElement::Initialize(std::string backendPlayerId, Action onClickCallback,
                                 Action onDeleteCallback) {
  playerId = std::move(backendPlayerId);
  // Must not be empty, as OnClick calls it without a check.
  onClick = std::move(onClickCallback);
  onClickDelete = std::move(onDeleteCallback);
}

void FriendUIElement::SetUserName(const std::string& userName) {
  userLabel->SetPlainText(userName.empty() ? Translate("MainMenu/Friends/Unnamed") : userName);
}

void FriendUIElement::SetFriendStatus(int index, bool online, bool available, bool inBattle) {
  place = index;
  onlineImage->SetTint(online ? theme::kGood : theme::kBad);
  // Offline wins over a battle: a friend who is not online never reads as Playing.
  statusLabel->SetText(!online ? "Offline" : inBattle ? "Playing" : "Online");
  statusLabel->SetTint(inBattle ? theme::kGold : kWhite);

  // An online friend who is not available still reads Online, but has the button inactive.
  const bool canBeChallenged = online && available && !inBattle;
  actionButton->SetInactiveState(!canBeChallenged);
  actionButton->SetPressedState(!canBeChallenged);
}

void FriendUIElement::SetReferralBoosterPacks(int boosterPacks) {
  referralPacksLabel->SetText(fmt::format("+{}", boosterPacks));
}

void FriendUIElement::OnClickDelete() {
  // Rows without a delete button may leave this callback empty.
  if (onClickDelete) onClickDelete(this);
}

}  // namespace sb

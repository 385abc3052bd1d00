// The friends list: requests above friends, where each friend is, and what a row's buttons do.
#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "menu/game_menu_manager.h"
#include "menu/kit/basics.h"
#include "menu/popups/message_popup.h"
#include "online/friends/direct_challenges.h"
#include "online/friends/friend_ui_element.h"
#include "online/friends/friends_popup.h"
#include "online/relay/network_custom_manager.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

// Fills the friends panel and keeps it current while it is shown. Showing it loads the friends,
// then the pending requests, adds a row for each id that has none yet, and starts a timer that
// asks the relay where the friends are. Friend rows and request rows sit in two maps keyed by
// player id but share one container, so ArrangeFriends has to follow a change to either map. A
// row's buttons call back into the popup, and the backend's answer then updates the maps and the
// layout.
constexpr std::string_view kStatusPoll = "UpdateFriendsStatus";
constexpr float kStatusPollSeconds = 20;

}  // namespace

// The poll is stopped on both paths, so hiding the panel ends it and showing it again starts a
// fresh one. For a player who must register, nothing is loaded and no poll runs.
void FriendsPopup::DisplayFriends(bool on) {
  friendsPanel->SetActive(on);
  StopStatusPoll();
  if (!on) return;
  friendMustRegisterGroup->SetActive(MustRegister());
  friendInviteGroup->SetActive(!MustRegister());
  if (MustRegister()) return;
  LoadFriends();
  StartStatusPoll();
}

// After a failed download the friends known from an earlier one stay.
void FriendsPopup::LoadFriends() {
  StartSpinning();
  const auto show = [this](const Accounts& requesters) {
    AddRequestRows(requesters);
    AddFriendRows();
    ArrangeFriends();
    UpdateFriendRequestCounter();
    UpdateFriendsStatus([this] { StopSpinning(); });
  };
  // The list handed to the callback is not read, because AddFriendRows takes Profile().friends.
  // Requests are fetched only after the friends have answered, and the spinner runs until the
  // status lookup at the end of the chain is done.
  Profile().GetFriends(Guarded(this, [this, show](const std::vector<FriendInfo>*) {
    Profile().GetPendingFriendRequestsUserInfo(Guarded(this, show));
  }));
}

void FriendsPopup::AddFriendRows() {
  for (const FriendInfo& entry : Profile().friends) {
    // For an unknown id the map inserts a null pointer, which marks a row still to be built. Since
    // row is a reference, the new row lands in the map, and a later load leaves existing rows
    // alone.
    FriendUIElement*& row = friendElements[entry.playerId];
    if (row) continue;
    row = BuildFriendRow(friendElementContainer->content);
    row->Initialize(entry.playerId, std::bind_front(&FriendsPopup::ChallengeFriend, this),
                    std::bind_front(&FriendsPopup::DeleteFriend, this));
    row->SetUserName(entry.displayName);
    row->SetFriendStatus(0, false, false, false);
  }
}

void FriendsPopup::AddRequestRows(const Accounts& requesters) {
  const auto answer = [this](bool accept) {
    return [this, accept](FriendUIElement* row) {
      AnswerFriendRequest(row->backendPlayerId(), accept);
    };
  };
  for (const auto& [playerId, account] : requesters) {
    FriendUIElement*& row = friendRequestElements[playerId];
    if (row) continue;
    row = BuildFriendRequestRow(friendElementContainer->content);
    row->Initialize(playerId, answer(true), answer(false));
    row->SetUserName(account.displayName.empty() ? account.username : account.displayName);
  }
}

void FriendsPopup::ArrangeFriends() {
  std::vector<Node*> rows = friendElementContainer->content->Children();
  // The sort is stable, so rows with equal places keep their present order from one poll to the
  // next. Every child of the content node must carry a FriendUIElement, as the sort asks each for
  // its Place.
  std::ranges::stable_sort(rows, {},
                           [](Node* row) { return row->Get<FriendUIElement>()->Place(); });
  for (Node* row : rows) row->SetParent(friendElementContainer->content);
  friendElementContainer->Arrange(friendCell);
  // Request rows count too, so one open request is enough to hide the hint even without friends.
  noFriendsHint->SetActive(rows.empty());
}

void FriendsPopup::UpdateFriendRequestCounter() {
  newRequestAlert->SetCount(Count(Profile().pendingFriendRequests));
}

void FriendsPopup::StartStatusPoll() {
  Every(kStatusPoll, kStatusPollSeconds, kStatusPollSeconds, [this] { UpdateFriendsStatus(); });
}

void FriendsPopup::StopStatusPoll() { Stop(kStatusPoll); }

// A lookup takes the player out of their room, which would end a challenge. So there is none once
// a challenge has switched this popup off.
void FriendsPopup::UpdateFriendsStatus(std::function<void()> onAnswered) {
  // The poll passes no callback, and calling an empty std::function would throw.
  if (!onAnswered) onAnswered = [] {};
  std::vector<std::string> ids;
  for (const FriendInfo& entry : Profile().friends) ids.push_back(entry.playerId);
  // The callback runs even when nothing is looked up, or the spinner started in LoadFriends would
  // never stop.
  if (ids.empty() || !IsActive()) return onAnswered();

  manager->relayManager->GetFriends(
      ids,
      Guarded(this, [this, onAnswered](const std::optional<std::vector<FriendPresence>>& found) {
        if (found) ShowPresence(*found);
        onAnswered();
      }));
}

// Online friends are numbered first, starting after the request rows. With 2 requests and the
// answer A offline, B online, C online, the order becomes B, C, A with positions 2, 3, 4. A player
// without a row uses up no position.
void FriendsPopup::ShowPresence(std::vector<FriendPresence> presence) {
  std::ranges::stable_partition(presence, &FriendPresence::isOnline);
  int position = Count(friendRequestElements);
  for (const FriendPresence& whereabouts : presence) {
    const auto row = friendElements.find(whereabouts.userId);
    if (row == friendElements.end()) continue;
    const bool available = !whereabouts.room.empty();
    // A friend in a room named after their own id is available but not in battle. For friend u7,
    // room "u7" gives available only, "IndividualRoom_u7" gives both flags, and an empty room
    // gives neither.
    const bool inBattle = available && whereabouts.room != whereabouts.userId;
    row->second->SetFriendStatus(position++, whereabouts.isOnline, available, inBattle);
  }
  ArrangeFriends();
}

void FriendsPopup::InviteFriend() {
  const std::string name = friendInputField->GetText();
  if (name.empty()) return;
  Profile().SendFriendRequest(name, AwaitAnswer([this] {
                                manager->ShowMessage(Translate("MainMenu/Friends/RequestSuccesful"),
                                                     [this] { friendInputField->SetText({}); });
                              }));
}

void FriendsPopup::AnswerFriendRequest(const std::string& playerId, bool accept) {
  const auto onAnswered = [this, playerId, accept] {
    RemoveRow(friendRequestElements, playerId);
    ArrangeFriends();
    UpdateFriendRequestCounter();
    manager->UpdateFriendButtonCounter();
    // The new friend has no row yet, so the list is loaded again. Rows already built stay as they
    // are.
    if (accept) LoadFriends();
  };
  Profile().AcceptFriendRequest(playerId, accept, AwaitAnswer(onAnswered));
}

void FriendsPopup::DeleteFriend(FriendUIElement* row) {
  // The id is copied because the row may be gone by the time the player confirms and the backend
  // answers.
  const std::string playerId = row->backendPlayerId();
  const auto onRemoved = Guarded(this, [this, playerId](bool removed) {
    StopSpinning();
    if (!removed) return;
    RemoveRow(friendElements, playerId);
    ArrangeFriends();
  });
  MessagePopup* confirmPopup = manager->confirmationPopup;
  Start(confirmPopup->OpenPopup(manager->popupOpenTime));
  confirmPopup->ShowMessage(Translate("MainMenu/Friends/RemoveFriend"), [=, this](bool ok) {
    Start(confirmPopup->ClosePopup(manager->popupOpenTime));
    if (!ok) return;
    StartSpinning();
    Profile().DeleteFriend(playerId, onRemoved);
  });
}

void FriendsPopup::ChallengeFriend(FriendUIElement* row) {
  StopStatusPoll();
  StartSpinning();
  manager->challenges->ChallengeFriend(
      row->backendPlayerId(), Guarded(this, [this](bool found) {
        StopSpinning();
        // After a successful challenge the poll stays stopped, since a lookup would take the
        // player out of the room. After a failed one, the status is refreshed at once and the poll
        // resumes.
        if (found) return;
        UpdateFriendsStatus();
        StartStatusPoll();
        manager->ShowMessage(Translate("MainMenu/Friends/FailedChallenge"));
      }));
}

}  // namespace sb

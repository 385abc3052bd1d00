// The main menu's popup of the player's profile, friends and referrals. Each tab has a source file.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "menu/popups/popup_menu.h"

namespace sb {

class FriendUIElement;
class GameMenuManager;
class PlayerDataManager;
class ScrollView;
class Sprite;
class Text;
class TextField;
enum class BackendErrorCode;
// Incomplete types are enough here, as the header only names them in declarations and aliases. A
// source file that uses their members or fills such containers needs the full definitions.
struct AccountInfo;
struct FriendPresence;

namespace kit {
class CountBadge;
}

// BuildFriendsPopup creates the widgets and sets the public pointers, which the methods then use
// without checks. The popup has to be built that way before anything is called on it.
class FriendsPopup : public PopupMenu {
 public:
  GameMenuManager* manager = nullptr;
  // The size of a row with the gap below it, set by the layout: 12.4 by 1.1 for friends, 7.5 by
  // 1.1 for gifts.
  Vec2 friendCell{0, 0};
  Vec2 giftCell{0, 0};

  Handlers GetHandlers() override;

  // ---- The profile (friends_popup.cpp) ----

  Node* profileGroup = nullptr;
  Node* legendPointsGroup = nullptr;
  Sprite* rankIcon = nullptr;
  Text* leagueText = nullptr;
  Text* playerNameText = nullptr;
  Text* currentRatingText = nullptr;
  Text* currentSeasonText = nullptr;
  Text* rankedMatchesWonText = nullptr;
  Text* maxRatingText = nullptr;
  Text* bestSeasonNumberText = nullptr;
  Text* bestSeasonRatingText = nullptr;
  // Hidden when the best season has no position to show.
  Text* bestSeasonPositionText = nullptr;
  Text* legendPointsText = nullptr;

  void DisplayProfile(bool on) { profileGroup->SetActive(on); }
  void UpdateProfile();
  void ShareProfile();

  // ---- Friends (friends_tab.cpp) ----

  Node* friendsPanel = nullptr;
  // Holds the name field, the list and the hint, so switching it switches all of them.
  Node* friendInviteGroup = nullptr;
  Node* friendMustRegisterGroup = nullptr;
  Node* noFriendsHint = nullptr;
  TextField* friendInputField = nullptr;
  // Sits on the tab's button, not on the page, and so can be seen from the other tabs.
  kit::CountBadge* newRequestAlert = nullptr;
  ScrollView* friendElementContainer = nullptr;

  void DisplayFriends(bool on);
  void InviteFriend();
  void UpdateFriendRequestCounter();

  // ---- Referrals (referrals_tab.cpp) ----

  Node* referralsPanel = nullptr;
  Node* referralMustRegisterGroup = nullptr;
  Node* shareLinkGroup = nullptr;
  // Shares the right column with collectReferralPanel, so only one of the two can be shown at a
  // time.
  Node* sendReferralPanel = nullptr;
  // A child of the page, not of sendReferralPanel: hiding that panel leaves this text in place.
  Node* sendReferralDescription = nullptr;
  Node* collectReferralPanel = nullptr;
  TextField* sendReferralInputField = nullptr;
  kit::CountBadge* newGiftsAlert = nullptr;
  ScrollView* referralElementContainer = nullptr;

  void DisplayReferrals(bool on) { referralsPanel->SetActive(on); }
  void UpdateReferralsPanel();
  void SendReferralRequest();
  void ShareURL();

 private:
  using Rows = std::map<std::string, FriendUIElement*>;  // By player id.
  using Accounts = std::map<std::string, AccountInfo>;

  // friends_popup.cpp
  void OnOpened() override;
  void OnDisabled() override;
  PlayerDataManager& Profile() const;
  bool MustRegister() const;
  void StartSpinning();
  void StopSpinning();
  // Starts the spinner. The completion stops it, and shows the error or else runs `onSuccess`.
  std::function<void(BackendErrorCode)> AwaitAnswer(std::function<void()> onSuccess);
  static void RemoveRow(Rows& rows, const std::string& playerId);

  // friends_tab.cpp
  void LoadFriends();
  void AddFriendRows();
  void AddRequestRows(const Accounts& requesters);
  void ArrangeFriends();
  void StartStatusPoll();
  void StopStatusPoll();
  // Left out, onAnswered is an empty function, which must be tested before a call.
  void UpdateFriendsStatus(std::function<void()> onAnswered = {});
  void ShowPresence(std::vector<FriendPresence> presence);
  void AnswerFriendRequest(const std::string& playerId, bool accept);
  void DeleteFriend(FriendUIElement* row);
  void ChallengeFriend(FriendUIElement* row);

  // referrals_tab.cpp
  void AddGiftRows();
  void UpdateGiftAlertCounter();
  void OnClickCollectReferalGift(FriendUIElement* row);

  // The maps don't own the rows, whose nodes live in the scene. Take a row out with RemoveRow,
  // which drops the entry and destroys the node together.
  Rows friendRequestElements;
  Rows friendElements;
  Rows referralGiftsElements;
};

FriendsPopup* BuildFriendsPopup(Node* parent, GameMenuManager* menu);

}  // namespace sb

// Naming the player who brought one to the game, and the gifts for those one has brought.
#include <algorithm>

#include "cards/settings/game_static_data.h"
#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "menu/game_menu_manager.h"
#include "menu/kit/basics.h"
#include "online/friends/friend_ui_element.h"
#include "online/friends/friends_popup.h"
#include "player/player_data_manager.h"
#include "player/services/share_location.h"

namespace sb {

// Chooses what the referral panel shows and handles collecting gifts and naming a referrer. A
// player who must register sees only that group; a registered one sees the share link and either
// the collect panel, if a request was sent or gifts wait, or the form for sending a name. Gift
// rows are kept in referralGiftsElements by player id, and their names arrive later in a separate
// answer. A collected gift or a sent name also refreshes counters held by the menu manager.
void FriendsPopup::UpdateReferralsPanel() {
  UpdateGiftAlertCounter();
  const bool registered = !MustRegister();
  const bool collects = Profile().hasSentReferralRequest || !Profile().pendingReferralGifts.empty();
  referralMustRegisterGroup->SetActive(!registered);
  shareLinkGroup->SetActive(registered);
  collectReferralPanel->SetActive(registered && collects);
  sendReferralPanel->SetActive(registered && !collects);
  if (registered) AddGiftRows();
}

void FriendsPopup::UpdateGiftAlertCounter() {
  const int gifts = Count(Profile().pendingReferralGifts);
  newGiftsAlert->SetCount(gifts);
  sendReferralDescription->SetActive(gifts == 0 && !MustRegister());
}

void FriendsPopup::AddGiftRows() {
  const std::vector<std::string>& gifts = Profile().pendingReferralGifts;
  // Rows are built only while the map is empty, so updating the panel again does not double them.
  // A gift that arrives while older rows remain gets its row once those are gone and the panel is
  // updated.
  if (!referralGiftsElements.empty()) return;
  const bool promoted = std::ranges::count(Profile().activePromotions, "Referral") > 0;
  for (const std::string& playerId : gifts) {
    FriendUIElement* row = BuildReferralGiftRow(referralElementContainer->content);
    referralGiftsElements[playerId] = row;
    row->Initialize(playerId, std::bind_front(&FriendsPopup::OnClickCollectReferalGift, this), {});
    if (promoted) row->SetReferralBoosterPacks(GameStaticData::referralPromotionPacks);
  }
  referralElementContainer->Arrange(giftCell);

  Profile().GetUserInfos(
      gifts, Guarded(this, [this](const Accounts& accounts) {
        // Walking the map when the answer comes, rather than the ids that were sent, skips rows
        // collected in the meantime. An id without an account gets an empty name.
        for (const auto& [playerId, row] : referralGiftsElements) {
          const auto account = accounts.find(playerId);
          row->SetUserName(account == accounts.end() ? "" : account->second.displayName);
        }
      }));
}

void FriendsPopup::OnClickCollectReferalGift(FriendUIElement* row) {
  const std::string playerId = row->backendPlayerId();
  const auto onAnswer = [this, playerId](BackendErrorCode code) {
    StopSpinning();
    // On any other code the row stays, so the player can try to collect the gift again.
    if (code != BackendErrorCode::Success) return;
    RemoveRow(referralGiftsElements, playerId);
    referralElementContainer->Arrange(giftCell);
    UpdateGiftAlertCounter();
    manager->UpdateFriendButtonCounter();
    manager->UpdateUnopenedPacksCounter();
  };
  StartSpinning();
  Profile().CollectReferralGift(playerId, Guarded(this, onAnswer));
}

void FriendsPopup::SendReferralRequest() {
  const std::string name = sendReferralInputField->GetText();
  if (name.empty()) return;
  // A name already listed in referralData is turned down here, before any request goes out. New
  // names are saved only in onSent, after the request has been answered.
  if (std::ranges::count(Profile().referralData, name) > 0) {
    return manager->ShowMessage(Translate("MainMenu/Friends/ReferralsRejectedDevice"));
  }
  const auto onSent = [this, name] {
    manager->UpdateUnopenedPacksCounter();
    Profile().SaveReferralData(name);
    manager->ShowMessage(Translate("MainMenu/Friends/RequestSuccesful"),
                         [this] { UpdateReferralsPanel(); });
  };
  Profile().SendReferralRequest(name, AwaitAnswer(onSent));
}

void FriendsPopup::ShareURL() {
  Profile().ShareURL(FillPlaces(Translate("Sharing/Referal"), {Profile().playerName()}),
                     ShareLocation::referral);
}

}  // namespace sb

// What the three tabs share, and the profile.
#include "online/friends/friends_popup.h"

#include "cards/settings/game_static_data.h"
#include "cards/support_methods.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/scene/blocking_overlay.h"
#include "online/friends/friend_ui_element.h"
#include "player/player_data_manager.h"
#include "player/services/share_location.h"

namespace sb {
namespace {

// A season that ended off the leaderboard has this position, or a worse one.
constexpr int kUnplaced = 99999;

// Puts a number behind a translated label: Figure("Season", 12, ": ") gives the label, a colon, a
// space and 12.
std::string Figure(const std::string& name, int value, std::string_view separator = " ") {
  return fmt::format("{}{}{}", Translate("MainMenu/Friends/Profile/" + name), separator, value);
}

}  // namespace

Handlers FriendsPopup::GetHandlers() {
  // The layout refers to these by name, and builds the tab handlers from "Display" and the tab's
  // name. Renaming one here means changing the layout too.
  return {SB_HANDLER(DisplayProfile), SB_HANDLER(DisplayFriends), SB_HANDLER(DisplayReferrals),
          SB_HANDLER(ShareProfile),   SB_HANDLER(InviteFriend),   SB_HANDLER(SendReferralRequest),
          SB_HANDLER(ShareURL)};
}

// The popup comes back on the tab that it was left on.
void FriendsPopup::OnOpened() {
  if (isOpen() && friendsPanel->IsActive()) DisplayFriends(true);
}

void FriendsPopup::OnDisabled() {
  PopupMenu::OnDisabled();
  // Without this the poll could go on while the popup is hidden.
  StopStatusPoll();
}

PlayerDataManager& FriendsPopup::Profile() const { return *manager->playerData; }

bool FriendsPopup::MustRegister() const {
  // Guests have to register first, unless isZubrano is set, which lifts the demand for everyone.
  return Profile().isGuestAccount && !PlayerDataManager::isZubrano;
}

void FriendsPopup::StartSpinning() { manager->blockingOverlay()->StartSpinning(); }

void FriendsPopup::StopSpinning() { manager->blockingOverlay()->StopSpinning(); }

std::function<void(BackendErrorCode)> FriendsPopup::AwaitAnswer(std::function<void()> onSuccess) {
  // The spinner starts as the callback is made, not when a request is sent. Call this only when
  // sending, since a callback that never runs leaves the spinner on.
  StartSpinning();
  return Guarded(this, [this, onSuccess](BackendErrorCode code) {
    // Stops before either outcome, so that onSuccess can start a further request with a spinner of
    // its own.
    StopSpinning();
    if (code == BackendErrorCode::Success) return onSuccess();
    manager->ShowMessage(GameStaticData::GetLocalizedBackendError(code));
  });
}

void FriendsPopup::RemoveRow(Rows& rows, const std::string& playerId) {
  // An unknown id yields an empty handle and nothing happens. Otherwise the entry leaves the map
  // before its node is destroyed, so the map keeps no dangling pointer.
  if (const auto entry = rows.extract(playerId)) entry.mapped()->node->Destroy();
}

void FriendsPopup::UpdateProfile() {
  PlayerDataManager& profile = Profile();
  profile.ShowPlayerName(*playerNameText);
  currentSeasonText->SetText(Figure("Season", profile.currentSeason()));
  currentRatingText->SetText(std::to_string(profile.currentEloRating));
  maxRatingText->SetText(Figure("MaxRating", profile.maxRating));
  rankedMatchesWonText->SetText(Figure("RankedMatchesWon", profile.rankedMatchesWon));

  // Without a stored best season the current season and rating stand in, and kUnplaced keeps the
  // position line hidden.
  const OnlineHighestPosition best = profile.onlineHighestPosition.value_or(
      OnlineHighestPosition{.Position = kUnplaced,
                            .Season = profile.currentSeason(),
                            .Rating = profile.currentEloRating});
  bestSeasonNumberText->SetText(Figure("Season", best.Season, ": "));
  bestSeasonRatingText->SetText(Figure("Rating", best.Rating));
  bestSeasonPositionText->SetActive(best.Position < kUnplaced);
  // Positions count from 0: a stored 0 is shown as 1, and 99998, the last one shown, as 99999.
  if (best.Position < kUnplaced)
    bestSeasonPositionText->SetText(Figure("Position", best.Position + 1));

  legendPointsText->SetText(std::to_string(profile.legendPoints));
  // A player without legend points doesn't see the group at all.
  legendPointsGroup->SetActive(profile.legendPoints > 0);
  rankIcon->SetPicture(profile.GetPlayerRankSprite());
  leagueText->SetText(SupportMethods::GetLocalizedTierText(profile.GetCurrentTier()));
}

void FriendsPopup::ShareProfile() {
  Profile().ShareScreenPicture(Translate("Sharing/Profile"), ShareLocation::profile);
}

}  // namespace sb

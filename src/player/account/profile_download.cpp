/*
 * Brings a signed-in account's data from the back end into the profile on the device.
 * DownloadUserInfo fetches the account record into fullUserInfo, and ProcessUserInfo, which needs
 * that record, picks the path. With supersededPlayerId empty, the connection is reported and
 * merged before the characters are fetched; with it set, both answers are gathered first and only
 * then is the old profile dropped. Requests run one after another, each sent from the answer to
 * the one before, and the outcome reaches the caller through its ProfileProcessed callback.
 */
#include "base/log.h"
#include "cards/decks/owned_hero.h"
#include "cards/settings/game_static_data.h"
#include "engine/localization.h"
#include "online/relay/network_custom_manager.h"
#include "player/account/account_merge.h"
#include "player/account/backend_calls.h"
#include "player/account/stored_values.h"
#include "player/player_data_manager.h"
#include "protocol/dotted_version.h"
#include "protocol/records/account_calls.h"

namespace sb {
namespace {

using HeroesHandler = std::function<void(const HeroesOnlineData&)>;

// One character after another, until none is without its data.
void DownloadHeroesData(Object* owner, HeroesOnlineData download, HeroesHandler onDownloaded,
                        FailureHandler onFailure) {
  const auto next =
      std::ranges::find_if(download.heroesData, [](auto& hero) { return !hero.second; });
  // An empty list ends here at once, so an account without characters costs no data request.
  if (next == download.heroesData.end()) return onDownloaded(download);

  // An index is kept because store holds its own copy of download, in which an iterator into this
  // call's list would mean nothing.
  const auto index = next - download.heroesData.begin();
  const auto store = [=](const TextMap& data) mutable {
    download.heroesData[index].second = data;
    DownloadHeroesData(owner, std::move(download), onDownloaded, onFailure);
  };
  SendRequest(owner, request::GetCharacterData{next->first}, store, onFailure);
}

void DownloadHeroes(Object* owner, HeroesHandler onDownloaded, FailureHandler onFailure) {
  const auto fetchEach = [=](const std::vector<CharacterInfo>& characters) {
    HeroesOnlineData download;
    for (const CharacterInfo& character : characters) {
      download.heroesData.emplace_back(character.characterId, std::nullopt);
    }
    DownloadHeroesData(owner, std::move(download), onDownloaded, onFailure);
  };
  SendRequest(owner, request::GetCharacters{}, fetchEach, onFailure);
}

FailureHandler FailsProcessing(PlayerDataManager::ProfileProcessed done) {
  return [done](const BackendError& error) { done(false, error, true, ""); };
}

// Positive east of UTC: 14:00 local at 12:00 UTC gives 120, and a clock five hours behind gives
// -300. Rounding absorbs the small gap between the two clock readings.
int MinutesEastOfUtc() { return RoundToInt(TotalMinutes(Clock::LocalNow() - Clock::UtcNow())); }

}  // namespace

void PlayerDataManager::DownloadUserInfo(Completion done) {
  if (fullUserInfo && fullUserInfo->playerId == backendPlayerId) return done(true, {});
  fullUserInfo.reset();
  hasDownloadUserData = false;

  const CombinedInfoParams wanted{.accountInfo = true,
                                  .inventory = true,
                                  .userData = true,
                                  .readOnlyData = true,
                                  .characterList = true};
  const auto keep = [this, done](const CombinedInfo& info) {
    fullUserInfo = info;
    done(true, {});
  };
  SendRequest(this, request::GetCombinedInfo{wanted}, keep, Fails(done));
}

void PlayerDataManager::ProcessUserInfo(ProfileProcessed done) {
  if (!fullUserInfo) return done(false, GetConnectionError(), true, "");
  const bool switchesAccount = !supersededPlayerId.empty();
  if (!switchesAccount) AdoptAccountNames();

  const std::string profileVersion = StoredValues(fullUserInfo->userData).Text("ProfileVersion");
  // Checked before any game data is merged or replaced, so an older client does not work on a
  // profile that a newer one saved.
  if (IsNewerVersion(profileVersion, ServerFunctionRequest::ClientVersion)) {
    return done(false, {}, false, Translate("MainMenu/General/NewerAccountVersion"));
  }
  if (switchesAccount) return ReplaceProfileWithAccount(done);
  // When this is set, the connection report is skipped; DownloadUserInfo clears it before fetching
  // a record.
  if (hasDownloadUserData) return OnPlayerDataDownloaded(done);

  ReportConnection(tutorialCompletedFlag, done, [this, done](const Json& connection) {
    MergeAccount(*this, connection);
    OnPlayerDataDownloaded(done);
  });
}

void PlayerDataManager::AdoptAccountNames() {
  const AccountInfo& account = fullUserInfo->accountInfo;
  GameStaticData::playerNameOnline =
      account.displayName.empty() ? account.username : account.displayName;
  SetPlayerName(GameStaticData::playerNameOnline);
  NetworkCustomManager::UpdatePlayerName();
  GameStaticData::loginName = account.username;
  if (!account.customId.empty()) GameStaticData::gameServiceId = account.customId;
  if (hasOnlineAccount()) {
    isGuestAccount = false;
    accountNameChosen = true;
  }
}

void PlayerDataManager::ReportConnection(bool tutorialComplete, ProfileProcessed done,
                                         std::function<void(const Json&)> onConnected) {
  const auto onAnswer = [=, this](const ServerFunctionResult& answer) {
    // DownloadUserInfo drops the record before it fetches another, so a late answer can find none.
    // That counts as a failure, as an incomplete answer does.
    if (fullUserInfo && IsCompleteConnection(answer.functionResult)) {
      return onConnected(answer.functionResult);
    }
    const BackendError error = FunctionFailure(answer);
    done(false, error, true, "Error on player connection initialization " + error.message);
  };
  const PlayerConnectedArgs args{MinutesEastOfUtc(), tutorialComplete};
  CallFunction(this, Recorded(FunctionCall("onPlayerConnected", args)), onAnswer,
               FailsProcessing(done));
}

void PlayerDataManager::OnPlayerDataDownloaded(ProfileProcessed done) {
  const auto merge = [this, done](const HeroesOnlineData& characters) {
    MergeWarlords(*this, characters);
    done(true, {}, true, "");
  };
  DownloadHeroes(this, merge, FailsProcessing(done));
}

// The profile on this device is another account's. It stays until all of the new one has come.
void PlayerDataManager::ReplaceProfileWithAccount(ProfileProcessed done) {
  const auto connect = [this, done](const HeroesOnlineData& characters) {
    // False, because tutorialCompletedFlag still describes the superseded profile at this point.
    ReportConnection(false, done, [=, this](const Json& connection) {
      // The order matters: forgetting resets the whole PlayerProfile part and clears
      // gameServiceId, so anything adopted or merged before it would be lost. Saving comes last to
      // store the finished result.
      ForgetSupersededProfile();
      AdoptAccountNames();
      MergeAccount(*this, connection);
      MergeWarlords(*this, characters);
      SavePlayerData();
      done(true, {}, true, "");
    });
  };
  DownloadHeroes(this, connect, FailsProcessing(done));
}

void PlayerDataManager::ForgetSupersededProfile() {
  PlayerProfile fresh;
  fresh.backendPlayerId = backendPlayerId;
  fresh.isGuestAccount = isGuestAccount;
  fresh.accountNameChosen = accountNameChosen;
  fresh.loginTime = loginTime;
  fresh.fullUserInfo = fullUserInfo;
  fresh.referralData = referralData;
  static_cast<PlayerProfile&>(*this) = std::move(fresh);

  // The assignment replaces only the PlayerProfile part, so these are emptied by hand. With
  // supersededPlayerId empty, ProfileOwnerId names the new account and the next ProcessUserInfo
  // merges instead of replacing.
  heroInUse.reset();
  deckInUse.reset();
  shelvedDecks.clear();
  notificationQueue.clear();
  supersededPlayerId.clear();
  GameStaticData::gameServiceId.clear();
  LoadStarterData();
}

bool PlayerDataManager::IsEmptyOnlineAccount() const {
  return fullUserInfo && fullUserInfo->characterList && fullUserInfo->characterList->empty();
}

// A missing character list counts as no characters here, whereas IsEmptyOnlineAccount answers
// false for it. A single warlord at 1 experience point passes while the main menu tip is unseen; a
// second warlord or one more point does not.
bool PlayerDataManager::IsUnregisteredOfflineAccount() const {
  const bool hasCharacters =
      fullUserInfo && fullUserInfo->characterList && !fullUserInfo->characterList->empty();
  return ownedHeroCollection.size() == 1 && ownedHeroCollection.front()->expPoints == 1 &&
         !hasCharacters && !mainMenuTipSeenFlag;
}

}  // namespace sb

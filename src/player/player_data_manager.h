// The one profile store of a run, and the game's only client of the back end. It lives on the
// persistent node "PlayerDataManager". Its plain fields stand in PlayerProfile and PlayerContent;
// each section of operations here has a source file of its own.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "player/completion.h"
#include "player/profile/ingame_notification.h"
#include "player/profile/player_content.h"
#include "player/profile/player_profile.h"

namespace sb {

class AdsHandler;
class BlockingOverlay;
class GameAnalytics;
class GameServiceManager;
class PushManager;
class ShopDatabase;
class Text;
class UploadGate;
enum class MatchType;
enum class NotificationRepeat;
enum class PlayModes;
enum class ShareLocation;
struct AchievementProgress;
struct ActiveQuestData;
struct BalanceNewsData;
struct BundleContents;
struct GrantedPrizeData;
struct ItemData;
struct LeaderboardEntry;
struct LocalNotification;
struct NewsPieceData;
struct OnlineBoosterData;
struct PlayerAdditionalData;
struct PlayerData;
struct ShopItemInstance;

class PlayerDataManager : public Component, public PlayerContent, public PlayerProfile {
 public:
  static constexpr std::string_view kNodeName = "PlayerDataManager";
  static inline Ref<PlayerDataManager> singletonManager;

  explicit PlayerDataManager(PlayerContent content);
  ~PlayerDataManager() override;

  // ---- The run (player_data_manager.cpp) ----

  const std::unique_ptr<ShopDatabase> shopDatabase;
  const std::unique_ptr<GameAnalytics> gameAnalytics;
  const std::unique_ptr<GameServiceManager> gameServiceManager;
  const std::unique_ptr<AdsHandler> adsHandler;
  const std::unique_ptr<PushManager> pushManager;

  static constexpr bool isZubrano = false;  // This is not the web-portal edition.
  bool finishedLoading = false;
  bool enableSaveFlag = false;  // Whether quitting saves. Every other save ignores it.
  bool deviceServicesAvailable = false;

  bool HasFinishedLoading() const { return finishedLoading; }
  void InitializeDeviceServices();
  void InitializeDeviceAnalytics();
  static std::string gameVersion();
  const std::string& storeUrl() const { return androidUrl; }
  const std::string& storeRateUrl() const { return androidRateUrl; }
  // The last stage once the index is past it; null when there are none.
  const TutorialStage* currentTutorialStage() const;

  // ---- Who is playing, and with what (current_player.cpp) ----

  // A player without a name is called "Guest" from then on.
  // A guest's name is the word for a guest in the language of the moment.
  const std::string& playerName();
  bool HasGuestName() const;
  // The name on a label, which for a guest follows a change of language.
  void ShowPlayerName(Text& label);
  void SetPlayerName(std::string name) { storedPlayerName = std::move(name); }
  bool hasOnlineAccount() const;
  bool IsLoggedIn() const;
  void SetLoginData(std::string loginName, std::string loginPassword);
  void LogoutBackend();

  // Either may be null.
  const std::shared_ptr<OwnedHero>& currentHero() const { return heroInUse; }
  const std::shared_ptr<CardDeck>& currentPlayerDeck() const { return deckInUse; }
  void SetCurrentHero(std::shared_ptr<OwnedHero> hero);
  // Also switches to the deck's warlord and tells the back end, but does not save.
  void SetCurrentPlayerDeck(std::shared_ptr<CardDeck> deck);

  // Each is null when there is none.
  const RawCardScript* GetHeroCard(std::string_view uniqueId) const;
  std::shared_ptr<OwnedHero> FindOwnedHero(const RawCardScript* heroCard) const;
  const BasicQuestScript* FindQuest(std::string_view uniqueId) const;

  // ---- The save files (save/load_profile.cpp, save/save_profile.cpp) ----

  void LoadPlayerData();
  // A file that cannot be written is logged and keeps its old contents.
  void SavePlayerData();
  void SaveReferralData(std::string newReferral);
  Routine ClearLocalPlayerData(bool clearOnlineData);
  // Forgets the stored login and the downloaded account.
  void ClearOnlineData();
  // Null when the warlord no longer exists.
  std::shared_ptr<OwnedHero> ParseOwnedHero(const OwnedHeroData& record) const;
  // Gives every card of the album an entry.
  void UpdateCardCollection();

  // ---- Ranks and notices (ranks.cpp) ----

  std::deque<IngameNotification> notificationQueue;

  int GetCurrentTier() const { return GetTierFromElo(currentEloRating); }
  static std::string GetRankText(int rating);
  std::string GetPlayerRankText() const { return GetRankText(currentEloRating); }
  Picture GetRankSprite(int rating) const { return rankSprites[GetTierFromElo(rating)]; }
  Picture GetPlayerRankSprite() const { return GetRankSprite(currentEloRating); }
  // After the rating has changed.
  void CheckAndAddRankNotification();
  // After the current warlord's experience has changed.
  void CheckAndAddSkillNotification(int levelBefore);
  void AddIngameNotification(IngameNotification notification);

  // ---- Writing user data (account/user_data_writes.cpp) ----

  // For a call that is refused on the device because nobody is signed in.
  static BackendError GetConnectionError();

  // While signed out a write is dropped, and `done` is not called.
  void UpdateOnlineUserData(TextMap values, std::vector<std::string> keysToRemove = {});
  void UpdateOnlineUserData(TextMap values, std::function<void()> done,
                            std::vector<std::string> keysToRemove);
  void UpdateOnlineTip(const std::string& key, bool value);
  void UpdateOnlineCounter(const std::string& key, int value);
  void UpdateOnlineString(const std::string& key, std::string value);

  // ---- Signing in (account/sign_in.cpp) ----

  using VersionCheck =
      std::function<void(bool newer, const std::string& version, BackendErrorCode)>;

  static bool IsBlankCredential(std::string_view text);
  static CombinedInfoParams GetEmptyCombinedInfoRequestParams() { return {}; }
  // With a blank name or password it is the device's own account. Any failure signs out.
  void LoginToBackend(const std::string& name, const std::string& password, Completion done);
  void LoginToBackendTesting(const std::string& deviceId, bool isAndroid, Completion done);
  void FinishLogin(const std::string& playerId, bool guest);
  // The account that the profile belongs to: after a sign-in to another, the earlier one until the
  // new one has been downloaded.
  const std::string& ProfileOwnerId() const;
  void CheckNewVersion(VersionCheck done);
  void UnlinkDeviceID();

  // ---- The download at sign-in (account/profile_download.cpp) ----

  // A profile written by a newer game fails without an error, and with versionValid false.
  using ProfileProcessed = std::function<void(bool ok, const BackendError& error, bool versionValid,
                                              const std::string& message)>;

  void DownloadUserInfo(Completion done);
  void ProcessUserInfo(ProfileProcessed done);
  bool IsEmptyOnlineAccount() const;
  // The warlord was chosen offline, and has yet to be granted by the back end.
  bool IsUnregisteredOfflineAccount() const;

  // ---- Registration (account/registration.cpp) ----

  using RegistrationGrant = std::function<void(bool ok, const BackendError& error, int packs)>;

  void SetBackendDisplayName(const std::string& name, Completion done);
  void RegisterToBackend(const std::string& username, const std::string& password,
                         const std::string& email, Completion done);
  Routine SendAccountConfirmationEmail(std::string email);
  void OnPlayerRegistered(RegistrationGrant done);
  void ResetPassword(const std::string& email, Completion done);
  // Only unlinks the device; the account stays.
  void DeleteAccount(std::function<void(bool ok)> done);
  static std::string GetMD5Hash(std::string_view text);

  // ---- Warlords (account/warlords.cpp) ----

  std::vector<const RawCardScript*> GetStarterHeroes() const;
  bool isHeroOwned(const RawCardScript* hero) const { return FindOwnedHero(hero) != nullptr; }
  int GetHighestWarlordLevel() const;
  std::vector<OwnedCard> GetEmptyOwnedCardsList() const;
  void GrantOfflineWarlord(const RawCardScript* hero);
  // Its cards, its character, its default deck and the skills. It does not save.
  void GrantWarlord(const RawCardScript* hero, bool firstHero, Completion done);
  void CreateWarlordDefaultDeck(const RawCardScript* hero, bool firstHero, Completion done);
  void CompleteUnfinishedDeck(CardDeck& deck) const;
  void SetInitialArmy();
  // For developers.
  void UnlockAllHeroes(BlockingOverlay* overlay);

  // ---- Decks and skills on the back end (account/deck_sync.cpp) ----

  int GetHeroDeckCount(const RawCardScript* hero) const;
  void UploadUnsyncedDeck(std::shared_ptr<CardDeck> deck, Completion done);
  void DeleteDeck(std::shared_ptr<CardDeck> deck, std::function<void(bool ok)> done);
  void UpdateCurrentCharacterDeck();
  void UploadHeroSkills(Completion done = {});
  // The deck is {"Cards": {id: copies}}. One that the opponent does not own fails without an error.
  void ValidatePlayerDeck(const std::string& opponentId, const Json& deck, Completion done);

  // ---- Matches (match_results.cpp) ----

  // The ranked result is null for any other kind of match.
  using MatchSaved = std::function<void(bool ok, const BackendError& error,
                                        const OnlineRankedMatchResult* rankedResult)>;

  // A match result is 1 for a win, 0 for a loss and 0.5 for a draw. The computer's id is empty.
  int GetXPFromMatch(MatchType matchType, float matchResult);
  // After a failure it may be called again; nothing is paid or counted twice.
  void SaveMatchResult(MatchType matchType, float matchResult, const std::string& opponentId,
                       MatchSaved done);
  // Runs exactly one of the two.
  void NotifyRankedGameStarted(const std::string& opponentId, MatchType matchType,
                               std::function<void()> start, std::function<void()> cancel);
  void CancelMatch(const std::string& opponentId, bool beforeMatchProper, std::string_view uiState);
  // These two save; the three below only count.
  void PlayedCard(PlayModes mode, const RawCardScript* card);
  void KilledUnit(PlayModes mode, const RawCardScript* card);
  void AddMinionPlayed(PlayModes mode);
  void AddSpellPlayed(PlayModes mode);
  void AddMinionKilled(PlayModes mode);

  // ---- Buying with gems (economy/purchases.cpp) ----

  // With too few gems it fails without an error and without the item.
  using ItemBought = std::function<void(bool ok, const BackendError& error,
                                        std::shared_ptr<ShopItemInstance> item)>;

  // At the price shown. A bundle is only paid for; OnBundlePurchased fetches its contents.
  void BuyWithGems(std::shared_ptr<ShopItemInstance> item, bool dailyDeal, ItemBought done);
  // Gems, gold, a card or a warlord that the back end has granted.
  void GrantPrize(const ItemData& item, Completion done);
  // Null when the army has none.
  const RawCardScript* WarlordOfArmy(CardArmy army) const;

  // ---- Packs and their boxes (economy/boosters.cpp) ----

  // The pack's id is empty, and so are the cards, after a failure.
  using PackChosen = std::function<void(const std::string& packId, int fullBoxIndex)>;
  using PackOpened = std::function<void(const std::vector<const RawCardScript*>& cards)>;

  // Null when there is none.
  std::shared_ptr<PackBoxData> FindPackBox(std::string_view boxId) const;
  // The first box, and every other that has packs. A simple index counts among these.
  std::vector<std::shared_ptr<PackBoxData>> GetShownBoxesData() const;
  int GetFullBoxIndex(int simpleBoxIndex) const;
  int GetTotalUnopenedPacks() const;
  void GrantBooster(const OnlineBoosterData& boosterData);
  void OpenNewBox(const std::string& packBoxId, Completion done);
  // The three steps of opening a pack, in this order.
  void OpenBooster(int simpleBoxIndex, int packOpened, PackChosen onPackChosen);
  void UnlockBooster(const std::string& boosterId, PackOpened onOpened);
  void UpdatePackBoxData(int boxIndex, int packOpened, bool legendaryFound);

  // ---- Bundles, coupons, the daily deal and the boost (economy/bundles.cpp) ----

  using GoodsReceived =
      std::function<void(bool ok, const BackendError& error, const BundleContents& contents)>;

  void DownloadShop(Completion done);
  // After a failure the back end hands the bundle over at the next sign-in.
  void OnBundlePurchased(const ShopItemInstance& bundle, GoodsReceived done);
  void RedeemCoupon(const std::string& coupon, GoodsReceived done);
  bool IsDailyDealAvailable() const;
  void OnDailyDealPurchased();
  // Returns the seconds added.
  int AddXpBoost(int extraDays);
  bool IsXpBoostActive() const { return xpBoostUntil > Clock::UtcNow(); }
  TimeSpan GetXpBoostTimeRemaining() const;

  // ---- Crafting and selling single cards (economy/card_trade.cpp) ----

  bool CanBeBought(const RawCardScript* card) const;
  bool CanBeSold(const RawCardScript*) const { return true; }
  // With too little gold it fails without an error.
  void BuyCard(const RawCardScript* card, Completion done);
  void SellCard(const RawCardScript* card, Completion done);
  void SellBulkCard(const std::map<std::string, int>& copiesByCard, Completion done,
                    bool savePlayerData);

  // ---- The events on offer (events/event_list.cpp) ----

  // Rebuilds the list from what was downloaded, and answers at once.
  void RefreshTimedEvents(Completion done = {});
  bool IsEventAvailable(const TimedEventMainData& event) const;
  void ChangeCurrentEventToCampaign();
  void ClickEventSelect(const DisplayedEvent& event);
  void ClickEpicModeOfEvent(const DisplayedEvent& basicEvent);
  void ClickNonEpicModeOfEvent(const DisplayedEvent& epicEvent);
  void MarkEventSeen(Completion done = {});
  // -1 for an event without dates.
  static double GetTimedEventMinsLeft(const DisplayedEvent& event);
  // Null when there is none of that name.
  const PrebuiltDeck* GetEnemyAIDeck(std::string_view deckName) const;

  // ---- The selected event's stages (events/event_stages.cpp) ----

  // The cards are those drawn at random.
  using PrizeGranted = std::function<void(bool ok, const BackendError& error,
                                          const std::vector<const RawCardScript*>& cards)>;

  // With too few gems it fails without an error.
  void PayEventEntrance(Completion done);
  // After a failure the stage has not moved, and the chest can be opened again.
  void GrantEventStagePrize(const std::string& eventId, int eventStage, const EventPrizeData& prize,
                            PrizeGranted done);
  void MoveToNextStage();
  void UpdateEventProgress(MatchType matchType, float matchResult, Completion done);
  void UpdateCurrentEventMatchOnlineData();
  void ClearActiveEventFlags() { matchWonAnimPending = matchLostAnimPending = false; }

  // ---- Closed decks (events/closed_decks.cpp) ----

  // The stored offer of three, or else a new one, which replaces whatever was stored.
  std::vector<const PrebuiltDeck*> GetClosedDecksToChooseFrom(
      const std::vector<std::string>& excluded = {});
  const PrebuiltDeck* GetClosedDeckByIndex(int index) {
    return GetClosedDecksToChooseFrom().at(index);
  }
  // A closed deck's id is its name. Both are null when there is none.
  const PrebuiltDeck* GetClosedDeckById(std::string_view deckId) const {
    return allClosedDecks.Find(deckId);
  }
  const PrebuiltDeck* GetPlayerClosedDeck() const;
  // A stored choice that has left the game is none.
  bool IsClosedDeckChosen() const;
  void ChooseClosedDeck(int deckNumber, Completion done);
  // With too few gems it fails without an error.
  void RefreshClosedDecksToChooseFrom(Completion done);
  bool IsArenaPromoActive() const;
  bool IsFreeArenaAvailable() const { return IsArenaPromoActive() && !freeArenaUsed(); }
  // Once the back end has closed the run, its reward is announced and the event is reset.
  void RefreshClosedDeckFinished(std::function<void()> onComplete);

  // ---- Mines and adverts (progress/mines.cpp, progress/adverts.cpp) ----

  // Shortest digging time first.
  void SortMines();
  bool AnyMineReadyToCollect() const;
  void StartDigMine(std::shared_ptr<OnlineMineData> mine, CodeCompletion done);
  // Of the current mine.
  void CollectMineReward(CodeCompletion done);
  // Takes its start time from the back end again.
  void RefreshMine(std::shared_ptr<OnlineMineData> mine, CodeCompletion done);
  // Prepares the advert service.
  void UpdateAds();
  // Whether an advert can be shown now.
  bool CheckAds() const;
  int GetGemsPerAd() const { return adSettings.value_or(AdSettingsData()).gemsPerAd; }
  int GetMaxAds() const { return adSettings.value_or(AdSettingsData()).maxDailyAds; }
  void UpdateAdsPlayerData(std::function<void()> done = {});

  // ---- Quests and achievements (progress/) ----

  // The quests that have moved; null after a failure.
  using QuestsUpdated = std::function<void(const std::vector<QuestProgress>* progress)>;
  // The step to show next; null when the back end gave no answer.
  using AchievementClaimed = std::function<void(bool granted, const AchievementProgress* next)>;

  void UpdateQuests(QuestsUpdated done);
  void CancelQuest(const QuestProgress& quest, std::function<void(bool ok)> done);
  int GetNumberOfActiveQuests() const { return static_cast<int>(activeQuests.size()); }
  void ClaimAchievement(const AchievementProgress& claim, AchievementClaimed done);

  // Older accounts kept each counter under a key of its own; those can be deleted on the way.
  void UploadOnlineQuestCountersData(bool deleteOldFields);

  // ---- Seasons and tournaments (events/seasons.cpp) ----

  void RefreshSeason(bool firstMenuLoad);
  void RefreshTournamentFinished(std::function<void()> onComplete);
  // Queues a notice for each pending reward that has had none in this run.
  void AnnouncePendingRewards();
  // After an error the reward is still pending.
  void CollectTournamentReward(const OnlineTournamentReward& reward, CodeCompletion done);

  // ---- Friends and referrals (social/friends.cpp) ----

  using AccountsKnown = std::function<void(const std::map<std::string, AccountInfo>& byId)>;

  void SendFriendRequest(const std::string& nameOrEmail, CodeCompletion done);
  void AcceptFriendRequest(const std::string& playerId, bool accept, CodeCompletion done);
  void RefreshFriendRequests(Completion done);
  // Completes one request that the other player has accepted.
  void UpdateFriendsResponses();
  // Null after a failure.
  void GetFriends(std::function<void(const std::vector<FriendInfo>*)> done);
  // A lookup that fails leaves the rest unknown.
  void GetUserInfos(std::vector<std::string> playerIds, AccountsKnown done);
  void GetPendingFriendRequestsUserInfo(AccountsKnown done);
  void DeleteFriend(const std::string& playerId, std::function<void(bool ok)> done);
  void SendReferralRequest(const std::string& nameOrEmail, CodeCompletion done);
  void CollectReferralGift(const std::string& entry, CodeCompletion done);

  // ---- Leaderboards (social/leaderboards.cpp) ----

  // Null after a failure.
  using BoardFetched = std::function<void(const std::vector<LeaderboardEntry>* entries)>;

  // Around the player.
  void GetLeaderboard(const std::string& statistic, BoardFetched done);
  void GetTopLeaderboard(const std::string& statistic, BoardFetched done);
  void GetFriendsLeaderboard(const std::string& statistic, BoardFetched done);
  void GetLeadeboardThisSeason(BoardFetched done);
  void GetLeadeboardPreviousSeason(BoardFetched done);
  // The player's own entry, or null.
  void GetPlayerTournamentLeaderboard(const std::string& statistic,
                                      std::function<void(const LeaderboardEntry*)> done);

  // ---- News, settings and tips (news.cpp, account/user_data_merge.cpp) ----

  // Published since the player last read any, and meant for their level.
  std::vector<NewsPieceData> GetPendingNews() const;
  std::vector<BalanceNewsData> GetPendingBalanceNews() const;
  // The news that are still running, which list no changes, and then the balance notices.
  std::vector<BalanceNewsData> GetInboxNews() const;
  void UpdateLastMessageReadDate();
  void UploadOnlinePlayerSettings();
  void UploadOnlineTipsStatus(bool deleteOldFields);
  void ResetTutorial() { tutorialStageIndex = 0; }
  void PreviousTutorialStage() { tutorialStageIndex = std::max(tutorialStageIndex - 1, 0); }
  // A tip's id, or the empty text.
  std::string GetRandomTip() const;

  // ---- The game service (services/game_service.cpp) ----

  // The message is empty, or tells the player why it failed.
  using GameServiceAnswer = std::function<void(bool ok, const std::string& message)>;

  void ActivateGameService();
  bool IsAlreadyRegisteredToGameService() const;
  bool IsCurrentlySignedInToGameService() const;
  // A preliminary sign-in does not tie the service's player to the account.
  void SignInGameService(GameServiceAnswer done, bool preliminarySignIn);
  void SignOutGameService();
  void UnlinkGameService();
  void UpdateArenaRunsGameServiceAchievement(int runs);
  void GrantCompleteGameServiceAchievement(const AchievementProgress& progress);

  // ---- Notifications and sharing (services/notifications_and_sharing.cpp) ----

  void RegisterNotifications();
  // That a mine has finished digging. It is not scheduled yet.
  LocalNotification CreateNotification(std::int64_t seconds,
                                       NotificationRepeat repeatInterval) const;
  void CancelLocalNotifications();
  void ShareScreenPicture(std::string message, ShareLocation location);
  void ShareURL(std::string message, ShareLocation location);

 protected:
  void OnCreated() override;
  void OnQuit() override;

 private:
  // save/load_profile.cpp
  void ApplyProfile(const PlayerData& record);
  void ApplyFlags(const PlayerAdditionalData& record);
  void ParseDecks(const PlayerData& record);
  void ParseOwnedCardCollection(const std::vector<OwnedCardData>& records);
  void ParseHeroCollection(const std::vector<OwnedHeroData>& records);
  void ParseActiveQuests(const std::vector<ActiveQuestData>& records);
  std::shared_ptr<OwnedHero> GetHeroFromCollection() const;
  void ChooseDeckOfCurrentHero();
  void LoadStarterData();
  void LoadSharedDefaultValues();

  // save/save_profile.cpp
  PlayerData ProfileRecord();
  void ExtractDeckInfo(PlayerData& record) const;
  void SaveAdditionalData() const;

  // account/profile_download.cpp
  void AdoptAccountNames();
  void ReportConnection(bool tutorialComplete, ProfileProcessed done,
                        std::function<void(const Json&)> onConnected);
  void OnPlayerDataDownloaded(ProfileProcessed done);
  void ReplaceProfileWithAccount(ProfileProcessed done);
  void ForgetSupersededProfile();

  // account/warlords.cpp
  void ProcessNewWarlordDeck(const std::map<std::string, int>& copiesByCard);
  void GrantOnlineWarlord(const RawCardScript* hero, bool firstHero, Completion done);
  void ProcessNewWarlordGained(const RawCardScript* hero, bool firstWarlord,
                               const std::string& characterId);
  Routine AddHeroList(std::vector<CardArmy> armies, Ref<BlockingOverlay> overlay);
  void AddHero(CardArmy army, std::function<void(bool ok)> done);

  // economy/
  void ReceivePurchase(const ShopItemInstance& item, const std::vector<InventoryItem>& purchased,
                       Completion done);
  // The profile's box of that id; failing that, a copy of this one, which joins the list.
  std::shared_ptr<PackBoxData> KeepBox(const PackBoxData& box);
  bool CanHold(const std::vector<GrantedPrizeData>& prizes) const;
  BundleContents ProcessBundlePrizes(const std::vector<GrantedPrizeData>& prizes);

  // events/
  bool SelectEventWhere(std::string TimedEventMainData::*field, const std::string& value);
  void CompleteClosedDeckEvent();
  void GetLeaguePrizes();

  // match_results.cpp
  int CurrentHeroLevel() const;
  void ReportRankedMatch(MatchType matchType, float matchResult, const std::string& opponentId,
                         MatchSaved done);
  void ApplyRankedResult(const OnlineRankedMatchResult& answer, bool won);
  void ReportEventMatch(MatchType matchType, float matchResult, MatchSaved done);
  void AdvanceTutorial();

  // services/game_service.cpp
  void ProcessGameServiceAccount(GameServiceAnswer done);
  void LinkGameService(GameServiceAnswer done);
  void UpdateRankedMatchGameServiceAchievement(int matchesPlayed, bool matchWon, int matchesWon);
  void SyncAllGameServiceAchievements();

  const std::unique_ptr<UploadGate> uploadGate;
  std::vector<std::string> announcedRewards;  // By id.
  std::string supersededPlayerId;             // See ProfileOwnerId.
  // The ranked half of a tournament match whose event half is still to be reported.
  std::optional<OnlineRankedMatchResult> halfReportedMatch;
  std::string storedPlayerName;
  std::shared_ptr<OwnedHero> heroInUse;
  std::shared_ptr<CardDeck> deckInUse;
  // Saved decks whose warlord this version does not know: written back, but never offered.
  std::vector<CustomDeckData> shelvedDecks;
};

// Makes the node with its authored values. The manager loads the save files at once and makes
// itself persistent, unless there is one already: then the new one removes itself.
PlayerDataManager* BuildPlayerDataManager(Node* parent);

}  // namespace sb

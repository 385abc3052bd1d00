// The one profile store of a run, and the game's only client of the back end. It lives on the
// persistent node "PlayerDataManager". Its plain fields stand in PlayerProfile and PlayerContent;
// each section of operations here has a source file of its own.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "player/profile/ingame_notification.h"
#include "player/profile/player_content.h"
#include "player/profile/player_profile.h"

namespace sb {

class AdsHandler;
class GameAnalytics;
class GameServiceManager;
class PushManager;
class ShopDatabase;
struct ActiveQuestData;
struct PlayerAdditionalData;
struct PlayerData;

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
  const std::string& playerName();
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

  // ---- Calls to the back end ----

  bool uploadingDataFlag = false;

  void UpdateOnlineUserData(TextMap values, std::vector<std::string> keysToRemove = {});

  // ---- Signing in, and the account ----

  // ---- Warlords and decks ----

  void UpdateCurrentCharacterDeck();

  // ---- Matches ----

  // ---- Packs, bundles and single cards ----

  // ---- Events and closed decks ----

  // ---- Mines and adverts ----

  // ---- Quests and achievements ----

  // ---- Seasons and tournaments ----

  // ---- Friends, referrals and leaderboards ----

  // ---- News, settings and tips ----

  // ---- The game service, notifications and sharing ----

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

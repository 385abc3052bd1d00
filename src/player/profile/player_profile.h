// The plain fields of the player's profile. The save files keep some of them between runs, and the
// download at sign-in refreshes most. A record that a screen may hold on to is a shared pointer,
// and none in a list is null.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/decks/card_deck.h"
#include "cards/decks/owned_cards.h"
#include "cards/decks/owned_hero.h"
#include "meta/events/displayed_event.h"
#include "meta/quests/quest.h"
#include "player/profile/match_counters.h"
#include "protocol/backend_types.h"
#include "protocol/records/account_data.h"
#include "protocol/records/live_settings.h"
#include "protocol/records/rewards.h"

namespace sb {

struct OnlineMineData;
struct OnlinePlayerData;
struct PackBoxData;

struct PlayerProfile : MatchCounters {
  // Identity and session.
  std::string backendPlayerId;  // Also the user id on the relay.
  bool isGuestAccount = false;  // Opened with the device id, and without a user name yet.
  bool accountNameChosen = false;
  DateTime loginTime;  // Local time, as is the next.
  DateTime pauseTime;
  std::optional<CombinedInfo> fullUserInfo;
  bool hasDownloadUserData = false;
  std::shared_ptr<OnlinePlayerData> onlinePlayerData;

  // Currencies. The temp values are those that the counters on the screen show.
  int playerGold = 0;
  int playerGems = 0;
  int tempPlayerGold = 0;
  int tempPlayerGems = 0;

  // The collection.
  FullOwnedCardCollection ownedCardsCollection;
  std::vector<std::shared_ptr<OwnedHero>> ownedHeroCollection;
  std::vector<std::shared_ptr<CardDeck>> customDecks;
  CardArmy initialArmy = CardArmy::Neutral;
  std::vector<std::string> unlockedPracticeDecks;
  std::vector<std::shared_ptr<PackBoxData>> packBoxData;
  int openedBoostersCount = 0;
  int activeExpansion = 0;
  std::int64_t inventoryTimestamp = 0;

  // The tutorial, tips and other flags.
  bool tutorialCompletedFlag = false;
  int tutorialStageIndex = 0;  // Of the next stage.
  bool deckTipSeenFlag = false;
  bool mainMenuTipSeenFlag = false;
  bool skillsTipSeenFlag = false;
  bool questsTipSeenFlag = false;
  bool changeWarlordTipSeenFlag = false;
  bool ratedGameFlag = false;
  bool deckEditedFlag = false;
  bool signedOutOfGameServiceFlag = false;
  int lastOneOffQuestShown = 0;
  bool firstMineUnlocked = false;  // Just now, by an event prize.
  bool rejectedAdFlag = false;     // In this run.
  bool matchWonAnimPending = false;
  bool matchLostAnimPending = false;

  // Ratings, seasons and tournaments.
  int currentEloRating = 0;
  int maxRating = 0;
  int legendPoints = 0;
  std::optional<OnlineHighestPosition> onlineHighestPosition;
  int lastSeasonPlayed = 0;
  int lastSeasonLogin = 0;  // The season whose end results were last collected.
  int maxSeasonRankStars = 0;
  int tournamentTotalVictories = 0;
  int tournamentBestVictories = 0;
  int tournamentCurrentVictories = 0;
  int tournamentRank = 0;  // As the last tournament match left it.
  std::vector<OnlineTournamentReward> pendingTournamentRewards;

  // Closed decks and daily limits.
  std::vector<std::string> currentClosedDeck;  // Three names on offer, or the one chosen.
  int arenaMaxWins = 0;
  int arenaRuns = 0;
  OnlineDailyLimits dailyLimits;

  // Events.
  std::vector<std::shared_ptr<TimedEventMainData>> availableTimedEvents;
  std::vector<std::shared_ptr<PlayerTimedEventData>> playerEventData;
  std::vector<DisplayedEvent> availableEventsList;
  int currentlySelectedEventIndex = 0;
  bool timedEventsSynced = false;  // The displayed events fit the current warlord.
  std::vector<std::string> activePromotions;

  // Quests and achievements.
  std::vector<ActiveQuest> activeQuests;
  int nextQuestIndex = 0;
  int newQuestAvailable = 0;  // How many the player has not looked at.
  DateTime lastTimeQuestCancel = DateTime::FromDate(2000, 1, 1);  // UTC.
  std::map<std::string, int> achievementsData;                    // The steps claimed, by name.

  // The shop, mines, the experience boost and adverts.
  std::string dailyStore;
  DateTime xpBoostUntil;  // UTC.
  std::vector<std::shared_ptr<OnlineMineData>> availableMines;
  std::shared_ptr<OnlineMineData> currentMine;  // The one that is digging.
  std::optional<AdsPlayerData> adsPlayerData;   // None until a sign-in brings the player's.
  std::optional<AdSettingsData> adSettings;     // Without them no advert is offered.
  ConnectionSettingsData connectionSettings;
  int forumPostCount = 0;
  std::optional<OnlinePlayerSettings> onlinePlayerSettings;

  // Friends and referrals. The requests are player ids.
  std::vector<FriendInfo> friends;
  std::vector<std::string> pendingFriendRequests;
  std::vector<std::string> pendingFriendResponses;
  std::vector<std::string> friendsRequestsSent;
  std::map<std::string, AccountInfo> pendingFriendRequestsUserInfos;
  std::vector<std::string> pendingReferralGifts;
  bool hasSentReferralRequest = false;
  std::vector<std::string> referralData;  // The names that this device has sent as referrals.

  // Null when the index lies outside the list.
  DisplayedEvent* currentlySelectedEvent();
  int GetCompletedEventsCount() const;
  bool IsEventCompleted(std::string_view eventId) const;
  bool hasPendingTournamentRewards() const { return !pendingTournamentRewards.empty(); }
  // 0 before the download.
  int currentSeason() const;
  bool CanCancelQuest() const;
  bool freeArenaUsed() const { return dailyLimits.ArenaUsed; }
  bool dailyDealUsed() const { return dailyLimits.DailyDeal; }
  const CombinedInfo* userInfo() const { return fullUserInfo ? &*fullUserInfo : nullptr; }
  void SyncGoldCounters() { tempPlayerGold = playerGold; }
  void SyncGemCounters() { tempPlayerGems = playerGems; }
};

}  // namespace sb

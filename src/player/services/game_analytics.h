// The one place where the game reports what the player does. An event goes to the engine's
// analytics, the device's analytics service and the back end; a sink that cannot take it drops it.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "base/json_fwd.h"

namespace sb {

class CardDeck;
class PlayerDataManager;
class RawCardScript;
enum class BattleResult;
enum class CardArmy;
enum class MatchType;
enum class QuestEventType;
enum class ShareLocation;
struct AchievementProgress;
struct DeckAndWarlordData;

class GameAnalytics {
 public:
  using Text = std::string_view;
  using EventRecorded = std::function<void(const std::string& eventId)>;

  explicit GameAnalytics(PlayerDataManager& playerData) : playerData(playerData) {}

  void SetupDeviceAnalytics(Text userId);
  // The parameters are a JSON object, or null for none. The callback is the back end's.
  void LogCustomEvent(Text name, Json parameters, EventRecorded onRecorded = {});
  static std::string GetStringFromArmy(CardArmy army);

  // The account.
  void SendClickResetPassword();
  void SendSignInAttempt(Text username);
  void SendFirstWarlord(int warlordChosen, bool hasAccount);
  void SendRegistrationAttempt(int attemptsCounter, Text regUsername, Text regEmail);

  // Battles.
  void SendTutorialTurnStarted(int tutorialTurn, int tutorialStage);
  void SendTutorialFinished(int turn, bool playerWin, int tutorialStage, bool offline);
  void SendStartBattle(MatchType playMode, bool aiEnemy, bool humanDesired, CardArmy playerWarlord,
                       Text opponentName);
  void SendOpponentSearchAttempt(bool isRanked, MatchType matchType);
  void SendMatchMakingJoinRoomFailed(int ratingRange, int numLobbyPlayers, int numLobbyRooms,
                                     MatchType matchType, int closedDeckWins);
  void SendMatchMakingJoinRoomSuccess(int ratingRange, int numLobbyPlayers, int numLobbyRooms);
  void SendDirectChallengeAttempt(Text playerName, Text opponentName);
  // The duration is in minutes. The deck may be null.
  void SendMatchResultGA(MatchType matchType, bool matchWon, bool pvpMatch,
                         BattleResult battleResult, float duration, const DeckAndWarlordData& enemy,
                         Text opponentId, const CardDeck* deck);
  void SendMatchCancelled(Text opponentId, bool matchStarted, Text uiState);

  // The shop.
  void SendOpenBooster(bool legendBooster, int leftInBox, int sumRarity, int rarityCode,
                       std::span<const RawCardScript* const> newCards, CardArmy army);
  void SendOpenNewBox(int numInBoxLeft);
  void SendSpecialOfferStarted(Text specialOffer);
  void SendGemsPurchase(int gemsCost, int gemsLeft, Text purchasedItem);
  // The cost is the change of gold: positive for a sale.
  void SendGoldTransaction(int goldCost, int goldLeft, bool bulkTransaction, Text purchasedItem);
  void SendRedeemCoupon(Text couponCode, bool successful);

  // Progression.
  void SendEventStarted(Text eventId);
  void SendEventCompleted(Text eventId);
  void SendClosedDeckCompleted(Text eventId, Text deckId, int winsCount, int maxWins,
                               int arenaRuns);
  void SendCollectTournamentReward(Text eventId, int eventVersion, int position, Text dataId);
  void SendStartMine(int gems);
  void SendCollectMine(int gems);
  void SendQuestFinished(Text questId);
  void SendQuestEvent(Text questId, QuestEventType type);
  void SendAchievementClaimedEvent(const AchievementProgress& progress, int gemsReceived);
  void SendWatchAd(int watchedToday);

  // Friends.
  void SendReferralRequestEvent(Text friendId);
  void SendReferralReceivedEvent(Text friendId);
  void SendShareScreen(ShareLocation shareType);

 private:
  void LogDeviceAnalyticsEvent(Text name, const Json& parameters);
  void LogBackendEvent(Text name, const Json& parameters, EventRecorded onRecorded);

  PlayerDataManager& playerData;
};

}  // namespace sb

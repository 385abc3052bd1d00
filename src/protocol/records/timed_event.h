// A timed event as the back end publishes it, and a player's progress in it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/records/crappy_date.h"
#include "protocol/records/event_prize.h"

namespace sb {

struct TimedEventStageData {
  TimedEventStageType stageType = TimedEventStageType::Default;
  std::string enemyDeckID;  // A deckName among the event decks.
  EventBattleBg stageBg = EventBattleBg::RandomBg;
  std::string playerDeckID;  // When set, the player fights with this deck instead of their own.
  std::optional<EventPrizeData> prizeData;

  void Fields(auto&& visit) {
    VisitByName(visit, "StageType", stageType);
    visit("EnemyDeckID", enemyDeckID);
    VisitByName(visit, "StageBg", stageBg);
    visit("PlayerDeckID", playerDeckID);
    visit("PrizeData", prizeData);
  }

  TimedEventStageType GetStageType() const { return stageType; }
  EventBattleBg GetStageBg() const { return stageBg; }
  const EventPrizeData* GetEventPrizeData() const { return prizeData ? &*prizeData : nullptr; }
};

struct TimedEventMainData {
  std::string uniqueId;
  std::string minClientVersion;
  TimedEventType eventType = TimedEventType::Default;
  int costInGems = 0;      // Negative: the start button shows neither price nor label.
  int initialChances = 0;  // The attempts that one entry gives.
  EventBattleBg introSprite = EventBattleBg::RandomBg;
  std::string eventTextFrom;  // The id whose texts the event borrows.
  EventLocation mapLocation = EventLocation::Plains;
  CardArmy exclusiveForArmy = CardArmy::Neutral;  // Neutral: no such condition.
  CardArmy mustNotOwnArmy = CardArmy::Neutral;    // Likewise.
  int minWarlordLevel = 0;
  bool canPlayMultipleTimesFlag = false;
  bool restartFromLastTime = false;  // A new entry goes on from the stage reached.
  std::string blockingEventID;       // The event that must be completed first.
  std::string epicForId;             // The event whose epic mode this is.
  int xpPerVictory = 0;
  int xpPerDefeat = 0;
  bool timedDungeonFlag = false;  // Offered only between the two dates.
  CrappyDate startDate;
  CrappyDate endDate;
  std::string eventStatName;  // A tournament's leaderboard statistic.
  int eventVersionLive = 0;
  std::vector<TimedEventStageData> stageData;

  void Fields(auto&& visit) {
    visit("UniqueId", uniqueId);
    visit("MinClientVersion", minClientVersion);
    VisitByName(visit, "EventType", eventType);
    visit("CostInGems", costInGems);
    visit("InitialChances", initialChances);
    VisitByName(visit, "IntroSprite", introSprite);
    visit("EventTextFrom", eventTextFrom);
    VisitByName(visit, "MapLocation", mapLocation, EventLocation::City);
    VisitByName(visit, "ExclusiveForArmy", exclusiveForArmy);
    VisitByName(visit, "MustNotOwnArmy", mustNotOwnArmy);
    visit("MinWarlordLevel", minWarlordLevel);
    visit("CanPlayMultipleTimesFlag", canPlayMultipleTimesFlag);
    visit("RestartFromLastTimeFlag", restartFromLastTime);
    visit("BlockingEventID", blockingEventID);
    visit("EpicForID", epicForId);
    visit("XpPerVictory", xpPerVictory);
    visit("XpPerDefeat", xpPerDefeat);
    visit("TimedDungeonFlag", timedDungeonFlag);
    visit("StartDate", startDate);
    visit("EndDate", endDate);
    visit("EventStatName", eventStatName);
    visit("CurrentEventVersion", eventVersionLive);
    visit("stageData", stageData);
  }

  TimedEventType GetEventType() const { return eventType; }
  EventLocation GetMapLocation() const { return mapLocation; }
  CardArmy GetExclusiveForArmy() const { return exclusiveForArmy; }
  CardArmy GetMustNotOwnArmy() const { return mustNotOwnArmy; }
  EventBattleBg GetEventIntroSprite() const { return introSprite; }
};

struct PlayerTimedEventData {
  PlayerTimedEventData() = default;
  explicit PlayerTimedEventData(const TimedEventMainData& event) : TimedEventID(event.uniqueId) {}

  std::string TimedEventID;
  bool AlreadySeenFlag = false;
  bool EventCompletedFlag = false;  // In the current run.
  bool EventCompletedOnceFlag = false;
  int CurrentStage = 0;  // The next one to play.
  int AttemptsLeft = 0;
  int RankedScore = 0;
  int NonRankedScore = 0;
  int AmountPaid = 0;  // Gems, for the current run.
  std::optional<std::vector<int>> StagesLost;
  int EventVersion = 0;
  SB_FIELDS(TimedEventID, AlreadySeenFlag, EventCompletedFlag, EventCompletedOnceFlag, CurrentStage,
            AttemptsLeft, RankedScore, NonRankedScore, AmountPaid, StagesLost, EventVersion)
};

// The result of "onBattleEventStageFinished". All after XP is for tournament matches only.
struct EventMatchResult {
  int attempts = 0;
  int XP = 0;  // The warlord's new total.
  int TournamentTotalVictories = 0;
  int CurrentTournamentVictories = 0;
  int BestTournamentVictories = 0;
  int TournamentRank = 0;
  std::vector<int> StagesLost;
  SB_FIELDS(attempts, XP, TournamentTotalVictories, CurrentTournamentVictories,
            BestTournamentVictories, TournamentRank, StagesLost)
};

}  // namespace sb

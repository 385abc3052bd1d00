// The small records that an account keeps as JSON texts in its user data and read-only data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "base/fields.h"

namespace sb {

// User data "TipsData".
struct TipsData {
  bool tutorialCompletedFlag = false;
  int tutorialStageIndex = 0;
  bool signedOutOfGameServiceFlag = false;
  bool deckTipSeenFlag = false;
  bool mainMenuTipSeenFlag = false;
  bool skillsTipSeenFlag = false;
  bool questsTipSeenFlag = false;
  bool changeWarlordTipSeenFlag = false;
  bool ratedGameFlag = false;
  bool deckEditedFlag = false;
  SB_FIELDS(tutorialCompletedFlag, tutorialStageIndex, signedOutOfGameServiceFlag, deckTipSeenFlag,
            mainMenuTipSeenFlag, skillsTipSeenFlag, questsTipSeenFlag, changeWarlordTipSeenFlag,
            ratedGameFlag, deckEditedFlag)
};

// User data "onlinePlayerSettings".
struct OnlinePlayerSettings {
  bool musicOn = false;
  bool soundFxOn = false;
  SB_FIELDS(musicOn, soundFxOn)
};

// User data "AdsData".
struct AdsPlayerData {
  static constexpr int kAlways = 0;
  static constexpr int kNever = 1;
  static constexpr int kOnLocalNetwork = 2;

  int playerEnabled = kAlways;
  int adsWatched = 0;
  SB_FIELDS(playerEnabled, adsWatched)
};

// Read-only data "DailyLimits".
struct OnlineDailyLimits {
  std::int64_t LastLoginDate = 0;
  int GemsEarnedToday = 0;
  int AdsWatchedToday = 0;
  bool ArenaUsed = false;
  bool DailyDeal = false;
  SB_FIELDS(LastLoginDate, GemsEarnedToday, AdsWatchedToday, ArenaUsed, DailyDeal)
};

// Read-only data "HighestPosition": the best place on a leaderboard.
struct OnlineHighestPosition {
  int Position = 0;
  int Season = 0;
  int Rating = 0;
  SB_FIELDS(Position, Season, Rating)
};

// The longest name that the back end keeps for a deck.
inline constexpr std::size_t kMaxDeckNameBytes = 200;

// One value of a warlord character's read-only "Decks", which are keyed by deck id.
struct OnlineDeckData {
  std::string Id;
  std::string Name;
  std::int64_t LastEditTime = 0;     // DateTime ticks, on the clock of the editing device.
  std::map<std::string, int> Cards;  // Copies by card id.
  SB_FIELDS(Id, Name, LastEditTime, Cards)
};

}  // namespace sb

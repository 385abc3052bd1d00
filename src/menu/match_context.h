// What one scene hands to the next. The fields last for the whole run and are never reset as a
// whole: each keeps what its last writer left.
#pragma once

#include <memory>
#include <string>

#include "base/enums.h"

namespace sb {

struct RelayPlayer;
struct TimedEventStageData;

enum class PlayModes {
  Ranked = 0,
  Casual = 1,
  Practice = 2,
  Dungeon = 3,
  Tutorial = 4,
  CutScene = 5,
  OfflinePractice = 6,
  Tournament = 7,
  ClosedDeck = 8
};
BOOST_DESCRIBE_ENUM(PlayModes, Ranked, Casual, Practice, Dungeon, Tutorial, CutScene,
                    OfflinePractice, Tournament, ClosedDeck)

enum class CurrentScene {
  MainMenu = 0,
  Battle = 1,
  Tutorial = 2,
  Login = 3,
  DeckMenu = 4,
  ShopMenu = 5
};
BOOST_DESCRIBE_ENUM(CurrentScene, MainMenu, Battle, Tutorial, Login, DeckMenu, ShopMenu)

// The static part of GameMenuManager, apart so that other scenes need not include the main menu.
struct MatchContext {
  // The next battle.
  static inline PlayModes playMode = PlayModes::Ranked;
  static inline bool AIBattle = false;  // The computer plays both sides.
  static inline std::shared_ptr<const TimedEventStageData> eventStageData;
  static inline std::shared_ptr<const RelayPlayer> challenger;
  static inline std::string challengeRoomName;

  // The run.
  static inline CurrentScene currentScene = CurrentScene::MainMenu;
  static inline bool currentlyOffline = true;  // Written by SwitchToOfflineMode only.
  static inline bool gameServiceInitialized = false;

  // The next start of the main menu.
  static inline bool isFirstMenuLoad = true;
  static inline bool reloadDungeonsAfterMatch = false;
  static inline bool showAdAfterMatch = false;
  static inline bool showAdPopupDirectly = false;
  static inline bool grantAdReward = false;  // An advert was watched; its reward is unclaimed.
};

}  // namespace sb

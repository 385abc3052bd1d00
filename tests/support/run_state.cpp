/*
 * Writes fixed starting values into statics of GameStaticData and MatchContext and sets the
 * language to English, so that a test does not inherit what an earlier one left there. The values
 * are spelled out by hand, so a static added to either class keeps its old value between tests
 * until it gets a line here.
 */
#include "support/run_state.h"

#include "cards/settings/game_static_data.h"
#include "engine/localization.h"
#include "menu/match_context.h"

namespace sb {
namespace {

void ResetGameStaticData() {
  using Data = GameStaticData;
  Data::camResAdjust = Data::aspectAdjustNorm = 1;
  Data::outOfBounds = false;
  Data::musicOn = Data::soundFxOn = Data::notificationsOn = true;
  Data::playerNameOnline = Data::loginName = Data::loginPassword = Data::gameServiceId = "";
  Data::firstLaunch = true;
  Data::showPlaceholderSign = true;
  Data::customDeckCreationDeckIndex = -1;
}

void ResetMatchContext() {
  MatchContext::playMode = PlayModes::Ranked;
  MatchContext::AIBattle = false;
  // Assigning empty braces replaces the whole value, so no field of an earlier match survives.
  MatchContext::eventStageData = {};
  MatchContext::challenger = {};
  MatchContext::challengeRoomName = {};
  MatchContext::currentScene = CurrentScene::MainMenu;
  MatchContext::currentlyOffline = true;
  MatchContext::gameServiceInitialized = false;
  MatchContext::isFirstMenuLoad = true;
  MatchContext::reloadDungeonsAfterMatch = false;
  MatchContext::showAdAfterMatch = false;
  MatchContext::showAdPopupDirectly = false;
  MatchContext::grantAdReward = false;
}

}  // namespace

void ResetRunState() {
  Localization::SetLanguage("en");
  ResetGameStaticData();
  ResetMatchContext();
}

}  // namespace sb

// The ways out of a battle that has no result.
#include "battle/battle_manager.h"
#include "battle/hud/battle_audio.h"
#include "battle/online/online_battle.h"
#include "cards/settings/game_static_data.h"
#include "cards/settings/vars_global.h"
#include "engine/engine.h"
#include "menu/popups/message_popup.h"
#include "online/battle_network_manager.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

constexpr float kMessagePopupTime = 0.3f;

}  // namespace

// Unlike CancelMatchResult, this shows no popup and reports no cancellation to playerData; it
// leaves the battle at once.
void OnlineBattle::ErrorValidatingEnemyDeck() {
  Log::Error("The deck of the opponent {} is not valid", manager->opponentPlayerId);
  manager->battleNetworkManager->LeaveBattle();
}

void OnlineBattle::CancelMatchResult(const std::string& errorLog, bool preMatchCancelled) {
  if (manager->IsOver()) return;
  Log::Error("The match is cancelled after {}: {}", lastMove, errorLog);
  // Read before HaltMatch and the popup, so that the report names the state in which the match
  // broke off.
  const UIstateOptions interrupted = manager->GetUnderlyingUIState();
  manager->matchCancelled = true;
  manager->HaltMatch();
  manager->audio->FadeOutMusic(manager->globalVars.timeToShowHero);
  manager->playerData->CancelMatch(manager->opponentPlayerId, preMatchCancelled,
                                   EnumName(interrupted));

  // The battle is left only when the player answers the popup, and either answer does the same, as
  // the bool is ignored.
  messagePopup->ShowMessage(
      Translate(preMatchCancelled ? "Battle/BattleStartError" : "Battle/SyncError"), [this](bool) {
        Start(messagePopup->ClosePopup(kMessagePopupTime));
        manager->battleNetworkManager->LeaveBattle();
      });
  Start(messagePopup->OpenPopup(kMessagePopupTime));
}

void OnlineBattle::FinishedLeavingBattle() {
  manager->audio->FadeOutMusic(manager->globalVars.timeToShowHero);
  // This test comes first, so a battle that reached PostBattle shows that screen even in the
  // tutorial. Otherwise an unfinished tutorial leads to LoginMenu, and a completed one to GameMenu
  // like the other matches.
  if (manager->battleStage == BattleStage::PostBattle) {
    manager->SetUIState(UIstateOptions::postBattle);
  } else if (manager->IsTutorial() && !manager->playerData->tutorialCompletedFlag) {
    // The flag is static, so its new value outlasts the change of scene.
    GameStaticData::firstLaunch = false;
    Stage::LoadScene("LoginMenu");
  } else {
    Stage::LoadScene("GameMenu");
  }
}

}  // namespace sb

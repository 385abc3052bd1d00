/*
 * Ends a battle once, settles who won and gets the result recorded. DeadHero is the way in, for a
 * forfeit as well as for a fallen warlord: it halts the match, fixes the result and the winner,
 * then sends the report and starts the closing sequence without waiting for the answer. The answer
 * sets finishedSavingMatchResultFlag, which StepPostBattle consults before a press may leave the
 * result screen. A failed report opens the reconnect popup, and ResendMatchResult tries again.
 * Report and closing sequence may finish in either order, and ratingStepPassed tells the answer
 * whether it has to show the rating itself.
 */
#include "battle/flow/battle_ending.h"

#include "battle/battle_manager.h"
#include "battle/flow/battle_setup.h"
#include "battle/hud/battle_audio.h"
#include "battle/hud/battle_hud.h"
#include "battle/online/online_battle.h"
#include "battle/online/reconnection.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/card/card_script.h"
#include "board/displays/active_skill_display.h"
#include "cards/decks/owned_hero.h"
#include "cards/settings/game_static_data.h"
#include "engine/engine.h"
#include "menu/kit/popups.h"
#include "menu/popups/message_popup.h"
#include "menu/popups/popup_menu.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/scene/shade.h"
#include "menu/widgets/click_widget.h"
#include "online/battle_comms_manager.h"
#include "online/battle_network_manager.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "player/services/share_location.h"

namespace sb {
namespace {

constexpr float kPopupTime = BattleHud::kPopupTime;
constexpr float kMessagePopupTime = 0.3f;

// Gives the score from the player's point of view, as SaveMatchResult receives it: 1 for a win,
// 0.5 for a draw, 0 for a loss.
float MatchWonValue(BattleWinner winner) {
  if (winner == BattleWinner::Draw) return 0.5f;
  return winner == BattleWinner::Player ? 1 : 0;
}

// A press on a button, or on a popup or the shade around it, is theirs, and does not leave.
bool IsTakenAt(Vec2 pos) {
  const Collider* hit = Collider::TopmostAt(pos);
  if (!hit) return false;
  if (hit->node->Get<ClickWidget>() || hit->node->Get<Shade>()) return true;
  // The collider that was hit may sit deep inside a popup, so the search climbs through its
  // parents up to the root. Buttons and shades are looked for on the hit node alone.
  for (const Node* node = hit->node; node; node = node->Parent()) {
    if (node->Get<kit::PopupFrame>()) return true;
  }
  return false;
}

}  // namespace

Handlers BattleEnding::GetHandlers() {
  return {SB_HANDLER(ClickExitBattle), SB_HANDLER(ResendMatchResult),
          SB_HANDLER(ShareScreenResult)};
}

// Leaving means different things at different stages. A battle that is over just has its popups
// closed, one that has not begun is left without a result, and one under way is forfeited through
// DeadHero.
void BattleEnding::ClickExitBattle() {
  manager->hud->ClosePopups(kPopupTime);
  if (manager->IsOver()) return;
  if (manager->IsBattleNotBegun()) return manager->battleNetworkManager->LeaveBattle();

  // The opponent is told before DeadHero halts the match on this side.
  if (manager->IsNetworkedGame()) manager->commsManager->SendForfeit();
  // With the tutorial already completed there is nothing to forfeit, so the battle is left without
  // a result or a report.
  if (manager->IsTutorial() && manager->playerData->tutorialCompletedFlag)
    return manager->battleNetworkManager->LeaveBattle();
  DeadHero(true, BattleResult::Forfeit);
}

// isPlayerY names the side that fell, so true means that the player's warlord is down. Later calls
// stop at IsOver(), which keeps the result from being settled or reported twice.
void BattleEnding::DeadHero(bool isPlayerY, BattleResult result) {
  if (manager->IsOver()) return;
  // Applies when the player would win or draw. Returning here comes before any state is changed,
  // so the battle simply goes on and DeadHero can be called again.
  if (result == BattleResult::BattleVictory && DecideWinner(isPlayerY) != BattleWinner::Enemy &&
      manager->reconnection->HoldsBackVictory(isPlayerY))
    return;

  // Read before HaltMatch, so that it tells the state in which the end found the battle.
  const bool hadOpponent = manager->GetUnderlyingUIState() != UIstateOptions::waitForOpponent;
  manager->battleFinishedFlag = true;
  manager->battleStage = BattleStage::PostBattle;
  manager->HaltMatch();
  manager->audio->FadeOutMusic(0.15f);

  if (!hadOpponent) {
    finishedSavingMatchResultFlag = true;  // There is nothing to record.
    return manager->battleNetworkManager->LeaveBattle();
  }

  manager->activeSkillDesc->SetActive(false);

  // Has to be stored before DecideWinner runs, because that method reads battleResult to recognise
  // a disconnect or an agreed draw.
  battleResult = result;
  battleWinner = DecideWinner(isPlayerY);
  matchDurationMin = static_cast<float>(TotalMinutes(Clock::LocalNow() - matchStartTime));
  // Only a winner is kept waiting for the back end.
  finishedSavingMatchResultFlag = battleWinner != BattleWinner::Player;

  PlayerDataManager& playerData = *manager->playerData;
  // A tutorial counts as won when the side that fell is not the player's, hence !isPlayerY.
  if (manager->IsTutorial())
    playerData.gameAnalytics->SendTutorialFinished(manager->turnCounter, !isPlayerY,
                                                   playerData.tutorialStageIndex, false);
  // Taken before the result is reported, so that the closing sequence works from the experience
  // the player had before this match. Without a current hero it is 0.
  const int startingPlayerXP = playerData.currentHero() ? playerData.currentHero()->expPoints : 0;
  ReportResult(false);
  Start(BattleFinished(startingPlayerXP));
}

// The queue stops with the first death, so a second one shows only in the other warlord's state.
BattleWinner BattleEnding::DecideWinner(bool playerFell) const {
  // A player who falls by disconnecting loses whatever state the enemy warlord is in, so this
  // comes before the test for a draw.
  if (playerFell && battleResult == BattleResult::Disconnect) return BattleWinner::Enemy;
  const CardStateOptions survivor = manager->GetHero(!playerFell)->cardState;
  // If the player falls while the enemy warlord is already waitingToDie, the result is a draw; if
  // the enemy warlord is still in play, the enemy wins.
  if (battleResult == BattleResult::DrawButton || survivor == CardStateOptions::waitingToDie ||
      survivor == CardStateOptions::inCemetery)
    return BattleWinner::Draw;
  return playerFell ? BattleWinner::Enemy : BattleWinner::Player;
}

// Tests for not having won, so after a draw it is true for both sides.
bool BattleEnding::HasLost(bool isPlayer) const {
  return battleWinner != (isPlayer ? BattleWinner::Player : BattleWinner::Enemy);
}

// Sends the result, the first time or again. The answer has three outcomes: recorded, refused (no
// success, yet no error either), or failed with an error. awaitingAnswer is raised before sending
// and makes ResendMatchResult ignore presses until the answer is in.
void BattleEnding::ReportResult(bool resending) {
  awaitingAnswer = true;
  const auto onAnswer = [this, resending](bool success, const BackendError& error,
                                          const OnlineRankedMatchResult* result) {
    awaitingAnswer = false;
    // Ends the spinning that ResendMatchResult started; the first report starts none.
    if (resending && BlockingOverlay::singletonOverlay)
      BlockingOverlay::singletonOverlay->StopSpinning();
    if (success || !error) {
      if (resending) Start(reconnectPopup->ClosePopup(kPopupTime));
      return success ? OnResultRecorded(result) : OnResultRefused(result);
    }
    Log::Error("The result of the match was not recorded: {}", error.message);
    // On a resend the popup is already open and stays so, ready for another try.
    if (resending) return;
    reconnectPopup->SetActive(true);
    Start(reconnectPopup->OpenPopup(kPopupTime));
  };
  manager->playerData->SaveMatchResult(manager->matchType, MatchWonValue(battleWinner),
                                       manager->opponentPlayerId, Guarded(this, onAnswer));
}

void BattleEnding::OnResultRecorded(const OnlineRankedMatchResult* result) {
  finishedSavingMatchResultFlag = true;
  // Keeps a copy of its own, since the pointer belongs to the caller of the callback. It is null
  // when the answer brought no ranked result.
  if (result) rankedMatchResult = std::make_shared<OnlineRankedMatchResult>(*result);

  PlayerDataManager& playerData = *manager->playerData;
  playerData.UploadOnlineQuestCountersData(false);
  playerData.gameAnalytics->SendMatchResultGA(
      manager->matchType, battleWinner == BattleWinner::Player, manager->IsNetworkedGame(),
      battleResult, matchDurationMin, manager->enemyRawBattleData,
      manager->setup->OpponentIdForAnalytics(), playerData.currentPlayerDeck().get());
  if (ratingStepPassed) ShowRating();
}

// The back end answered, changed nothing, and would answer a retry the same way. The player hears
// it once and may go; the result screen does not wait for a record that will never come.
void BattleEnding::OnResultRefused(const OnlineRankedMatchResult* result) {
  Log::Warning("The server did not accept the result of the match");
  finishedSavingMatchResultFlag = true;
  // A tournament's rated half may have counted before its event refused the other.
  if (result) rankedMatchResult = std::make_shared<OnlineRankedMatchResult>(*result);
  if (ratingStepPassed) ShowRating();

  MessagePopup* popup = manager->online->messagePopup;
  popup->ShowMessage(Translate("Battle/Result/Refused"),
                     [this, popup](bool) { Start(popup->ClosePopup(kMessagePopupTime)); });
  Start(popup->OpenPopup(kMessagePopupTime));
}

void BattleEnding::ResendMatchResult() {
  if (awaitingAnswer) return;
  if (BlockingOverlay::singletonOverlay)
    BlockingOverlay::singletonOverlay->StartSpinning(true, true, false);
  ReportResult(true);
}

void BattleEnding::ShareScreenResult() {
  manager->playerData->ShareScreenPicture(
      FillPlaces(Translate("Sharing/BattleResult"), {manager->opponentPlayerId}),
      ShareLocation::endMatch);
}

// A press leaves only if it lands on nothing else, no popup is up, and the result is either
// settled or needs no recording.
void BattleEnding::StepPostBattle() {
  // The back key always leaves, even from the popup that offers to send the result again.
  if (Input::BackPressed()) return LeaveResultScreen();
  if (!Input::PointerPressed() || reconnectPopup->IsActive() ||
      manager->online->messagePopup->IsActive() || IsTakenAt(Input::PointerPosition()))
    return;
  if (finishedSavingMatchResultFlag || !manager->RequiresResultRecording()) LeaveResultScreen();
}

// Stops the overlay first, because the back key can lead here while a resend is still spinning. A
// negative deck index goes to the menu, 0 or above back to deck creation. In a tutorial, an index
// equal to the number of stages, such as 5 of 5, means that none is left.
void BattleEnding::LeaveResultScreen() {
  if (BlockingOverlay::singletonOverlay) BlockingOverlay::singletonOverlay->StopSpinning();
  if (!manager->IsTutorial()) {
    Stage::LoadScene(GameStaticData::customDeckCreationDeckIndex < 0 ? "GameMenu" : "DeckCreation");
  } else if (manager->playerData->tutorialStageIndex >=
             Count(manager->playerData->tutorialStages)) {
    Stage::LoadScene("PostTutorial");
  }
}

}  // namespace sb

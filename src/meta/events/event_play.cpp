// Paying an event's entrance, and playing its next stage.
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/popups/confirmation_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "meta/events/event_state.h"
#include "meta/events/menu_timed_events.h"
#include "meta/events/stage_tracker.h"
#include "meta/events/start_dungeon_button.h"
#include "meta/shop/gem_counter.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

// Leads from the paid entrance of an event to the battle or prize of its next stage.
// ClickStartEventWithGems asks first if a tournament run would be lost, then PayEventEntrance
// sends the request, and its success plays ShowDungeonEntrance, which puts the play button in
// place of the start button. ClickPlay picks the stage, leaves a copy in MatchContext and lets
// PlayStage choose the action by stage type. Both clicks do nothing while allowBattleStart is
// false, as it is during animations.
constexpr float kShortStep = 0.2f;
constexpr float kFanfareSeconds = 1.6f;

}  // namespace

void MenuTimedEvents::ClickStartEventWithGems() {
  if (!allowBattleStart || highestWarlordLevel < Selected().eventMainData->minWarlordLevel) return;
  const bool givesUpRun = IsOfType(Selected(), TimedEventType::Tournament) &&
                          Selected().eventPlayerData->AttemptsLeft > 0;
  givesUpRun ? ConfirmTournamentRestart() : PayEventEntrance();
}

void MenuTimedEvents::PayEventEntrance() {
  // Guests get a popup instead of a tournament, unless isZubrano is set. The check comes before
  // the overlay starts, so this return leaves nothing spinning.
  if (IsOfType(Selected(), TimedEventType::Tournament) && PlayerData().isGuestAccount &&
      !PlayerDataManager::isZubrano) {
    manager->Start(manager->OpenOfflinePopup({}, true));
    return;
  }
  manager->blockingOverlay()->StartSpinning(true, false);
  PlayerData().PayEventEntrance(Guarded(this, [this](bool ok, const BackendError& error) {
    // Stopped before the answer is looked at, so that no outcome leaves the menu blocked.
    manager->blockingOverlay()->StopSpinning();
    // A failure that carries an error goes to the reconnect popup. One without an error just
    // redraws the panel.
    if (!ok)
      return error ? RetryWhenReconnected(error, [this] { PayEventEntrance(); })
                   : RefreshDungeonMenu();
    manager->UpdateGemsCounter();
    manager->PlaySound(MenuSounds::PayEventEntrance);
    // The popup may have been closed during the wait. The gems are spent all the same, so the
    // counter is updated either way and only the animation is left out.
    if (IsActive()) Start(kEntrance, ShowDungeonEntrance());
  }));
}

void MenuTimedEvents::RetryWhenReconnected(const BackendError& error, std::function<void()> retry) {
  // Errors other than a lost connection end here without a retry. A retry runs PayEventEntrance
  // from its start, with its checks.
  if (error.code != PlayerDataManager::GetConnectionError().code) return;
  const auto onAnswer = [retry](bool connected) {
    if (connected) retry();
  };
  manager->Start(manager->OpenOfflinePopup(Guarded(this, onAnswer), false));
}

Routine MenuTimedEvents::ShowDungeonEntrance() {
  allowBattleStart = false;
  // A copy, so another selection during the waits does not change which event is shown.
  const DisplayedEvent event = Selected();
  arenaPromoSign->SetActive(false);
  startEventLight->SetActive(false);
  if (event.eventMainData->costInGems > 0) co_await purchaseConfirmationPopup->OpenPopup(0.4f);

  gemStartButton->SetElementAlpha(0, stepTime);
  for (Text* text : {dungeonDescText, dungeonDifficultyText}) text->FadeTo(0, stepTime);
  if (!IsOfType(event, TimedEventType::Tournament)) {
    SpawnEffect(startEventAnim, enemyImage->WorldPosition(), node);
    manager->PlaySound(MenuSounds::EventStart);
  }
  co_await Seconds(stepTime);
  gemStartButton->SetActive(false);
  // One stepTime of the fanfare has passed already, so this waits for the rest of the 1.6 seconds.
  co_await Seconds(kFanfareSeconds - stepTime);

  const Tween fadeOut = enemyImage->FadeTo(0, stepTime);
  co_await Seconds(1.5f * kShortStep);
  // After 0.3 seconds the fade is ended by hand, since it would otherwise go on to work on the new
  // stage's picture.
  fadeOut.Kill();
  LoadStageData(event, false);
  DisplayEventsInMap(PlayerData().availableEventsList, PlayerData().currentlySelectedEventIndex);
  stageTracker->DisplayStageTracker(event, false);
  stageTracker->SetActive(true);
  // The introduction of an arena hides the attempts, and loading its stage does not bring them
  // back.
  if (IsOfType(event, TimedEventType::ClosedDeck)) attempsLeftGroup->SetActive(true);
  attemptsLeftText->SetText(std::to_string(event.eventPlayerData->AttemptsLeft));
  ShowPlayButton(true);
  for (Node* part :
       std::initializer_list<Node*>{enemyImage, dungeonDescText, dungeonDifficultyText})
    part->FadeTo(1, kShortStep);
  playDungeonButton->SetElementAlpha(1, kShortStep);

  co_await Seconds(stepTime);
  allowBattleStart = true;
}

void MenuTimedEvents::ClickPlay() {
  if (!allowBattleStart) return;
  const DisplayedEvent event = Selected();
  // Checked before the stage is looked up: in a finished run CurrentStage can equal the number of
  // stages, which is no valid index.
  if (IsArenaRunOver(event)) return ClaimClosedDeckRun();

  const auto& stages = event.eventMainData->stageData;
  const bool replaysLast =
      IsOfType(event, TimedEventType::Tournament) && event.eventPlayerData->EventCompletedFlag;
  // A completed tournament goes on with its last stage, index 9 of 10.
  const int index = replaysLast ? Count(stages) - 1 : event.eventPlayerData->CurrentStage;
  if (!HasIndex(stages, index))
    return Log::Error("{} has no stage {}", event.eventMainData->uniqueId, index);
  // The match gets its own copy, which stays valid if the event list is replaced meanwhile.
  MatchContext::eventStageData = std::make_shared<TimedEventStageData>(stages[index]);
  PlayStage(stages[index]);
}

void MenuTimedEvents::PlayStage(const TimedEventStageData& stage) {
  switch (stage.stageType) {
    using enum TimedEventStageType;
    case NormalAI:
    case BossAI: return StartEventBattle();
    case NormalPrize: return AttemptGrantPrize(false);
    case SpecialPrize: return AttemptGrantPrize(true);
    case RankedHuman: return StartTournamentEventBattle();
    case ClosedDeck:
    case ClosedDeckFinal: return StartClosedDeckBattle();
    default: return Log::Error("Undefined action for stage type {}", stage.stageType);
  }
}

void MenuTimedEvents::StartEventBattle() {
  // The mode and the match data are set before leaving, since the exit may start the match at
  // once.
  MatchContext::playMode = PlayModes::Dungeon;
  PlayerData().UpdateCurrentEventMatchOnlineData();
  LeaveThrough(&GameMenuManager::ClickPlay);
}

void MenuTimedEvents::LeaveThrough(void (GameMenuManager::*exit)()) {
  playDungeonButton->SetPressedState(true);
  // The counter is lowered for the way out, and raised again below if this popup is still open.
  manager->gemCounter->SetLayer(kDefaultLayer);
  (manager->*exit)();
  // If the scene is still here by then, the main menu has refused.
  After(stepTime, [this] {
    playDungeonButton->SetPressedState(false);
    if (isOpen()) manager->gemCounter->SetLayer(kAboveShadeLayer);
  });
}

}  // namespace sb

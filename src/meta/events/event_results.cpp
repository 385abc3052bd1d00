// What the panel plays when the player comes back from a battle.
#include "cards/content/game_content.h"
#include "cards/support_methods.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/widgets/click_navigation.h"
#include "meta/events/displayed_event.h"
#include "meta/events/menu_timed_events.h"
#include "player/player_data_manager.h"

namespace sb {

// Plays the outcome of a battle on the event panel and then brings the panel up to date. Each of
// the three result animations passes through BeginAnim, which blocks new battles and raises
// eventAnimFlag, and through FinishResultAnim, which lowers the flag and redraws. In between, the
// panel still shows the stage that was played. A run that has ended fades out through
// ExitDungeonAnim first.
void MenuTimedEvents::BeginAnim() {
  allowBattleStart = false;
  eventAnimFlag = true;
}

void MenuTimedEvents::FinishResultAnim() {
  eventAnimFlag = false;
  // The flags go before the redraw, which would otherwise find the same result pending and play it
  // again.
  PlayerData().ClearActiveEventFlags();
  manager->UpdateQuests(true);
  RefreshDungeonMenu();
}

Routine MenuTimedEvents::MatchWonAnim() {
  // Read before the first wait, while the selection is still the event that was won.
  const bool goesOn = SupportMethods::IsDisplayedEventActive(Selected());
  BeginAnim();
  co_await Seconds(stepTime);

  manager->PlaySound(MenuSounds::EventStageWon);
  enemyBeaten->SetScale(0);
  enemyBeaten->ScaleTo(1.1f, stepTime).Ease(Ease::OutElastic);
  enemyBeaten->FadeTo(1, stepTime).Ease(Ease::OutCubic);
  co_await Seconds(2 * stepTime);

  manager->PlaySound(MenuSounds::EnemyBeaten);
  enemyBeaten->ScaleTo(0, stepTime).Ease(Ease::Linear);
  enemyBeaten->FadeTo(0, stepTime).Ease(Ease::Linear);
  if (!goesOn) {
    co_await ExitDungeonAnim();
    co_return FinishResultAnim();
  }
  co_await enemyImage->FadeTo(0, stepTime);

  // The redraw happens while the old picture is invisible, so the change is not seen. The next
  // stage may be an opponent or a chest, so both are faded in.
  FinishResultAnim();
  for (Sprite* next : {enemyImage, prizeCoffer}) {
    next->SetAlpha(0);
    next->FadeTo(1, stepTime).Ease(Ease::OutCubic);
  }
}

Routine MenuTimedEvents::ClosedDeckMatchWonAnim() {
  const DisplayedEvent event = Selected();
  BeginAnim();
  co_await Seconds(2 * stepTime);
  // Moves the panel on to the new score, or to the chest of a finished run, and leaves it in view
  // for a moment before the redraw.
  LoadStageData(event, false);
  co_await Seconds(stepTime);
  FinishResultAnim();
}

Routine MenuTimedEvents::MatchLostAnim() {
  const DisplayedEvent event = Selected();
  // The lost attempt is already taken off here. With 2 left, CountLostAttempt first shows 3, then
  // bumps the group and changes the text to 2.
  const int attemptsLeft = event.eventPlayerData->AttemptsLeft;
  BeginAnim();
  if (event.eventMainData->initialChances > 0) {
    co_await CountLostAttempt(attemptsLeft);
  } else {
    co_await NextFrame();  // Lets the redraw that started this come to its end.
  }
  if (attemptsLeft <= 0) co_await ExitDungeonAnim();
  FinishResultAnim();
}

Routine MenuTimedEvents::CountLostAttempt(int attemptsLeft) {
  const VarsGlobal& vars = GameContent::Get().globalVars;
  attemptsLeftText->SetText(std::to_string(attemptsLeft + 1));
  co_await Seconds(stepTime);

  manager->PlaySound(MenuSounds::EventStageLost);
  co_await attempsLeftGroup->ScaleTo(vars.cardTextBumpSize, vars.cardTextBumpTime);
  attemptsLeftText->SetText(std::to_string(attemptsLeft));
  co_await Seconds(stepTime / 2);
  co_await attempsLeftGroup->ScaleTo(1, vars.cardTextBumpTime);
  co_await Seconds(stepTime);
}

// The end of a run, won or lost.
Routine MenuTimedEvents::ExitDungeonAnim() {
  manager->PlaySound(MenuSounds::EventFailed);
  seeDeckButton->SetActive(false);
  FadeAllActiveDungeonElements(0, stepTime);
  // Waits a little longer than the fade, so the parts are gone before the redraw makes them
  // visible again.
  co_await Seconds(stepTime + 0.2f);
}

void MenuTimedEvents::FadeAllActiveDungeonElements(float targetAlpha, float seconds) {
  for (Sprite* part : {prizeCoffer, enemyImage, enemyBg}) part->FadeTo(targetAlpha, seconds);
  playDungeonButton->SetElementAlpha(targetAlpha, seconds);
}

}  // namespace sb

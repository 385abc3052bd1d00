// The doors before the match: waiting for an opponent, and revealing the one that was found.
#include "battle/battle_manager.h"
#include "battle/flow/battle_ending.h"
#include "battle/overlay/enemy_prebattle_script.h"
#include "battle/overlay/tip_prebattle.h"
#include "board/camera_shake.h"
#include "cards/art/battle_sounds.h"
#include "cards/settings/vars_global.h"
#include "engine/engine.h"
#include "menu/widgets/click_navigation.h"
#include "meta/ranks/rank_display.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

// The swing goes this far to each side, 90 degrees from end to end.
constexpr float kSwingDegrees = 45;
constexpr float kTimeBeforeTips = 1.5f;
constexpr float kStampStartScale = 1.6f;

}  // namespace

Handlers EnemyPrebattleScript::GetHandlers() {
  return {SB_HANDLER(NextEnemy), SB_HANDLER(PreviousEnemy), SB_HANDLER(SelectEnemy),
          SB_HANDLER(ClickExitPreBattle)};
}

// Common start of every kind of battle. The player's rank is filled in here but not switched on.
void EnemyPrebattleScript::PrebattleSetup() {
  playerFace.Show(manager->playerRawBattleData.deckWarlord, manager->playerData->playerName());
  playerFace.rank->SetupRankDisplay(manager->playerData->GetPlayerRankText(),
                                    manager->playerData->GetPlayerRankSprite());
  enemyFace.Show(nullptr, "");
  // Has to follow Show, which switches the portrait's group on even for an unknown opponent.
  enemyFace.heroHolder->SetActive(false);
  exitPrebattleButton->SetActive(true);
  practiceItems->SetActive(false);
}

void EnemyPrebattleScript::SetupRankedBattle() {
  PrebattleSetup();
  enemyFace.name->SetTerm("Battle/Prebattle/RankedSearchString");
  rankedItems->SetActive(true);

  // RankedOpponentFound waits on this flag, so an opponent who is found at once doesn't cut off
  // the first swing. With a period of 0.7 that swing ends after 0.7 + 0.35 = 1.05 seconds.
  setupPhaseFinished = false;
  // The first swing starts from the middle and covers half the full arc, hence half the period.
  pendulumAnim = pendulum->RotateTo(kSwingDegrees, pendulumPeriod / 2)
                     .Delay(pendulumPeriod)
                     .Ease(Ease::OutCubic)
                     .OnComplete(this, &EnemyPrebattleScript::StartPendulum);

  tipPrebattle->SetupClosed();
  tipPrebattle->SetActive(true);
  After("ShowPrebattleTips", kTimeBeforeTips,
        [this] { tipPrebattle->DisplayTips(manager->playerData); });
}

void EnemyPrebattleScript::StartPendulum() {
  const auto tick = [this] { manager->PlaySound(BattleSounds::SearchOpponent); };
  tick();
  // The yoyo loop turns back at each end, and the sound is played at every turn; the call above
  // covers the start of the first swing.
  pendulumAnim = pendulum->RotateTo(-kSwingDegrees, pendulumPeriod)
                     .Ease(Ease::InOutCubic)
                     .Loops(kForever, LoopType::Yoyo)
                     .OnLoop(this, tick);
  setupPhaseFinished = true;
}

// The opponent is already known, so the door shows it at once and offers no way out.
void EnemyPrebattleScript::SetupDungeonBattle() {
  PrebattleSetup();
  exitPrebattleButton->SetActive(false);
  ShowEnemy();
}

void EnemyPrebattleScript::SetupCasualBattle() {
  PrebattleSetup();
  enemyFace.name->SetTerm("Battle/Prebattle/CasualString");
}

// Both doors are filled in first and then blanked, so that StartTutorialBattle has only to reveal
// them.
void EnemyPrebattleScript::SetupTutorialBattle() {
  SetupDungeonBattle();
  for (const DoorFace* face : {&playerFace, &enemyFace}) {
    face->heroHolder->SetActive(false);
    face->name->SetAlpha(0);
  }
}

Routine EnemyPrebattleScript::StartTutorialBattle() {
  // The player's reveal is started without waiting and the opponent's is awaited. Both have the
  // same timing, so the stamps land together.
  Start(Reveal(playerFace));
  co_await Reveal(enemyFace);
}

void EnemyPrebattleScript::ShowEnemy() {
  enemyFace.Show(manager->enemyRawBattleData.deckWarlord, manager->enemyRawBattleData.deckName);
}

void EnemyPrebattleScript::ClickExitPreBattle() {
  if (enemyChosen) return;
  // Leaving a room takes a moment, in which no match may be started.
  choosing = false;
  // Stops the random search while it is still fading the portrait, before it could ask for a room.
  Stop("SearchPracticeOpponent");
  manager->ending->ClickExitBattle();
}

// The opponent's deck has arrived by now.
Routine EnemyPrebattleScript::RankedOpponentFound() {
  // Only SetupRankedBattle switches the search on, so after a casual setup this is false and the
  // pendulum steps are skipped.
  const bool wasSearching = rankedItems->IsActive();
  Stop("ShowPrebattleTips");
  tipPrebattle->HideTips();
  if (wasSearching) manager->PlaySound(BattleSounds::SearchOpponentEnd);
  while (!setupPhaseFinished) co_await Seconds(0.1f);

  enemyChosen = true;
  exitPrebattleButton->SetElementAlpha(0, manager->globalVars.introStageStepTime);
  // The old text is fully faded before ShowEnemy replaces it, so the change of name isn't seen;
  // Reveal fades the new one in.
  co_await enemyFace.name->FadeTo(0, pendulumFadeTime);
  exitPrebattleButton->SetActive(false);
  if (wasSearching) co_await StopPendulum();

  ShowEnemy();
  enemyFace.rank->SetupRankDisplayWithoutText(
      manager->playerData->GetRankSprite(manager->enemyRawBattleData.eloRating));
  enemyFace.rank->SetActive(true);
  manager->PlaySound(BattleSounds::FoundOpponent);
  co_await Reveal(enemyFace);
}

Routine EnemyPrebattleScript::StopPendulum() {
  // The endless swing must end first, or it would go on turning the pendulum against the move to
  // rest.
  pendulumAnim.Kill();
  manager->PlaySound(BattleSounds::SearchOpponentEnd);
  co_await pendulum->RotateTo(0, 2 * pendulumPeriod).Ease(Ease::OutElastic);
  // This last fade isn't awaited, so the dial is still vanishing while the opponent is stamped on.
  rankedItems->FadeTo(0, pendulumFadeTime);
}

// The face is passed by value because a routine outlives the call that started it. The copy holds
// the same node pointers, so it still acts on the real door.
Routine EnemyPrebattleScript::Reveal(DoorFace face) {
  face.name->FadeTo(1, pendulumFadeTime / 3);
  co_await Stamp(face.heroHolder, face);
}

Routine EnemyPrebattleScript::Stamp(Node* thing, DoorFace face) {
  thing->SetActive(true);
  thing->SetAlpha(0);
  thing->FadeTo(1, pendulumFadeTime / 3);
  thing->SetScale(kStampStartScale);
  const Tween fall = thing->ScaleTo(1, pendulumFadeTime / 2).Ease(Ease::OutBounce);

  // With a fade time of 0.7 the shake and the dust come after 0.175 seconds, while the fall lasts
  // 0.35, so they accompany the bouncing instead of following it.
  co_await Seconds(pendulumFadeTime / 4);
  manager->camShake->DoCameraShake(ShakeOptions::huge);
  face.smoke->SetActive(true);
  face.smoke->Play();
  co_await fall;
}

void EnemyPrebattleScript::StartFlares() {
  for (Node* flare : flares) flare->SetActive(true);
}

void EnemyPrebattleScript::HideFlares() {
  for (Node* flare : flares) flare->SetActive(false);
}

}  // namespace sb

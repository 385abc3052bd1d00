// The doors after the match: the result, the rating and the experience.
#include "battle/battle_manager.h"
#include "battle/overlay/enemy_prebattle_script.h"
#include "battle/overlay/tip_prebattle.h"
#include "board/battle_anims.h"
#include "cards/art/battle_sounds.h"
#include "cards/settings/vars_global.h"
#include "engine/engine.h"
#include "menu/kit/theme.h"
#include "menu/widgets/click_navigation.h"
#include "meta/ranks/level_bar.h"
#include "meta/ranks/rank_display.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

// In the tier below this one no rating is lost.
constexpr int kBronzeTier = 4;
// Far above the single-digit orders used in the layout, so spawned effects are drawn over the
// parts of the door.
constexpr int kEffectOrder = 100;

// The position is taken in world space from one node while the door is passed separately. If
// nothing was spawned, only the ordering is skipped.
void SpawnOnDoor(Effect effect, const Node* place, Node* door) {
  if (Node* spawned = SpawnEffect(effect, place->WorldPosition(), door))
    spawned->SetOrder(kEffectOrder);
}

void FadeIn(Node* thing, float seconds) {
  thing->SetActive(true);
  // The alpha is cleared right after activation, so the thing doesn't appear at full strength
  // before the fade begins.
  thing->SetAlpha(0);
  thing->FadeTo(1, seconds);
}

}  // namespace

// A forfeit may have cut the opening short at any point.
void EnemyPrebattleScript::ClearPrebattle() {
  // Routines go first, since a suspended one such as RankedOpponentFound could otherwise resume
  // and switch parts on again. The pendulum is a tween that loops forever and plays a sound on
  // each swing, so it is killed as well.
  StopAllRoutines();
  pendulumAnim.Kill();
  HideFlares();
  for (Node* leftover : {exitPrebattleButton->node, practiceItems, rankedItems, tipPrebattle->node,
                         enemyFace.rank->node}) {
    leftover->SetActive(false);
  }
  ShowEnemy();
  // Show doesn't touch alpha, yet the search fades the name out and SearchPracticeOpponent fades
  // the portrait. Without these two lines a match that ended early could leave either invisible.
  enemyFace.name->SetAlpha(1);
  enemyFace.heroHolder->SetAlpha(1);
  // It would puff again when its door is switched on.
  for (const DoorFace* face : {&playerFace, &enemyFace}) face->smoke->SetActive(false);
}

// Call this before the animations below: it sets the level, the colours and the bar to the state
// before the match, which is where GrantXpAnim starts counting.
void EnemyPrebattleScript::PostbattleSetup(int startingPlayerXP, bool playerLoss, bool enemyLoss,
                                           bool showXpBar) {
  ClearPrebattle();
  playerFace.ShowResult(playerLoss);
  enemyFace.ShowResult(enemyLoss);

  const VarsGlobal& vars = manager->globalVars;
  const int level = vars.GetHeroLevel(startingPlayerXP);
  xpHolder->SetActive(showXpBar);
  levelText->SetText(std::to_string(level));
  for (Sprite* part : {levelBar->barSprite, levelBubble})
    part->SetTint(vars.GetLevelColor(level, 1));
  levelBar->HideBarUps();
  levelBar->SetBarPercentage(vars.GetProgressInLevel(startingPlayerXP));
}

Routine EnemyPrebattleScript::ShowVictoryAnim(bool playerLoss) {
  const float step = manager->globalVars.introStageStepTime;
  if (playerLoss) {
    co_await Seconds(step / 2);
    manager->PlaySound(BattleSounds::FoundOpponent);
    co_await Stamp(playerDefeatOverlay, playerFace);
    co_return;
  }

  // On a win the effect, the glory and the punch run side by side. The routine waits for one step
  // only, while the punch is given two, so it is still playing when the caller continues.
  SpawnOnDoor(manager->battleAnims.victoryPostBattleAnim, playerFace.victory, playerPrebattle);
  FadeIn(playerGlory, step);
  playerFace.heroHolder->PunchScale(Vec2(0.12f), 2 * step, 2);
  co_await Seconds(step);
}

void EnemyPrebattleScript::ShowContinueHint() { FadeIn(continueHint, pendulumFadeTime); }

void EnemyPrebattleScript::ShowRatingChange(const OnlineRankedMatchResult& result, bool playerWon) {
  const PlayerDataManager& playerData = *manager->playerData;
  // A negative opponent rating is shown as 0, and the rank picture is looked up with that same
  // clamped number.
  const int opponentRating = std::max(result.NewOpponentRating, 0);
  enemyFace.rank->SetupRankDisplay(std::to_string(opponentRating),
                                   playerData.GetRankSprite(opponentRating));
  enemyFace.rank->SetActive(true);

  playerFace.rank->SetActive(true);
  // The transition is started and not awaited, so this method returns while the rank is still
  // changing.
  Start(playerFace.rank->TransitionToRank(std::to_string(result.NewRating),
                                          playerData.GetRankSprite(result.NewRating)));
  // A change of 12 reads "+12", one of -8 reads "-8", and no change is a plain dash, which takes
  // the same tint as a loss.
  playerPreBattleRatingDif->SetText(
      result.EarnedRating == 0 ? "-" : fmt::format("{:+}", result.EarnedRating));
  playerPreBattleRatingDif->SetTint(result.EarnedRating > 0 ? theme::kGood : theme::kBad);
  // A winner's gems stand in the same place.
  tipCantLoseRank->SetActive(!playerWon && result.EarnedRating == 0 &&
                             playerData.GetCurrentTier() > kBronzeTier);

  playerPreBattleGemsRewardValue->SetText(fmt::format("+{}", result.Reward));
  playerPreBattleGemsRewardValue->Parent()->SetActive(playerWon);
}

// A boost's half is shown as a fill of its own.
Routine EnemyPrebattleScript::GrantXpAnim(int startingPlayerXP, int xpEarned, bool xpBoost) {
  // The earned amount already includes the boost. With 100 boosted points the first fill adds 50
  // and the second, starting 50 higher, adds the other 50.
  const int base = xpBoost ? xpEarned / 2 : xpEarned;
  xpBoostIcon->SetActive(xpBoost);
  co_await Seconds(0.4f);
  co_await IncreaseBar(startingPlayerXP, base, false);
  if (!xpBoost) co_return;

  co_await Seconds(0.8f);
  co_await IncreaseBar(startingPlayerXP + base, base, true);
}

Routine EnemyPrebattleScript::IncreaseBar(int startingPlayerXP, int xpEarned, bool secondBar) {
  const VarsGlobal& vars = manager->globalVars;
  const int finalXP = startingPlayerXP + xpEarned;

  // Each round fills the bar within one level. Say levels begin at 100 and 200, and 70 points are
  // added to 80: the first round fills to the end and moves xp to 100, the second fills to the
  // place of 150 and stops. Landing exactly on 100 ends the loop with an empty bar, and at the
  // highest level nothing is filled.
  for (int xp = startingPlayerXP; xp < finalXP && vars.GetHeroLevel(xp) < vars.maxHeroLevel;) {
    const int nextLevelXP = xp + vars.GetXPMissingToNextLevel(xp);
    const bool levelsUp = finalXP >= nextLevelXP;
    levelBar->AnimBarUp(vars.GetProgressInLevel(xp),
                        levelsUp ? 1 : vars.GetProgressInLevel(finalXP), timeToGrantXP, secondBar);
    if (!levelsUp) break;

    // The fill takes timeToGrantXP, so waiting a fifth longer lets it finish before the bar is
    // emptied for the next level.
    co_await Seconds(1.2f * timeToGrantXP);
    xp = nextLevelXP;
    levelBar->SetBarPercentage(0);
    levelBar->HideBarUps();
    SpawnOnDoor(manager->battleAnims.levelUpAnim, levelBubble, playerPrebattle);
    manager->PlaySound(BattleSounds::LevelUp);
    co_await Seconds(1);
    levelText->SetText(std::to_string(vars.GetHeroLevel(xp)));
    levelText->Parent()->PunchScale(Vec2(0.4f), 0.4f, 2);
  }
}

}  // namespace sb

// The doors after the match: the result, the rating and the experience.
#include "battle/battle_manager.h"
#include "battle/overlay/enemy_prebattle_script.h"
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

}  // namespace

void EnemyPrebattleScript::PostbattleSetup(int startingPlayerXP, bool playerLoss, bool enemyLoss,
                                           bool showXpBar) {
  // A forfeit may have cut the opening short.
  StopAllRoutines();
  HideFlares();
  for (Node* leftover :
       {exitPrebattleButton->node, practiceItems, rankedItems, enemyFace.rank->node})
    leftover->SetActive(false);
  ShowEnemy();
  enemyFace.name->SetAlpha(1);
  enemyFace.heroHolder->SetAlpha(1);

  playerFace.victory->SetActive(!playerLoss);
  playerFace.defeat->SetActive(playerLoss);
  enemyFace.victory->SetActive(!enemyLoss);
  enemyFace.defeat->SetActive(enemyLoss);

  const VarsGlobal& vars = manager->globalVars;
  xpHolder->SetActive(showXpBar);
  levelText->SetText(std::to_string(vars.GetHeroLevel(startingPlayerXP)));
  levelBar->HideBarUps();
  levelBar->SetBarPercentage(vars.GetProgressInLevel(startingPlayerXP));
}

Routine EnemyPrebattleScript::ShowVictoryAnim(bool playerLoss) {
  const float step = manager->globalVars.introStageStepTime;
  if (playerLoss) {
    co_await Seconds(step / 2);
    co_await Stamp(playerDefeatOverlay);
  } else {
    SpawnEffect(manager->battleAnims.victoryPostBattleAnim, playerFace.victory->WorldPosition(),
                playerPrebattle);
    co_await Seconds(step);
  }
}

void EnemyPrebattleScript::ShowRatingChange(const OnlineRankedMatchResult& result, bool playerWon) {
  const PlayerDataManager& playerData = *manager->playerData;
  const int opponentRating = std::max(result.NewOpponentRating, 0);
  enemyFace.rank->SetupRankDisplay(std::to_string(opponentRating),
                                   playerData.GetRankSprite(opponentRating));
  enemyFace.rank->SetActive(true);

  playerFace.rank->SetActive(true);
  Start(playerFace.rank->TransitionToRank(std::to_string(result.NewRating),
                                          playerData.GetRankSprite(result.NewRating)));
  playerPreBattleRatingDif->SetText(
      result.EarnedRating == 0 ? "-" : fmt::format("{:+}", result.EarnedRating));
  playerPreBattleRatingDif->SetTint(result.EarnedRating > 0 ? theme::kGood : theme::kBad);
  tipCantLoseRank->SetActive(result.EarnedRating == 0 && playerData.GetCurrentTier() > kBronzeTier);

  playerPreBattleGemsRewardValue->SetText(fmt::format("+{}", result.Reward));
  playerPreBattleGemsRewardValue->Parent()->SetActive(playerWon);
}

// A boost's half is shown as a fill of its own.
Routine EnemyPrebattleScript::GrantXpAnim(int startingPlayerXP, int xpEarned, bool xpBoost) {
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

  for (int xp = startingPlayerXP; xp < finalXP && vars.GetHeroLevel(xp) < vars.maxHeroLevel;) {
    const int nextLevelXP = xp + vars.GetXPMissingToNextLevel(xp);
    const bool levelsUp = finalXP >= nextLevelXP;
    levelBar->AnimBarUp(vars.GetProgressInLevel(xp),
                        levelsUp ? 1 : vars.GetProgressInLevel(finalXP), timeToGrantXP, secondBar);
    if (!levelsUp) break;

    co_await Seconds(1.2f * timeToGrantXP);
    xp = nextLevelXP;
    levelBar->SetBarPercentage(0);
    levelBar->HideBarUps();
    SpawnEffect(manager->battleAnims.levelUpAnim, levelBubble->WorldPosition(), playerPrebattle);
    manager->PlaySound(BattleSounds::LevelUp);
    co_await Seconds(1);
    levelText->SetText(std::to_string(vars.GetHeroLevel(xp)));
  }
}

}  // namespace sb

// How a tutorial stage begins, and what follows its end.
#include "battle/battle_manager.h"
#include "battle/flow/battle_opening.h"
#include "battle/hud/battle_chat.h"
#include "battle/hud/battle_hud.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/card/card_script.h"
#include "cards/settings/game_static_data.h"
#include "cards/settings/vars_global.h"
#include "engine/scene/stage.h"
#include "menu/scene/shade.h"
#include "menu/tips/varoriz_tip_script.h"
#include "menu/tutorial/tutorial_lesson.h"
#include "menu/tutorial/tutorial_stage.h"
#include "menu/widgets/widgets.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

// With an aspectAdjustNorm of 0.5 the lesson is set up with a shift of 0.85.
constexpr float kEdgeShift = 1.7f;  // Times aspectAdjustNorm.

}  // namespace

// Hides both warlords, then hands over to one of two sequences. Either one lands them again
// through LandWarlord and ends by starting the coin flip.
void BattleTutorial::TutorialSetup() {
  BuildTutorialGuides(Stage::SceneRoot(), this);
  manager->hud->shade->SwitchBlack();
  manager->hud->shade->SwitchShade(false, true);
  for (const bool side : {true, false}) {
    CardScript* warlord = manager->GetHero(side);
    warlord->SetActive(false);
    // This is not awaited, so the setup goes on while the dissolve runs.
    warlord->Start(warlord->DissolveWholeCard(0.1f, true));
  }
  manager->hud->chatButton->SetActive(CanDisplayChatInTutorial());

  const bool isFirstStage = manager->playerData->tutorialStageIndex == 0;
  Start(isFirstStage ? TutorialFirstTipsSequence() : TutorialNormalSequence());
}

Routine BattleTutorial::TutorialFirstTipsSequence() {
  const TutorialTipLibrary& tips = TutorialTipLibrary::Get();
  co_await Seconds(0.3f);
  // The opponent lands without its stats, because its health and attack are explained one at a
  // time below. The player's warlord follows after the tips with its stats shown.
  co_await LandWarlord(false, false, 0.1f);
  co_await ExplainFigure(true, tips.healthIconTip);
  co_await Seconds(0.1f);
  co_await ExplainFigure(false, tips.attackIconTip);
  co_await Seconds(0.3f);
  co_await varorizTip->ShowTip(tips.defeatEnemyTip);
  co_await Seconds(0.1f);

  co_await LandWarlord(true, true, 0.1f);
  co_await IntroduceOpponent(1);
  // The flip runs as a routine of the opening, so this sequence ends here without waiting for it.
  manager->opening->Start(manager->opening->FlipCoinPhase());
}

Routine BattleTutorial::TutorialNormalSequence() {
  co_await Seconds(0.3f);
  co_await LandWarlord(false, true, 0.2f);
  co_await LandWarlord(true, true, 0.2f);
  co_await IntroduceOpponent(1.5f);

  manager->ActivateWarlordAbilities(false);
  // The same flag makes GetWarlordActiveAbility return 0 instead of -1, so the icon and the
  // ability go together.
  if (StageSays(&TutorialStage::showWarlordAbility)) {
    for (const bool side : {true, false}) manager->GetHero(side)->DisplayWarlordAbilityIcon();
  }
  manager->opening->Start(manager->opening->FlipCoinPhase());
}

Routine BattleTutorial::LandWarlord(bool isPlayer, bool showStats, float pause) {
  CardScript* warlord = manager->GetHero(isPlayer);
  // TutorialSetup left the warlord inactive. The pause is counted from the end of the landing.
  warlord->SetActive(true);
  co_await warlord->HeroLandIntoField(showStats);
  co_await Seconds(pause);
}

// The figure is that of the opponent's warlord. Each step is awaited, so two explanations in a row
// do not overlap.
Routine BattleTutorial::ExplainFigure(bool isHealth, TutorialTip tip) {
  co_await manager->GetHero(false)->TutorialIconAnim(isHealth);
  co_await Seconds(0.1f);
  co_await smallTutorialTip->ShowTip(tip);
}

Routine BattleTutorial::IntroduceOpponent(float timeToRead) {
  manager->chat->DisplayChatMessage(BattleChat::kIntroLine, false, true);
  // This wait lies between the opponent's line and the side bars, which have introStageStepTime of
  // their own before the caller goes on.
  co_await Seconds(timeToRead);
  manager->hud->SlideInSideBars();
  co_await Seconds(manager->globalVars.introStageStepTime);
}

// The won stage has been counted already.
Routine BattleTutorial::ShowLesson() {
  // After the first stage the index stands at 1, and lesson 0 is asked for. The index must
  // therefore have been advanced before this call, or the lesson would be -1.
  manager->hud->shade->SwitchShade(true, true);
  return BuildTutorialLesson(Stage::SceneRoot())
      ->SetupLesson(manager, manager->playerData->tutorialStageIndex - 1,
                    kEdgeShift * GameStaticData::aspectAdjustNorm);
}

Routine BattleTutorial::RestartTutorialStage() {
  co_await varorizTip->ShowTip(TutorialTipLibrary::Get().buildingVarorizTip);
  co_await Seconds(0.2f);
  Stage::LoadScene("Battle");
}

void BattleTutorial::ClickPlayNextTutorial() {
  const PlayerDataManager& playerData = *manager->playerData;
  // With five stages, an index of 5 means that all are done, while 4 still loads the last battle.
  const bool allDone = playerData.tutorialStageIndex >= Count(playerData.tutorialStages);
  Stage::LoadScene(allDone ? "PostTutorial" : "Battle");
}

void BattleTutorial::ClickReplayTutorialStage() {
  // The index goes back before the scene loads, because the new battle picks its stage by it.
  manager->playerData->PreviousTutorialStage();
  Stage::LoadScene("Battle");
}

}  // namespace sb

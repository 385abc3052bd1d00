#include "battle/tutorial/battle_tutorial.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "menu/tips/varoriz_tip_script.h"
#include "menu/tutorial/tutorial_pointer.h"

namespace sb {
namespace {

constexpr float kSpeechLowered = -0.45f;

}  // namespace

void BuildTutorialGuides(Node* parent, BattleTutorial* tutorial) {
  tutorial->smallTutorialTip = BuildTutorialTip(parent, "SmallTutorialTip", {4, 1.4f});
  tutorial->tutorialTip = BuildTutorialTip(parent, "TutorialTip", {3.6f, 1.9f});
  tutorial->varorizTip = BuildVarorizTip(parent);
  // On the battlefield the speech stands lower, below the figures of the player's warlord.
  Node* speech = tutorial->varorizTip->textBg;
  speech->SetLocalPosition(speech->LocalPosition() + Vec2(0, kSpeechLowered));
  tutorial->tutorialPointer = BuildTutorialPointer(parent);

  // Under the hand, and under the settings, which can be opened while a tip is showing.
  for (Node* tip :
       {tutorial->smallTutorialTip->node, tutorial->tutorialTip->node, tutorial->varorizTip->node})
    tip->SetSortingLayer(SortingLayer::Interface);

  const auto goOn = [tutorial] { tutorial->FinishWaitingForTutorialTip(); };
  tutorial->tutorialTip->onTipGone = goOn;
  tutorial->varorizTip->onTipGone = goOn;
}

}  // namespace sb

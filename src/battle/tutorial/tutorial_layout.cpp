#include <algorithm>

#include "battle/battle_manager.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/board_geometry.h"
#include "board/card/card_script.h"
#include "board/player_hand.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "menu/kit/placement.h"
#include "menu/tips/varoriz_tip_script.h"
#include "menu/tutorial/tutorial_pointer.h"

namespace sb {
namespace {

constexpr float kSpeechLowered = -0.45f;

// The raised speech begins right of the mascot's head, with room for its tail, and keeps this much
// clear of what it stands between.
constexpr float kRaisedSpeechFrom = -3.3f;
constexpr float kRaisedSpeechGap = 0.08f;
// Below this there is no room for two lines, and the words stay beside the mascot.
constexpr float kLeastRaisedSpeech = 1.2f;
// Before the cards of the hand, which share its layer.
constexpr int kUnderTheHand = -1;

}  // namespace

std::optional<Rect> SpeechAboveTheHand(const BattleManager& manager) {
  float bottom = kit::View().Min().y, top = kit::View().Max().y;
  for (const CardScript* unit : manager.GetAllCardsInPlay()) {
    if (!unit->node->IsActiveInTree()) continue;
    if (!unit->isPlayer) {
      top = std::min(top, unit->DrawnArea().Min().y);
      continue;
    }
    for (const Sprite* figure : {unit->attackFrame, unit->healthFrame})
      if (figure->IsActiveInTree()) bottom = std::max(bottom, figure->WorldArea().Max().y);
  }
  for (const CardScript* card : manager.GetCardsInHandList(true, true, true, true, false))
    if (card->manaIcon->IsActiveInTree())
      bottom = std::max(bottom, card->manaIcon->WorldArea().Max().y);
  bottom += kRaisedSpeechGap;
  top -= kRaisedSpeechGap;
  if (top - bottom < kLeastRaisedSpeech) return std::nullopt;
  const float right = geometry::kSideBarsFrom - kRaisedSpeechGap;
  return Rect{{(kRaisedSpeechFrom + right) / 2, (bottom + top) / 2},
              {right - kRaisedSpeechFrom, top - bottom}};
}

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

// A line about a card in the hand leaves the hand in sight: its words stand above the hand, and the
// hand is drawn in front of the mascot and its dusk, which still lie over the field.
void BattleTutorial::LayMascotFor(MascotSpeech speech) {
  Node* mascot = varorizTip->node;
  const std::optional<Rect> raised =
      speech == MascotSpeech::AboveTheHand ? SpeechAboveTheHand(*manager) : std::nullopt;
  if (!raised) {
    if (!usualMascotOrder) return;
    mascot->SetObjectLayer(usualMascotOrder->objectLayer);
    mascot->SetSortingLayer(usualMascotOrder->sortingLayer);
    mascot->SetOrder(usualMascotOrder->order);
    usualMascotOrder.reset();
    return;
  }
  varorizTip->SpeakNextLineIn(*raised);
  if (!usualMascotOrder) usualMascotOrder = mascot->WorldOrder();
  mascot->SetObjectLayer(kDefaultLayer);
  mascot->SetSortingLayer(SortingLayer::Hand);
  mascot->SetOrder(kUnderTheHand);
}

}  // namespace sb

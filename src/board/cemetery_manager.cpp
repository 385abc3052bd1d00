/*
 * Keeps the list of dead cards and a short log of moves, shown as a column of sliders. A new move
 * enters the log, pushing out the oldest if the column is full, and restarts the slide that
 * refills the sliders from the log. Pressing a slider starts a routine that enlarges its entry and
 * its neighbours until the pointer is released or PutAwayHeldEntry ends it early. The column must
 * have at least two sliders before the first move is logged, since the slide measures its step
 * between them.
 */
#include "board/cemetery_manager.h"

#include "battle/battle_manager.h"
#include "battle/input/card_inspector.h"
#include "board/card/card_script.h"
#include "board/cemetery_group.h"
#include "cards/art/card_sprites.h"
#include "cards/model/raw_card_script.h"
#include "engine/engine.h"
#include "menu/scene/shade.h"

namespace sb {
namespace {

constexpr std::string_view kSlideIn = "SlideIn";
constexpr float kDropFromAbove = 1.5f;  // Places above its own, where the newest entry appears.

}  // namespace

Handlers CemeteryManager::GetHandlers() { return {SB_HANDLER(ClickCemeterySlider)}; }

void CemeteryManager::AddCardToCemetery(CardScript* card) {
  cemeteryCardList.push_back(card);
  card->node->SetParent(node);
  // The size is taken after the card was added, so the first card gets 1, not 0.
  card->SetAsCemetery(GetCemeterySize());
}

void CemeteryManager::RemoveFromCemeteryList(CardScript* card) {
  if (std::erase(cemeteryCardList, card) == 0)
    Log::Error("{} cannot leave the graveyard: it is not there", card->cardName());
}

void CemeteryManager::AddNewActionToCemetery(const CemeteryAction& newAction) {
  // Making room before the push keeps the log from ever outgrowing the sliders.
  if (newCemeteryActionList.size() == cemeteryCardImages.size()) newCemeteryActionList.pop_front();
  newCemeteryActionList.push_back(newAction);
  // Two slides at once would fight over the same nodes, so the running one ends first.
  Stop(kSlideIn);
  Start(kSlideIn, SlideIn());
}

// Slider 0 is the newest entry, so the list is read from its end: with A, B, C logged in that
// order, 0 gives C and 2 gives A. Places without an entry give null, and DisplayWhileHeld relies
// on this for the neighbours beyond either end. The pointer is good only while the entry stays in
// the log.
const CemeteryAction* CemeteryManager::EntryOn(int sliderIndex) const {
  if (!HasIndex(newCemeteryActionList, sliderIndex)) return nullptr;
  return &newCemeteryActionList.rbegin()[sliderIndex];
}

void CemeteryManager::FillSlider(const CemeterySlider& slider, const CemeteryAction& action) {
  const CardSprites& sprites = manager->cardSprites;
  const Picture picture = action.actingCard->cemeterySprite;
  const bool isNewCard = action.actionType == CemeteryActionType::playCard;
  slider.cemeteryCardImage->SetPicture(picture ? picture : sprites.nonAvailableCemeteryCard);
  slider.cemeterySliderFrame->SetPicture(isNewCard ? sprites.cemeteryNewCardSliderFrame
                                                   : sprites.cemeteryActionSliderFrame);
  slider.cemeterySliderFrame->SetTint(sprites.GetCemeteryColor(action.actingCardIsPlayer));
  slider.node->SetActive(true);
}

// The column moves down a place; then each slider takes the entry of its place, and the newest
// comes down from above. A later entry starts it again, and the sliders are filled from the list,
// so the column agrees with the list however fast the moves follow each other.
Routine CemeteryManager::SlideIn() {
  // With homes at 4 and 3 the step is 1: the top slider moves to 3, and the newest entry later
  // starts from 4 + 1.5 = 5.5.
  const float yMovement = cemeteryCardImages[0].homeY - cemeteryCardImages[1].homeY;
  Tween lastMove;
  for (const CemeterySlider& slider : cemeteryCardImages) {
    slider.node->KillTweens();
    // The target is counted from homeY, not from the present position, so a slide cut short does
    // not add its distance to the next one.
    lastMove = slider.node->MoveLocalYTo(slider.homeY - yMovement, moveTime).Ease(Ease::OutCirc);
  }
  // The moves start together and last equally long, so waiting for the last one covers them all.
  co_await lastMove;

  // No move that is left may carry a slider off its place once it is put there.
  for (int i = 1; i < Count(cemeteryCardImages); ++i) {
    const CemeterySlider& slider = cemeteryCardImages[i];
    slider.node->KillTweens();
    slider.node->SetLocalPosition({0, slider.homeY});
    // While the log is still short, the sliders without an entry are left as they are.
    if (const CemeteryAction* entry = EntryOn(i)) FillSlider(slider, *entry);
  }
  const CemeterySlider& newest = cemeteryCardImages[0];
  newest.node->KillTweens();
  newest.node->SetLocalPosition({0, newest.homeY + kDropFromAbove * yMovement});
  // There is an entry here because the slide is started only after one has been added.
  FillSlider(newest, *EntryOn(0));
  newest.node->MoveLocalYTo(newest.homeY, moveTime).Ease(Ease::OutCubic);
}

void CemeteryManager::ClickCemeterySlider(int sliderIndex) {
  if (manager->inspector->CanShowCemetery() && EntryOn(sliderIndex))
    holding = Start(DisplayWhileHeld(sliderIndex));
}

void CemeteryManager::PutAwayHeldEntry() {
  if (heldSlider < 0) return;
  // Stopping the routine skips the release at its end, so the release is done here by hand.
  holding.Stop();
  ReleaseCemeterySlider(heldSlider);
}

Routine CemeteryManager::DisplayWhileHeld(int sliderIndex) {
  const CemeterySlider& slider = cemeteryCardImages[sliderIndex];
  heldSlider = sliderIndex;
  cemeteryShade->SwitchShade(true, false);
  slider.node->SetObjectLayer(kAboveShadeLayer);
  // Uses the slider's home height, since the slider itself may be in the middle of a slide.
  cemeteryGroup->SetWorldPosition(
      {cemeteryGroup->WorldPosition().x, node->WorldPosition().y + slider.homeY});

  // The enlarged cards are built once, at the press; a move logged during the hold changes the
  // column but not them.
  centralCemetery->DisplayAction(*EntryOn(sliderIndex));
  if (const CemeteryAction* newer = EntryOn(sliderIndex - 1)) upperCemetery->DisplayAction(*newer);
  if (const CemeteryAction* older = EntryOn(sliderIndex + 1)) lowerCemetery->DisplayAction(*older);

  while (Input::PointerHeld()) co_await NextFrame();
  ReleaseCemeterySlider(sliderIndex);
}

void CemeteryManager::ReleaseCemeterySlider(int sliderIndex) {
  // Marks that nothing is held, so a later PutAwayHeldEntry returns at once.
  heldSlider = -1;
  for (CemeteryGroup* group : {upperCemetery, centralCemetery, lowerCemetery})
    group->ClearActions();
  cemeteryCardImages[sliderIndex].node->SetObjectLayer(kDefaultLayer);
  cemeteryShade->SwitchShade(false, false);
}

}  // namespace sb

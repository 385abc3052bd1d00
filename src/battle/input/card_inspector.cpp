/*
 * Opens and closes the displays by which a player studies cards, units and decks. The enlarged
 * card and the skill panel are independent: one follows DisplayCard, the other the unit in
 * cardSelected, which the gesture code reads as well. A selected unit's untargeted ability is
 * queued here, and the waiting flag then keeps the selection from changing through
 * DisplayActiveAbility. This class raises that flag but does not lower it. Forget must run for a
 * card that leaves, so that neither display keeps pointing at it.
 */
#include "battle/input/card_inspector.h"

#include "battle/battle_action.h"
#include "battle/battle_manager.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/card/card_script.h"
#include "board/deck_manager.h"
#include "board/displays/active_skill_display.h"
#include "board/displays/battle_card_display.h"
#include "board/displays/trait_definition_display.h"
#include "board/player_hand.h"
#include "cards/rules/active_ability.h"
#include "cards/settings/vars_device.h"
#include "cards/settings/vars_global.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/localization.h"

namespace sb {
namespace {

// From the middle of the enlarged card.
constexpr Vec2 kDescriptionOffset{0, -1};

bool IsPointerOverADeck() {
  // Only the topmost collider counts, so a deck that is covered at this spot is not found.
  const Collider* hit = Collider::TopmostAt(Input::PointerPosition());
  return hit && hit->node->Get<DeckManager>();
}

}  // namespace

void CardInspector::DisplayCard(CardScript* card, bool displayY) {
  BattleTutorial& tutorial = *manager->tutorial;
  if (!manager->IsDuringBattle(false) || !tutorial.CanDisplayLargeCardInTutorial()) return;
  // Asking again for the card already enlarged ends here, so its display is not rebuilt. Another
  // card passes the test and replaces the first.
  if (cardToDisplay->IsActive() == displayY && cardToDisplay->IsCardDisplayed(card)) return;

  if (displayY) {
    ShowEnlargedCard(card);
    if (tutorial.IsWaitingToClickCard(card)) tutorial.StopPointer();
  } else {
    HideEnlargedCard();
    // The tutorial counts the click when the card is closed again; opening it only takes the
    // tutorial's pointer away.
    tutorial.OnCardClicked(card);
  }
}

void CardInspector::ShowEnlargedCard(CardScript* card) {
  const VarsDevice& device = manager->DeviceVariables();
  const bool isWarlord = card->cardType() == CardTypeOptions::hero;
  cardToDisplay->SetActive(true);
  cardToDisplay->SetCard(card, isWarlord ? manager->GetWarlordActiveAbility(card->isPlayer) : 0);
  cardToDisplay->PositionDisplayCard(device.displayCardMinX, device.displayCardXOffset);
  cardToDisplay->DisplayCardEffects(card);

  // Read after PositionDisplayCard, since the boxes are placed relative to where the enlarged card
  // stands.
  const Vec2 view = cardToDisplay->node->WorldPosition();
  // The boxes go on the side away from the card itself. With the card at x 2, the view at -1 and
  // an offset of 3, they land at -4. Equal positions put them on the right.
  const float awayFromCard = view.x < card->node->WorldPosition().x ? -1 : 1;
  cardToDisplayAbilities->SetActive(true);
  cardToDisplayAbilities->node->SetWorldPosition(
      view + Vec2(awayFromCard * device.displayAbilitiesXOffset, device.displayAbilitiesYOffset));
  cardToDisplayAbilities->DisplayCardAbilities(card, view + kDescriptionOffset,
                                               manager->tutorial->ShowTutorialCardDescTip());
}

void CardInspector::HideEnlargedCard() {
  cardToDisplay->SetActive(false);
  cardToDisplayAbilities->SetActive(false);
}

void CardInspector::Forget(const CardScript* card) {
  // The two displays are checked separately, as a card can be enlarged without being the selected
  // one.
  if (cardToDisplay->IsActive() && cardToDisplay->IsCardDisplayed(card)) HideEnlargedCard();
  if (card != cardSelected) return;
  // Before the selection is cleared, because HideActiveAbility still has to tell the selected card
  // to stop displaying.
  HideActiveAbility();
  cardSelected = nullptr;
}

void CardInspector::DisplayActiveAbility(CardScript* card) {
  if (!manager->IsDuringBattle(false) || waitingToResolveActiveAbilityFlag) return;
  // While the tutorial waits for the selected unit's ability, no other unit can take its place.
  if (cardSelected && cardSelected != card &&
      manager->tutorial->IsWaitingToUseAbility(cardSelected))
    return;

  if (cardSelected && cardSelected != card) cardSelected->StopDisplayingActiveAbility();
  cardSelected = card;
  // A unit without an ability still becomes the selected one; it merely closes the panel of the
  // unit before it.
  if (!card->hasActiveAbility) return HideActiveAbility();

  card->DisplayingActiveAbility();
  ActiveSkillDisplay& panel = *manager->activeSkillDesc;
  panel.SetupActiveSkill(card);
  panel.SetActive(true);
  panel.FadeIn();
  manager->tutorial->OnCardClicked(card);
}

void CardInspector::HideActiveAbility() {
  // The selection outlives the panel: cardSelected stays set after hiding, until another card
  // replaces it or Forget clears it.
  manager->activeSkillDesc->FadeOut();
  if (cardSelected) cardSelected->StopDisplayingActiveAbility();
}

bool CardInspector::TryUsingActiveAbility() {
  if (!cardSelected || !manager->IsPlayedByPointer(true)) return false;
  if (!manager->CanUseActiveAbility(cardSelected, true, true)) return false;
  // A targeted ability needs a drag, which StartTargetedActiveAbility begins. Here it only earns a
  // tip and counts as not used.
  if (cardSelected->GetActiveAbility()->targeted) {
    manager->ShowTip(Translate("Battle/Tips/DragToTarget"));
    return false;
  }

  manager->AddAutoActionToQueue({.actionType = BattleActionType::playActiveAbility,
                                 .isPlayer = true,
                                 .actingCard = cardSelected},
                                manager->globalVars.playerActionPriority);
  manager->activeSkillDesc->DisableUsableLight();
  cardSelected->SetupActiveAbility();
  // While this is up, StepIdle leaves the panel open and DisplayActiveAbility turns other cards
  // away.
  waitingToResolveActiveAbilityFlag = true;
  return true;
}

void CardInspector::ShowEnemyHandSize() {
  if (IsIdleInBattle()) manager->enemyHand->ShowEnemyHandSize();
}

void CardInspector::ShowDeckSize(bool isPlayerY) {
  if (!IsIdleInBattle()) return;
  manager->GetDeckManager(isPlayerY)->DisplayDeckSize(Count(manager->GetDeck(isPlayerY)));
  showingDeckSize = true;
}

void CardInspector::StopShowDeckSize() {
  // Both decks are told to stop, because the flag does not record which one was showing its size.
  manager->playerDeck->StopDisplayDeckSize();
  manager->enemyDeck->StopDisplayDeckSize();
  showingDeckSize = false;
}

void CardInspector::HideSizes() {
  if (manager->enemyHand->IsShowingHandSize()) manager->enemyHand->StopShowingHandSize();
  // The deck size stays while the pointer rests on either deck. The flag keeps the pointer lookup
  // and the two stop calls from being repeated on idle frames.
  if (showingDeckSize && !IsPointerOverADeck()) StopShowDeckSize();
}

bool CardInspector::CanShowCemetery() const {
  return IsIdleInBattle() && manager->tutorial->CanDisplayCemeteryInTutorial();
}

bool CardInspector::IsIdleInBattle() const {
  return manager->duringBattleFlag && manager->GetUIState() == UIstateOptions::normalBattle;
}

}  // namespace sb

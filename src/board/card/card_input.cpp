// What the pointer does to a card. The card begins a gesture and the PointerGesture follows it.
// Nothing here runs for a card that the pointer is not on.
#include "battle/battle_manager.h"
#include "battle/input/card_inspector.h"
#include "battle/input/pointer_gesture.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/card/card_script.h"
#include "board/displays/active_skill_display.h"
#include "board/displays/trait_definition_display.h"
#include "board/player_hand.h"
#include "cards/art/battle_sounds.h"
#include "cards/settings/game_static_data.h"
#include "cards/settings/vars_device.h"
#include "cards/settings/vars_global.h"
#include "device/device.h"
#include "engine/draw/text.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/scene/game_time.h"

namespace sb {
namespace {

using enum CardStateOptions;

constexpr float kLongPressSeconds = 0.3f;
constexpr float kDragDistanceSquared = 0.2f;
constexpr std::string_view kHandDrag = "HandDrag";

bool IsMobile() { return Device::Current().IsMobilePlatform(); }

bool PointerHasMovedFrom(Vec2 start) {
  const Vec2 way = Input::PointerPosition() - start;
  return glm::dot(way, way) > kDragDistanceSquared;
}

}  // namespace

// A card that is dealt, or slides along the fan, under a pointer at rest is not being looked at: it
// would rise over what the player is looking at, and stay there until the pointer leaves it. So is
// a card that the pointer came on while it could not rise, as on the way to the opening's Ready.
void CardScript::OnPointerEnter() { pointerCameOnFlag = Input::PointerMoved(); }

void CardScript::OnPointerOver() {
  if (!manager->gesture->CanDisplayHandCard(this)) {
    pointerCameOnFlag = false;
    return;
  }
  pointerCameOnFlag = pointerCameOnFlag || Input::PointerMoved();
  if (pointerCameOnFlag && !mouseDownLock && !IsMobile()) ShowCardInHand();
}

void CardScript::OnPointerLeave() {
  mouseDownLock = inPlayClickFlag = pointerCameOnFlag = false;
  if (cardState != inHandShowing) return;
  // A quick flick is off the card within one frame, and is a drag all the same. A press in this
  // very frame, though, fell on something else.
  if (Input::PointerPressed() || !TryStartHandDrag(lastClickPos)) StopShowingCardInHand();
}

void CardScript::OnPointerPress() {
  lastClickPos = Input::PointerPosition();
  if (!mouseDownLock && IsMobile() && manager->gesture->CanDisplayHandCard(this)) ShowCardInHand();
  if (!isPlayer && cardState == inHand) manager->inspector->ShowEnemyHandSize();
  if (cardState == inPlay) {
    inPlayClickFlag = selectedFlag = true;
    UpdateUnitLight();
    Start(WatchForLongPress());
  }
  if (isPlayer && manager->GetUIState() == UIstateOptions::mulligan) ToggleMulligan();
}

void CardScript::OnPointerDrag() {
  if (!PointerHasMovedFrom(lastClickPos) || !CanAttackNow() || !MayStartAttack()) return;
  // As with the click that attacks: the attack spends the unit, so its skill can no longer be used.
  if (manager->activeSkillDesc->IsShowing(this)) manager->inspector->HideActiveAbility();
  SetupAttack(false);
}

void CardScript::OnPointerReleaseOver() {
  const bool isDesktop = !IsMobile();
  if (isDesktop && manager->gesture->IsCardJustTargeted(this)) return;

  // With a mouse, a unit's first click opens its ability and the next one attacks.
  const bool opensAbility = hasActiveAbility && !displayingAbilityFlag;
  if (isDesktop && !opensAbility && MayStartAttack()) {
    manager->inspector->HideActiveAbility();
    SetupAttack(true);
  } else if (hasActiveAbility && isPlayer && IsInPlay() && manager->IsDuringBattle(false)) {
    manager->inspector->DisplayActiveAbility(this);
  } else if (isDesktop && cardState == inHandShowing && manager->gesture->CanMoveHandCard(this)) {
    StartMovingFromHand(Input::PointerPosition(), true);
  }
}

void CardScript::OnPointerRelease() {
  mouseDownLock = inPlayClickFlag = selectedFlag = false;
  UpdateUnitLight();
}

bool CardScript::MayStartAttack() const {
  return cardState == inPlay && manager->IsPlayedByPointer(isPlayer) &&
         manager->CanAttackCard(this, true);
}

void CardScript::ToggleMulligan() {
  if (cardState != inMulliganSelected && cardState != inMulliganDiscarded) return;
  SetStateAsMulligan(cardState == inMulliganSelected);
  mulliganIcon->SetActive(cardState == inMulliganDiscarded);
  manager->PlaySound(BattleSounds::SelectCard);
}

Routine CardScript::WatchForLongPress() {
  const double inPlayClickTime = Time::Now();
  bool displayingCardFlag = false;
  while (inPlayClickFlag) {
    displayingCardFlag = Time::Now() - inPlayClickTime > kLongPressSeconds;
    if (displayingCardFlag) manager->inspector->DisplayCard(this, true);
    co_await NextFrame();
  }
  if (displayingCardFlag) manager->inspector->DisplayCard(this, false);
}

void CardScript::ShowCardInHand() {
  mouseDownLock = true;
  manager->gesture->DisplayCardInHand(this);
  cardState = inHandShowing;
  manager->PlaySound(BattleSounds::SelectCard);

  originalPosInHand = node->WorldPosition();
  originalRotInHand = node->Rotation();
  const float y = AreaShownInHand().centre.y;
  const float scale = manager->DeviceVariables().cardInHandShownScale;
  node->SetWorldPosition({originalPosInHand.x, y});
  node->SetRotation(0);
  node->SetScale(scale);
  SetSortingLayer(SortingLayer::GameFX);

  // It reaches down to where the card lay, or the card would rise from under the pointer, drop
  // back and rise again.
  SetColliderNotInHand();
  const float lift = std::max(0.0f, y - originalPosInHand.y) / scale;
  cardCollider->size.y += lift;
  cardCollider->offset.y -= lift / 2;

  ShowKeywordBoxes();
  Stop(kHandDrag);
  Start(kHandDrag, WatchForHandDrag());
}

Rect CardScript::AreaShownInHand() const {
  const float x = cardState == inHandShowing ? originalPosInHand.x : node->WorldPosition().x;
  const float y = manager->GetPlayerHand(isPlayer)->node->WorldPosition().y +
                  Vars().cardInHandShownHeight +
                  Vars().cardInHandShownExtraHeightAdj * GameStaticData::aspectAdjustNorm;
  return {{x, y}, kCardSize * manager->DeviceVariables().cardInHandShownScale};
}

// Put back by the fan or the rules rather than left by the pointer, the card may rise again, once
// the pointer moves on it.
void CardScript::StopShowingCardInHand() {
  if (cardState != inHandShowing) return;
  mouseDownLock = false;
  cardState = inHand;
  node->SetWorldPosition(originalPosInHand);
  node->SetRotation(originalRotInHand);
  node->SetScale(Vars().inHandCardScale * manager->GetUnitSizeRatio(isPlayer));
  SetSortingLayer(SortingLayer::Hand);
  SetColliderInHand(lastCardsInHandCount);
  HideKeywordBoxes();
}

void CardScript::ShowKeywordBoxes() {
  const VarsDevice& device = manager->DeviceVariables();
  const Vec2 place = node->WorldPosition();
  const float towardsCentre = place.x < 0 ? 1 : -1;
  TraitDefinitionDisplay* boxes = manager->inspector->cardToDisplayAbilities;
  boxes->node->SetWorldPosition(
      place + Vec2(device.displayAbilitiesXOffset * towardsCentre, device.displayAbilitiesYOffset));
  boxes->SetActive(true);
  boxes->DisplayCardAbilities(this, descText->WorldPosition(),
                              manager->tutorial->ShowTutorialCardDescTip());
}

void CardScript::HideKeywordBoxes() {
  manager->inspector->cardToDisplayAbilities->SetActive(false);
}

Routine CardScript::WatchForHandDrag() {
  do {
    co_await NextFrame();
  } while (cardState == inHandShowing && !TryStartHandDrag(Input::PointerPosition()));
}

bool CardScript::TryStartHandDrag(Vec2 from) {
  const Vec2 pointer = Input::PointerPosition();
  const bool farEnough = IsMobile() ? pointer.y >= manager->DeviceVariables().minYtoMove
                                    : PointerHasMovedFrom(lastClickPos);
  if (!farEnough || !Input::PointerHeld() || !manager->gesture->CanMoveHandCard(this)) return false;
  StartMovingFromHand(from, false);
  return true;
}

void CardScript::StartMovingFromHand(Vec2 clickPos, bool clickBasedTargeting) {
  cardState = inHandMoving;
  manager->PlaySound(BattleSounds::MoveCardIntoBattle);
  manager->gesture->StartMovingCardInHand(this, clickPos, clickBasedTargeting);
  node->ScaleTo(Vars().cardInHandMovingScale, Vars().timeToScaleIntoMoving);
  HideKeywordBoxes();
}

}  // namespace sb

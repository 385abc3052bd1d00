/*
 * Slides the skill panel in and out and turns presses and drags on it into uses of the ability.
 * SetupActiveSkill must name the card before the pointer can do anything, since the checks read
 * parentCard. Input counts only while beingDisplayedFlag is set, which FadeIn does at once and
 * FadeOut undoes before the panel has left. A targeted ability starts by a drag or, on desktop, by
 * a click, and other uses go through the inspector.
 */
#include "board/displays/active_skill_display.h"

#include "battle/battle_manager.h"
#include "battle/input/card_inspector.h"
#include "battle/input/pointer_gesture.h"
#include "board/card/card_script.h"
#include "cards/art/battle_sounds.h"
#include "cards/faces/power_to_display.h"
#include "cards/model/raw_card_script.h"
#include "device/device.h"
#include "engine/engine.h"

namespace sb {
namespace {

// Compared with a squared length, so a drag counts from about 0.45 units.
constexpr float kDragDistanceSquared = 0.2f;
constexpr float kLightUpTime = 0.4f;
constexpr float kLightOutTime = 0.3f;

}  // namespace

void ActiveSkillDisplay::InitialSetup() {
  // Read before the node moves, because HiddenPos is worked out from it.
  startPos = node->WorldPosition();
  node->SetWorldPosition(HiddenPos());
  HideActingLight();
  pressingLight->SetActive(false);
  SetActive(false);
}

void ActiveSkillDisplay::SetupActiveSkill(CardScript* card) {
  parentCard = card;
  panel->SetupActiveAbility(card->rawCardData, card->activeAbilityChosen, &manager->cardSprites);
  panel->costText->SetText(std::to_string(card->activeAbilityCost));
  // An ability without a name of its own goes by the card's name.
  if (panel->nameText->GetText().empty()) panel->nameText->SetText(card->cardName());
  bgLight->SetActive(manager->CanUseActiveAbility(card, true, false));
  HideActingLight();
}

void ActiveSkillDisplay::FadeIn() {
  beingDisplayedFlag = true;
  HideActingLight();
  SetActive(true);
  // Stops a close that is still under way, which would keep moving and fading the panel against
  // this.
  node->KillTweens();
  node->SetAlpha(0);
  node->SetWorldPosition(HiddenPos());
  node->MoveTo(startPos, fadeTime).Ease(Ease::OutCubic);
  node->FadeTo(1, fadeTime);
  manager->PlaySound(BattleSounds::AbilityBoxEnter);
}

void ActiveSkillDisplay::FadeOut() {
  // Makes a second call do nothing, so the sound and the slide are not repeated.
  if (!std::exchange(beingDisplayedFlag, false)) return;
  HideActingLight();
  pressingLight->SetActive(false);
  node->KillTweens();
  node->MoveTo(HiddenPos(), fadeTime).Ease(Ease::OutCubic).OnComplete(this, [this] {
    SetActive(false);
  });
  // With a fadeTime of 0.3 the panel is invisible after 0.15 seconds, but it is switched off only
  // when the slide ends.
  node->FadeTo(0, fadeTime / 2);
  manager->PlaySound(BattleSounds::AbilityBoxExit);
}

void ActiveSkillDisplay::FinishActing() { FadeActingLight(0, kLightOutTime); }

void ActiveSkillDisplay::DisableUsableLight() { bgLight->SetActive(false); }

bool ActiveSkillDisplay::IsTargeted() const {
  const ActiveAbility* ability = parentCard->GetActiveAbility();
  return ability && ability->targeted;
}

bool ActiveSkillDisplay::CanStartTargetedAbility() const {
  // The order matters: CanUseActiveAbility may tell the player of a refusal, so it is asked last,
  // and only for the player's own targeted ability that is not being aimed already.
  return parentCard->isPlayer && IsTargeted() &&
         manager->GetUIState() != UIstateOptions::targetedActiveAbility &&
         manager->CanUseActiveAbility(parentCard, true, true);
}

void ActiveSkillDisplay::OnPointerPress() {
  lastClickPos = Input::PointerPosition();
  dragged = false;
  if (!beingDisplayedFlag) return;
  pressingLight->SetActive(true);
  manager->PlaySound(BattleSounds::AbilityBoxClick);
}

void ActiveSkillDisplay::OnPointerLeave() { pressingLight->SetActive(false); }

void ActiveSkillDisplay::OnPointerDrag() {
  const Vec2 way = Input::PointerPosition() - lastClickPos;
  if (!beingDisplayedFlag || dragged || glm::dot(way, way) <= kDragDistanceSquared) return;
  // Set before the attempt and whatever its result, so one press makes at most one attempt by
  // drag.
  dragged = true;
  TryStartTargeting(false);
}

void ActiveSkillDisplay::OnPointerReleaseOver() {
  if (!beingDisplayedFlag) return;
  pressingLight->SetActive(false);
  // On other platforms a targeted ability also takes the inspector's way when released over the
  // panel.
  if (IsTargeted() && Device::Current().IsDesktopPlatform()) {
    TryStartTargeting(true);
  } else if (manager->inspector->TryUsingActiveAbility()) {
    // Puts the light out first, so that it rises from dark even if it was still lit.
    HideActingLight();
    FadeActingLight(1, kLightUpTime);
  }
}

void ActiveSkillDisplay::TryStartTargeting(bool clickBasedTargeting) {
  if (!CanStartTargetedAbility()) return;
  manager->gesture->StartTargetedActiveAbility(clickBasedTargeting);
  parentCard->SetupActiveAbility();
  FadeActingLight(1, kLightUpTime);
}

void ActiveSkillDisplay::FadeActingLight(float alpha, float seconds) {
  actingLight->KillTweens();
  actingLight->FadeTo(alpha, seconds);
}

void ActiveSkillDisplay::HideActingLight() {
  actingLight->KillTweens();
  actingLight->SetAlpha(0);
}

}  // namespace sb

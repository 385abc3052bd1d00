/*
 * Opens and closes a popup with coroutines that share one pair of tweens and a few flags. Each
 * routine starts its movement through Animate and waits until FinishedAnim clears animFlag. Since
 * a newer order replaces the tweens of the older one, lastOrderWasOpen tells a routine that wakes
 * up which order counts.
 */
#include "menu/popups/popup_menu.h"

#include "menu/scene/shade.h"
#include "menu/widgets/click_widget.h"

namespace sb {

Routine PopupMenu::OpenPopup(float timeToOpen, bool specialPrizeSound) {
  SetActive(true);
  lastOrderWasOpen = true;
  opened = false;
  KillAnim();
  node->SetScale(closedScale);
  if (startPos) node->SetWorldPosition(startPos->WorldPosition());
  // Taken after the move to startPos, since ClosePopup moves the node back to this point.
  startPosition = node->LocalPosition();

  if (shade) {
    // Cleared at once first, so that the fade in starts from alpha 0 whatever an earlier fade
    // left.
    shade->SwitchShade(false, false);
    shade->SwitchShade(true, true, timeToOpen);
  }
  if (audioSource && timeToOpen > 0) {
    co_await NextFrame();
    PlayInterfaceSound(specialPrizeSound ? ButtonSounds::popupPrize : GetPopupSound(), audioSource);
  }

  // A close that came during that frame keeps its own movement.
  if (lastOrderWasOpen) Animate(openPos, openScale, timeToOpen);
  while (animFlag) co_await Seconds(0.1f);
  opened = lastOrderWasOpen;
  OnOpened();
}

Routine PopupMenu::ClosePopup(float timeToClose) {
  lastOrderWasOpen = false;
  opened = false;
  if (shade) shade->SwitchShade(false, true, timeToClose);
  Animate(startPosition, closedScale, timeToClose);

  while (animFlag) co_await NextFrame();
  // An opening took over during the close, so the popup has to stay active.
  if (lastOrderWasOpen) co_return;
  SetActive(false);
  node->SetScale(openScale);
}

void PopupMenu::OpenPopupWithoutAnim() {
  SetActive(true);
  KillAnim();
  // Frees a routine that still waits for the movement just killed.
  animFlag = false;
  lastOrderWasOpen = true;
  opened = true;
  node->SetScale(openScale);
  node->SetLocalPosition(openPos);
  if (shade) shade->SwitchShade(true, false);
}

ButtonSounds PopupMenu::GetPopupSound() const {
  switch (popupSound) {
    case PopupSound::normal: return ButtonSounds::popupNormal;
    case PopupSound::prize: return ButtonSounds::popupPrize;
    case PopupSound::subtle: return ButtonSounds::popupSubtle;
    default: return ButtonSounds::none;
  }
}

void PopupMenu::OnDisabled() {
  if (shade) shade->SwitchShade(false, false);
}

void PopupMenu::Animate(Vec2 position, Vec2 scale, float seconds) {
  KillAnim();
  animFlag = true;
  moveAnim = node->MoveLocalTo(position, seconds).Ease(Ease::OutCubic);
  scaleAnim = node->ScaleTo(scale, seconds).Ease(Ease::OutCubic);
  // Both tweens last equally long, so one of them reports for the pair.
  scaleAnim.OnComplete(this, &PopupMenu::FinishedAnim);
}

void PopupMenu::KillAnim() {
  moveAnim.Kill();
  scaleAnim.Kill();
}

}  // namespace sb

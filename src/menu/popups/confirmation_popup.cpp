/*
 * Opens a small box and holds the awaiting routine until a button answers it. Opening raises two
 * flags: one ignores presses until the box has grown, the other keeps the routine waiting until it
 * is cleared by closing.
 */
#include "menu/popups/confirmation_popup.h"

#include "engine/draw/text.h"

namespace sb {

Routine ConfirmationPopup::OpenPopup(float timeToOpen) {
  SetActive(true);
  lastOrderOpen = true;
  scaleAnim.Kill();
  node->SetScale(closedScale);
  if (startPos) node->SetWorldPosition(startPos->WorldPosition());
  scaleAnim = node->ScaleTo(openScale, timeToOpen).Ease(Ease::OutCubic);
  scaleAnim.OnComplete(this, &ConfirmationPopup::FinishedAnim);

  waitingConfirmation = true;
  animFlag = true;
  // Shrinking takes as long as growing did.
  timeToClose = timeToOpen;
  while (waitingConfirmation) co_await Seconds(0.1f);
}

void ConfirmationPopup::ClosePopup() {
  if (animFlag) return;
  lastOrderOpen = false;
  waitingConfirmation = false;
  scaleAnim.Kill();
  scaleAnim = node->ScaleTo(closedScale, timeToClose).Ease(Ease::OutCubic);
  scaleAnim.OnComplete(this, &ConfirmationPopup::FinishCloseAnim);
}

void ConfirmationPopup::ClosePopupInt(int value) {
  if (animFlag) return;
  // Stored before the wait ends, so the awaiting code can read the answer.
  buttonValue = value;
  ClosePopup();
}

void ConfirmationPopup::FinishCloseAnim() {
  animFlag = false;
  // A box reopened while it was shrinking stays visible.
  if (!lastOrderOpen) SetActive(false);
}

Handlers ConfirmationPopup::GetHandlers() {
  return {SB_HANDLER(ClosePopup), SB_HANDLER(ClosePopupInt)};
}

void ErrorPopup::DisplayError(std::string errorMsg) {
  Start(OpenPopup(timeToOpen));
  errorMsgText->SetText(std::move(errorMsg));
}

}  // namespace sb

#include "menu/popups/message_popup.h"

#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "menu/widgets/click_widget.h"

namespace sb {

void MessagePopup::ShowMessage(std::string message, Answer callback) {
  result = std::move(callback);
  if (messageText) messageText->SetText(std::move(message));
}

void MessagePopup::ShowMessage(std::string message, Picture prize, int quantity, Answer callback) {
  ShowMessage(std::move(message), std::move(callback));
  if (prizeImage) prizeImage->SetPicture(prize);
  if (prizeQuantity) prizeQuantity->SetText(std::to_string(quantity));
}

void MessagePopup::PlayButtonSound() { PlayInterfaceSound(buttonSound, audioSource); }

Handlers MessagePopup::GetHandlers() {
  return {SB_HANDLER(OnOkClick), SB_HANDLER(OnCancelClick), SB_HANDLER(PlayButtonSound)};
}

void MessagePopup::Reply(bool ok) {
  // A second click on a popup that is already shrinking must not, say, buy a second time.
  if (animFlag && !lastOrderWasOpen) return;
  // A copy, since the callback may show the next message.
  if (const Answer callback = result) callback(ok);
}

}  // namespace sb

/*
 * Sends a control's message on the press itself, without waiting for the release, and then plays
 * its sound.
 */
#include "menu/widgets/click_message.h"

#include "device/device.h"

namespace sb {

void ClickMessage::OnPointerPress() {
  Call(message);
  PlaySound();
}

void ClickAddCardButton::OnCreated() {
  if (!Device::Current().IsDeveloper()) SetActive(false);
}

}  // namespace sb

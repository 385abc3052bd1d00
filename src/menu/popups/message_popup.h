// A message, perhaps with a prize, that is answered through a callback. It neither opens nor
// closes itself: the caller opens it and the callback closes it.
#pragma once

#include <functional>
#include <string>

#include "engine/asset_id.h"
#include "menu/popups/popup_menu.h"

namespace sb {

class Sprite;
class Text;

class MessagePopup : public PopupMenu {
 public:
  using Answer = std::function<void(bool ok)>;

  Text* messageText = nullptr;
  Sprite* prizeImage = nullptr;
  Text* prizeQuantity = nullptr;
  ButtonSounds buttonSound = ButtonSounds::normalButton;
  Answer result;

  void ShowMessage(std::string message, Answer callback);
  void ShowMessage(std::string message, Picture prize, int quantity, Answer callback);

  void OnOkClick() { Reply(true); }
  void OnCancelClick() { Reply(false); }
  void PlayButtonSound();
  Handlers GetHandlers() override;

 private:
  void Reply(bool ok);
};

}  // namespace sb

// The frame of a popup, and the standard popups built in it. All start switched off.
#pragma once

#include <string>

#include "menu/kit/buttons.h"
#include "menu/popups/confirmation_popup.h"
#include "menu/popups/info_popups.h"
#include "menu/popups/message_popup.h"
#include "menu/scene/shade.h"

namespace sb::kit {

// Whenever its node is switched on it rises above every other popup and dims and blocks what lies
// behind. The shade is a sibling, so that it does not grow with the popup, and goes when that does.
class PopupFrame : public Component {
 public:
  Ref<Shade> shade;
  Sprite* panel = nullptr;
  Text* title = nullptr;
  ClickButton* closeButton = nullptr;

  void Fit(PopupMenu* popup, PopupSound sound);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  int level = 0;
};

struct PopupOptions {
  Vec2 at{};
  Vec2 size{8, 5};      // At most 16.5 x 8.8. A title takes the top 0.7.
  std::string title;    // A term.
  bool titled = false;  // A ribbon even without a term, for a title that is set later.
  PanelKind kind = PanelKind::Wood;
  PopupSound sound = PopupSound::normal;
  Action onClose;  // Adds the close button. A bare handler name is the popup's own.
};

PopupFrame* AddPopupFrame(Node* parent, std::string name, const PopupOptions& options);

// For any component; a PopupMenu also gets its shade, place and sound. Add the contents to its
// node.
template <std::derived_from<Component> Popup = PopupMenu>
Popup* AddPopup(Node* parent, std::string name, const PopupOptions& options) {
  PopupFrame* frame = AddPopupFrame(parent, std::move(name), options);
  Popup* popup = frame->node->Add<Popup>();
  if constexpr (std::derived_from<Popup, PopupMenu>) frame->Fit(popup, options.sound);
  return popup;
}

// The buttons are named "Ok" and "Cancel".
struct DialogOptions {
  std::string title;    // A term.
  std::string message;  // A term, where the text is not set later.
  std::string ok = "Popup/Ok";
  std::string cancel;      // Such as "Popup/Cancel"; adds that button.
  bool dangerous = false;  // OK is red.
};

MessagePopup* AddMessagePopup(Node* parent, std::string name, const DialogOptions& options = {});
// A message over whatever scene is shown, for what the game tells wherever the player is. It is
// made for the occasion, opens at once, and goes once it is answered. The title is a term.
MessagePopup* ShowNotice(const std::string& title, std::string message);
// A message with OK and Cancel.
MessagePopup* AddQuestionPopup(Node* parent, std::string name);
MessagePopup* AddPrizePopup(Node* parent, std::string name);

// OK closes it with the button value 1 and Cancel with 0.
ConfirmationPopup* AddConfirmationPopup(Node* parent, std::string name,
                                        const DialogOptions& options);
ErrorPopup* AddErrorPopup(Node* parent, std::string name);

OfflinePopup* AddOfflinePopup(Node* parent, std::string name, const Action& onTry,
                              const Action& onClose);
SkillPopup* AddSkillPopup(Node* parent, std::string name, const Action& onClose);
CharacterInfoPopup* AddCharacterInfo(Node* parent, std::string name, const Action& onClose);

}  // namespace sb::kit

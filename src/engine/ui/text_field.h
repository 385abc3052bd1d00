// One line of text that the player edits. Its node needs a Collider; a press on that begins the
// editing, and Enter, Tab, the back key or a press elsewhere ends it.
#pragma once

#include <string>

#include "engine/input/receivers.h"
#include "engine/ui/binding.h"

namespace sb {

class Text;

class TextField : public KeyboardReceiver {
 public:
  // The label and the caret are children of one node with a clip. The field aligns the label with
  // the clip's left edge, and slides it so that the caret stays in sight.
  Text* label = nullptr;
  Node* caret = nullptr;
  Node* placeholder = nullptr;  // Optional: shown while the field is empty.
  Node* editingLook = nullptr;  // Optional: shown while it is being edited.

  int characterLimit = 200;
  bool hidden = false;  // Shows a "*" for each character.
  // For a field that is all that its popup asks for. Then the back key closes the popup at once,
  // and neither Enter nor a press elsewhere on the popup, or on its buttons, takes the typing away
  // from the field.
  bool editWhenShown = false;
  Ref<TextField> next;  // Where Tab leads.

  // Each sends the text as a std::string.
  Binding onChanged;
  Binding onEndEdit;
  Binding onSubmit;  // On Enter, after onEndEdit where Enter ends the editing.

  const std::string& GetText() const { return text; }
  // Tells no handler and is not held to the limit.
  void SetText(std::string value);
  // As it is on screen: for a hidden field, the stars.
  std::string ShownText() const;

  bool IsEditing() const { return HasKeyboard(); }
  void BeginEditing();
  void EndEditing() { ReleaseKeyboard(); }

  void OnPointerPress() override;
  void OnKey(Key key) override;
  bool PassesOnTheBackKey() const override { return editWhenShown; }
  bool KeepsTheKeyboardOnPressesElsewhere() const override { return editWhenShown; }
  void OnText(std::string_view typed) override;
  void OnKeyboardLost() override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void Replace(std::size_t from, std::size_t to, std::string_view replacement);
  void MoveCaret(std::size_t place);
  float OffsetOf(std::size_t place) const;
  std::size_t PlaceNearest(Vec2 worldPoint) const;
  void Refresh();
  void PlaceLabelAndCaret();

  std::string text;
  std::size_t caretPlace = 0;  // In bytes, always between two characters.
  float slide = 0;             // How far the label has moved to the left.
};

}  // namespace sb

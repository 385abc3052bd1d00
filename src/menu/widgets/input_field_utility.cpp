/*
 * Restyles a text field's caret and, on each frame while the field is edited, moves its
 * background's alpha up and down. SetupText must have found both the field and the background
 * before anything pulses.
 */
#include "menu/widgets/input_field_utility.h"

#include "engine/draw/sprite.h"
#include "engine/ui/text_field.h"

namespace sb {
namespace {

constexpr float kCaretWidth = 0.04f;
constexpr float kPulsePerFrame = 0.02f;
constexpr float kFaintestPulse = 0.5f;

}  // namespace

void InputFieldUtility::Setup(TextField* inputField) {
  if (auto* caret = dynamic_cast<Sprite*>(inputField->caret)) {
    caret->SetSize({kCaretWidth, caret->Size().y});
    caret->SetTint(kWhite);
    caret->SetScale(1);
  }
}

void InputFieldUtility::SetupText(TextField* inputField, std::string_view nameBG) {
  inputText = inputField;
  for (Node* child : node->Children()) {
    // If several children share the name, the last one is used.
    if (child->name == nameBG) inputBG = child;
  }
}

void InputFieldUtility::OnFrame() {
  if (!inputText || !inputBG) return;
  if (!inputText->IsEditing()) return inputBG->SetAlpha(1);

  // Falling from 1 to 0.5 in steps of 0.02 takes about 25 frames, and rising again takes as many.
  // The direction turns at either end.
  const float alpha = inputBG->Alpha() + (inputBGAscensing ? kPulsePerFrame : -kPulsePerFrame);
  inputBG->SetAlpha(std::min(alpha, 1.0f));
  if (alpha >= 1) inputBGAscensing = false;
  if (alpha <= kFaintestPulse) inputBGAscensing = true;
}

}  // namespace sb

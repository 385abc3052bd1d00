/*
 * Edits a UTF-8 text with a caret. Keys and typed text lead to Replace or MoveCaret, and both end
 * in Refresh, which sets the label, the placeholder and the caret from the current state.
 * caretPlace counts bytes and has to stand at the start of a character or at the end of the text,
 * which is why the steps go through NextPlace and PreviousPlace. Replace reports to onChanged,
 * while SetText tells no handler.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <bit>

#include "engine/draw/text.h"

namespace sb {
namespace {

constexpr std::string_view kMask = "*";
constexpr float kBlinkSeconds = 0.53f;
constexpr float kCaretMargin = 0.04f;
// After the last letter the caret stands clear of it: a letter's ink may reach the end of its
// advance, and is drawn to whole pixels. Between two letters it stands where one meets the next.
constexpr float kPastTheLastLetter = 0.05f;

bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

int CountCharacters(std::string_view text) {
  // Each character has one byte that is not a continuation, so a letter of two bytes counts as 1.
  return static_cast<int>(text.size() - std::ranges::count_if(text, IsContinuation));
}

// In a text of a two-byte and a one-byte character the places are 0, 2 and 3, and 3 stays 3.
std::size_t NextPlace(std::string_view text, std::size_t place) {
  if (place < text.size()) ++place;
  while (place < text.size() && IsContinuation(text[place])) ++place;
  return place;
}

std::size_t PreviousPlace(std::string_view text, std::size_t place) {
  if (place > 0) --place;
  while (place > 0 && IsContinuation(text[place])) --place;
  return place;
}

// Well-formed UTF-8 and no control character. The clipboard may hold anything.
bool IsPrintable(std::string_view character) {
  // The lowest code that needs each length, so that overlong forms are refused. For two bytes it
  // is 0xa0 instead of 0x80, which also keeps out the control characters from 0x80 to 0x9f.
  constexpr char32_t kLowestOfLength[] = {0, 0, 0xa0, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(character.front());
  if (character.size() == 1) return lead >= 0x20 && lead < 0x7f;
  const std::size_t length = std::countl_one(lead);
  if (length != character.size() || length > 4) return false;
  // The shift binds first and leaves the lead byte's own bits. For e2 82 ac the mask is 0x0f, the
  // lead gives 2, and the loop makes 0x20ac of it.
  char32_t code = lead & 0x7f >> length;
  for (char byte : character.substr(1)) code = code << 6 | (byte & 0x3f);
  return code >= kLowestOfLength[length] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

std::string FirstPrintable(std::string_view text, int count) {
  std::string kept;
  while (!text.empty() && count > 0) {
    const std::string_view character = text.substr(0, NextPlace(text, 0));
    text.remove_prefix(character.size());
    // What is skipped does not use up the count: "a", a line break and "bc" with a count of 2 give
    // "ab".
    if (!IsPrintable(character)) continue;
    kept += character;
    --count;
  }
  return kept;
}

}  // namespace

void TextField::SetText(std::string value) {
  text = std::move(value);
  // The old caretPlace could lie beyond the new text or inside one of its characters.
  MoveCaret(text.size());
}

std::string TextField::ShownText() const {
  if (!hidden) return text;
  std::string stars;
  for (int i = CountCharacters(text); i > 0; --i) stars += kMask;
  return stars;
}

void TextField::BeginEditing() {
  if (!IsActiveInTree()) return;
  TakeKeyboard();
  MoveCaret(text.size());
}

void TextField::OnPointerPress() {
  TakeKeyboard();
  MoveCaret(PlaceNearest(Input::PointerPosition()));
}

void TextField::OnKey(Key key) {
  switch (key) {
    case Key::Left: return MoveCaret(PreviousPlace(text, caretPlace));
    case Key::Right: return MoveCaret(NextPlace(text, caretPlace));
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(text.size());
    case Key::Backspace: return Replace(PreviousPlace(text, caretPlace), caretPlace, {});
    case Key::Delete: return Replace(caretPlace, NextPlace(text, caretPlace), {});
    case Key::Back: return EndEditing();
    case Key::Enter:
      // A name that is refused can be mended at once.
      if (!editWhenShown) EndEditing();
      return onSubmit.Send(text);
    case Key::Tab:
      EndEditing();
      if (next) next->BeginEditing();
      return;
    default: return;
  }
}

void TextField::OnText(std::string_view typed) {
  // With a limit of 10 and 8 characters there is room for 2. A text that SetText made longer than
  // the limit gives a negative count, and nothing is added.
  Replace(caretPlace, caretPlace, FirstPrintable(typed, characterLimit - CountCharacters(text)));
}

void TextField::OnKeyboardLost() {
  Refresh();
  onEndEdit.Send(text);
}

void TextField::OnCreated() {
  label->SetAlign(Align::Left);
  Refresh();
}

void TextField::OnEnabled() {
  if (editWhenShown) BeginEditing();
}

void TextField::OnDisabled() { EndEditing(); }

void TextField::Replace(std::size_t from, std::size_t to, std::string_view replacement) {
  // Backspace at the start and Delete at the end come here with an empty range, and onChanged
  // stays silent.
  if (from == to && replacement.empty()) return;
  text.replace(from, to - from, replacement);
  MoveCaret(from + replacement.size());
  onChanged.Send(text);
}

void TextField::MoveCaret(std::size_t place) {
  caretPlace = place;
  Refresh();
}

float TextField::OffsetOf(std::size_t place) const {
  const std::string_view before = std::string_view(text).substr(0, place);
  // A hidden text shows one star per character, so place 2 after a two-byte letter is place 1 in
  // the label.
  return label->OffsetOf(hidden ? CountCharacters(before) * kMask.size() : place);
}

std::size_t TextField::PlaceNearest(Vec2 worldPoint) const {
  const float x = label->WorldTransform().Unapply(worldPoint).x;
  std::size_t place = 0;
  while (place < text.size()) {
    const std::size_t following = NextPlace(text, place);
    // The border is the middle of a letter: if it spans 0.2 to 0.4, a press at 0.29 puts the caret
    // before it and one at 0.31 after it.
    if (x < (OffsetOf(place) + OffsetOf(following)) / 2) break;
    place = following;
  }
  return place;
}

void TextField::Refresh() {
  const bool editing = IsEditing();
  label->SetPlainText(ShownText());
  if (placeholder) placeholder->SetActive(text.empty());
  if (editingLook) editingLook->SetActive(editing);
  PlaceLabelAndCaret();

  // The blink starts over, so the caret is steady while the player types.
  Stop("Blink");
  caret->SetActive(editing);
  if (editing) {
    Every("Blink", kBlinkSeconds, kBlinkSeconds, [this] { caret->SetActive(!caret->IsActive()); });
  }
}

void TextField::PlaceLabelAndCaret() {
  // The label's parent must have a clip, because value() throws on an empty optional.
  const Rect view = label->Parent()->Clip().value();
  const float room = view.size.x - 2 * kCaretMargin;
  const float end = text.empty() ? 0 : OffsetOf(text.size()) + kPastTheLastLetter;
  const float caretOffset = !IsEditing()                ? 0
                            : caretPlace == text.size() ? end
                                                        : OffsetOf(caretPlace);
  const float overflow = IsEditing() ? end - room : 0;
  // Moves no further than the caret needs. With a room of 3 and an end of 5, a caret at the end
  // gives a slide of 2; a caret moved back to 3.5 leaves it at 2, and Home brings it to 0. A text
  // that fits, or is not being edited, has no overflow and so no slide.
  slide = std::max(0.0f, std::min({std::max(slide, caretOffset - room), caretOffset, overflow}));

  const float left = view.Min().x + kCaretMargin - slide;
  label->SetLocalPosition({left, label->LocalPosition().y});
  caret->SetLocalPosition({left + caretOffset, caret->LocalPosition().y});
}

}  // namespace sb

/*
 * Setters drop the cached layout, and Layout builds it again when something is next measured or
 * drawn, or after a change of language. Draw compares all that the quads depend on with the last
 * painting, and replays the kept quads when nothing differs.
 */
#include "engine/draw/text.h"

#include <algorithm>

#include "engine/draw/type/text_painter.h"
#include "engine/localization.h"

namespace sb {

const std::string& Text::GetText() const { return term.empty() ? text : Translate(term); }

void Text::SetText(std::string value) { Show(std::move(value), {}, false); }
void Text::SetPlainText(std::string value) { Show(std::move(value), {}, true); }
void Text::SetTerm(std::string value) { Show({}, std::move(value), false); }

void Text::Show(std::string value, std::string newTerm, bool withoutMarkup) {
  // This comes before the early return: even for the same text, a running reveal would go on to
  // overwrite `revealed`.
  std::exchange(revealing, {}).Kill();
  revealed = 1;
  if (value == text && newTerm == term && withoutMarkup == plain) return;
  text = std::move(value);
  term = std::move(newTerm);
  plain = withoutMarkup;
  layout.reset();
}

void Text::SetStyle(TextStyle value) {
  if (std::exchange(style, value) != value) layout.reset();
}

void Text::SetFontSize(float value) {
  if (std::exchange(size, value) != value) layout.reset();
}

void Text::SetAlign(Align horizontal, VerticalAlign vertical) {
  align = horizontal;
  verticalAlign = vertical;
  layout.reset();
}

void Text::SetBox(Vec2 value) {
  box = value;
  wraps = true;
  layout.reset();
}

void Text::SetMaxWidth(float width) {
  box = {width, 0};
  wraps = false;
  layout.reset();
}

Vec2 Text::Measure() const { return Layout().bounds.size; }

// Type set at 0.3 and laid out at 0.24 gives 0.8. A size of 0 would divide by zero.
float Text::ShrinkFactor() const { return size > 0 ? Layout().size / size : 1; }

float Text::OffsetOf(std::size_t byteIndex) const {
  const TextLayout& laidOut = Layout();
  // The search needs glyphs in the order of their bytes. A byte without a glyph of its own, as
  // inside markup, leads to the next glyph, and one past the last glyph to the full width.
  const auto glyph =
      std::ranges::lower_bound(laidOut.glyphs, byteIndex, {}, &TextLayout::Glyph::byteIndex);
  if (glyph == laidOut.glyphs.end()) return laidOut.bounds.size.x;
  return glyph->pen.x - laidOut.bounds.Min().x;
}

Tween Text::Reveal(std::string value, float seconds) {
  // Has to come first, since it ends an earlier reveal and uncovers the whole text.
  SetText(std::move(value));
  revealed = 0;
  revealing = Tween::Number(this, 0, 1, seconds, [this](float share) { revealed = share; });
  return revealing.Ease(Ease::Linear);
}

const TextLayout& Text::Layout() const {
  if (!layout || layoutRevision != Localization::Revision()) {
    layoutRevision = Localization::Revision();
    // A new object each time, never changed afterwards, so Draw can tell layouts apart by their
    // pointers alone.
    layout = std::make_shared<const TextLayout>(LayOutText(
        GetText(), {FindTextStyle(style), size, box, wraps, !plain, align, verticalAlign}));
  }
  return *layout;
}

void Text::Draw(Canvas& canvas) {
  if ((text.empty() && term.empty()) || Tint().a <= 0) return;
  const TextLayout& laidOut = Layout();
  // Accents, outlines and shadows reach a little beyond the lines.
  const Rect inked{laidOut.bounds.centre, laidOut.bounds.size + laidOut.size};
  if (laidOut.glyphs.empty() || !canvas.Shows(canvas.ToPixels(), inked)) return;
  PaintedAs now{layout, canvas.ToPixels(), canvas.Track(lastPose, Vec2(size)), canvas.Fade(),
                Tint(), revealed,          canvas.glyphs.Generation()};
  // Most texts stand still most of the time, and then their quads are the same as before.
  if (now == paintedAs) return canvas.Redraw(painted);
  // Until Keep(nullptr), what is drawn is also kept in `painted` for a later Redraw.
  canvas.Keep(&painted);
  PaintText(canvas, laidOut, now.motion, Tint(), revealed);
  canvas.Keep(nullptr);
  paintedAs = std::move(now);
}

}  // namespace sb

/*
 * Turns text into placed glyphs: ReadLetters gives letters, Shape turns them into pieces,
 * FitIntoBox breaks these into lines at a size that fits, and LayOutText sets each glyph's pen.
 * Pieces and line widths stay in ems, so trying another size needs new line breaks but no new
 * shaping.
 */
#include "engine/draw/type/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/draw/type/font.h"
#include "engine/draw/type/markup.h"

namespace sb {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.97f;
constexpr float kSmallestShrink = 0.1f;
// Type shrinks this far to keep a long word whole; then the word is split.
constexpr float kShrinkBeforeSplitting = 0.6f;

// Lengths are in ems until the glyphs are placed.
struct Piece {
  const Font* font;
  ShapedGlyph glyph;
  // Points into the vector given to Shape, which must outlive the pieces and stay unchanged.
  const Letter* letter;

  bool IsSpace() const { return letter->code == ' '; }
  bool EndsLine() const { return letter->code == '\n'; }
};

// Pieces from begin up to but not including end, with the width in ems.
struct Line {
  int begin, end;
  float width;
};

struct Lines {
  // Needs at least one line, which BreakLines provides even for no pieces.
  float Width() const { return std::ranges::max(all, {}, &Line::width).width; }

  std::vector<Line> all;
  bool splitsWord = false;
};

// Neighbouring letters with the same font are shaped as one run, so kerning works within it. A
// line feed is shaped as a space, but its piece still points to the '\n' letter, by which EndsLine
// knows it.
std::vector<Piece> Shape(const std::vector<Letter>& letters, const TextLook& look) {
  std::vector<const Font*> fonts;
  std::vector<std::uint32_t> codes;
  for (const Letter& letter : letters) {
    codes.push_back(letter.code == '\n' ? ' ' : letter.code);
    fonts.push_back(look.FontFor(codes.back(), letter.bold, letter.italic));
  }
  std::vector<Piece> pieces;
  for (int begin = 0, end = 0; begin < Count(letters); begin = end) {
    const Font* font = fonts[begin];
    while (end < Count(letters) && fonts[end] == font) ++end;
    // Letters for which no font was found are left out.
    if (!font) continue;
    for (const ShapedGlyph& glyph : font->Shape(std::span(codes).subspan(begin, end - begin))) {
      // The shaper counts letters from the start of the run, so the start is added back.
      pieces.push_back({font, glyph, &letters[begin + glyph.letter]});
    }
  }
  return pieces;
}

// A line may begin after a space, or after a hyphen if the next code is above '9': "well-known"
// can part before the k, "3-4" stays whole.
bool MayBreakBefore(const std::vector<Piece>& pieces, int index) {
  if (pieces[index].IsSpace() || index == 0) return false;
  const Piece& previous = pieces[index - 1];
  const bool followsHyphen = previous.letter->code == '-' && pieces[index].letter->code > '9';
  return previous.IsSpace() || followsHyphen;
}

// Fills each line as far as it goes. With letters and spaces 1 em wide and room for 4, "aa bb"
// overflows at the last b, goes back to the break at piece 3, and yields "aa" of width 2 and then
// "bb".
Lines BreakLines(const std::vector<Piece>& pieces, float room) {
  Lines lines;
  const auto addLine = [&](int begin, int end, bool trims) {
    while (trims && end > begin && pieces[end - 1].IsSpace()) --end;
    float width = 0;
    for (int i = begin; i < end; ++i) width += pieces[i].glyph.advance;
    lines.all.push_back({begin, end, width});
  };

  int begin = 0, lastBreak = 0;
  float width = 0;
  for (int i = 0; i < Count(pieces); ++i) {
    if (MayBreakBefore(pieces, i)) lastBreak = i;
    width += pieces[i].glyph.advance;
    if (pieces[i].EndsLine()) {
      addLine(begin, i, true);
      begin = i + 1;
      // Spaces may hang over the edge, and a line keeps at least one piece however narrow the
      // room, without which the loop would never end.
      width = 0;
    } else if (width > room && i > begin && !pieces[i].IsSpace()) {
      if (lastBreak <= begin) lines.splitsWord = true;
      const int next = lastBreak > begin ? lastBreak : i;
      addLine(begin, next, true);
      begin = next;
      // The loop's own step then resumes at next, so pieces after the break are measured again for
      // the new line.
      i = next - 1;
      width = 0;
    }
  }
  // Spaces at the end of an unwrapped text count: a caret may stand after them.
  addLine(begin, Count(pieces), room != kNoLimit);
  return lines;
}

struct Fitted {
  Lines lines;
  float size;
};

Fitted FitIntoBox(const std::vector<Piece>& pieces, const TextSetting& setting) {
  const Vec2 box{setting.box.x > 0 ? setting.box.x : kNoLimit,
                 setting.box.y > 0 ? setting.box.y : kNoLimit};
  // Without wrapping, one division does it: 10 ems at size 20 are 200 wide, so a box of 100 gives
  // size 10.
  if (!setting.wraps) {
    Lines lines = BreakLines(pieces, kNoLimit);
    const float width = lines.Width();
    return {std::move(lines), width * setting.size > box.x ? box.x / width : setting.size};
  }
  // A smaller size gives more ems to a line, so the lines are broken anew at each step. Below a
  // shrink of 0.1 the result is taken even if it is still too tall, which ends the loop.
  for (float shrink = 1;; shrink *= kShrinkStep) {
    const float size = setting.size * shrink;
    Lines lines = BreakLines(pieces, box.x / size);
    // The small allowance keeps a rounding error from shrinking text that fills its box exactly.
    const bool fits = Count(lines.all) * setting.look.lineHeight * size <= box.y + 1e-4f &&
                      (!lines.splitsWord || shrink < kShrinkBeforeSplitting);
    if (fits || shrink < kSmallestShrink) return {std::move(lines), size};
  }
}

// 0 for left and top, a half for the middle, 1 for right and bottom.
float ShareOf(auto alignment) { return static_cast<int>(alignment) / 2.0f; }

}  // namespace

TextLayout LayOutText(std::string_view text, const TextSetting& setting) {
  const TextLook& look = setting.look;
  const std::vector<Letter> letters = ReadLetters(text, setting.withMarkup);
  const std::vector<Piece> pieces = Shape(letters, look);
  if (pieces.empty() || !(setting.size > 0)) return {.look = &look, .size = setting.size};

  const auto [lines, size] = FitIntoBox(pieces, setting);
  const float lineHeight = look.lineHeight * size;
  const Vec2 extent{lines.Width() * size, Count(lines.all) * lineHeight};
  // Shares of alignment grow downwards while y grows upwards, hence the turning over: top becomes
  // 1.
  const Vec2 anchor{ShareOf(setting.align), 1 - ShareOf(setting.verticalAlign)};
  TextLayout layout{.look = &look, .bounds = {(0.5f - anchor) * extent, extent}, .size = size};

  // Capitals and figures stand in the middle of their line.
  const float capHeight = look.FontFor('H', false, false)->CapHeight() * size;
  // With a line height of 24 and capitals of 14 the baseline is 19 below the top, which leaves 5
  // above and 5 below the capitals.
  float baseline = layout.bounds.Max().y - (lineHeight + capHeight) / 2;
  for (const Line& line : lines.all) {
    // Each line is aligned by its own width: a centred one 200 wide starts at -100.
    Vec2 pen{-line.width * size * anchor.x, baseline};
    for (int i = line.begin; i < line.end; ++i) {
      const auto& [font, glyph, letter] = pieces[i];
      layout.glyphs.push_back({font, glyph.id, letter->byteIndex,
                               letter->color.value_or(look.color), pen + glyph.offset * size});
      pen.x += glyph.advance * size;
    }
    baseline -= lineHeight;
  }
  return layout;
}

}  // namespace sb

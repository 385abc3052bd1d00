// A text in the world: UTF-8 with <b>, <i> and <color=#rrggbb>. It is laid out only when it is
// drawn or measured, so setting it costs little.
#pragma once

#include <string>

#include "engine/asset_id.h"
#include "engine/draw/kept_quads.h"
#include "engine/draw/visual.h"

namespace sb {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayout;

class Text : public Visual {
 public:
  // `size` is the type size in world units: 0.3 is body text.
  explicit Text(TextStyle style = {}, float size = 0.3f) : style(style), size(size) {}

  const std::string& GetText() const;
  void SetText(std::string value);
  // For what another player wrote: shown letter for letter, without markup.
  void SetPlainText(std::string value);
  // Shows the term's translation, and follows a change of language.
  void SetTerm(std::string value);
  const std::string& Term() const { return term; }

  TextStyle Style() const { return style; }
  void SetStyle(TextStyle value);
  float FontSize() const { return size; }
  void SetFontSize(float value);

  // The node's position is the text's (or its box's) left edge, centre or right edge, and its
  // top, middle or bottom.
  void SetAlign(Align horizontal, VerticalAlign vertical = VerticalAlign::Middle);
  // Lines wrap at the box's width, and the type shrinks until they fit. A height of 0 is no limit.
  void SetBox(Vec2 value);
  // One line that shrinks to this width.
  void SetMaxWidth(float width);

  // The size as laid out, in the node's own units.
  Vec2 Measure() const;
  // How far below its set size the type had to go: 1 when it fits as it is.
  float ShrinkFactor() const;
  // From the left edge of a one-line text to the place before that byte.
  float OffsetOf(std::size_t byteIndex) const;

  // Sets the text and uncovers it letter by letter, without moving the lines.
  Tween Reveal(std::string value, float seconds);

  void Draw(Canvas& canvas) override;

 private:
  // All that the quads of a text follow from.
  struct PaintedAs {
    std::shared_ptr<const TextLayout> layout;
    Transform toPixels;
    Motion motion;
    float fade;
    Color tint;
    float revealed;
    std::int64_t glyphGeneration;

    bool operator==(const PaintedAs&) const = default;
  };

  void Show(std::string value, std::string newTerm, bool withoutMarkup);
  const TextLayout& Layout() const;

  std::string text;
  std::string term;
  TextStyle style;
  float size;
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  Vec2 box{0, 0};
  bool wraps = false;
  bool plain = false;
  float revealed = 1;
  Tween revealing;
  mutable int layoutRevision = 0;
  mutable std::shared_ptr<const TextLayout> layout;
  std::optional<PaintedAs> paintedAs;
  KeptQuads painted;
};

}  // namespace sb

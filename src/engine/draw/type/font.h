// One font file. HarfBuzz sets its letters and FreeType draws them; lengths are in ems.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/draw/bitmap.h"

namespace sb {

struct ShapedGlyph {
  std::uint32_t id;
  int letter;  // Its index in the text that was shaped.
  float advance;
  Vec2 offset;
};

// How a glyph is to be rasterised, in pixels.
struct GlyphCut {
  float size = 0;
  float outline = 0;  // The shape is grown by this much all round.
  float shift = 0;    // To the right, less than a pixel.
  bool hinted = false;
};

struct GlyphImage {
  Bitmap bitmap;           // White.
  PixelSize corner{0, 0};  // Its top left from the pen, with y up.
};

class Font {
 public:
  // Loaded on first use and then kept. Null, and logged, when the file cannot be read.
  static const Font* Find(const std::string& file);

  struct Faces;
  explicit Font(std::unique_ptr<Faces> faces);
  ~Font();

  bool Has(char32_t letter) const;
  float CapHeight() const;
  // Kerned, with figures as tall as capitals.
  std::vector<ShapedGlyph> Shape(std::span<const std::uint32_t> letters) const;
  GlyphImage Rasterise(std::uint32_t glyph, const GlyphCut& cut) const;

 private:
  std::unique_ptr<Faces> faces;
};

}  // namespace sb

// The glyphs in use, packed into a few large textures so that a whole text is one batch.
#pragma once

#include <deque>
#include <unordered_map>

#include "engine/draw/kept_quads.h"
#include "engine/draw/texture.h"
#include "engine/draw/type/font.h"

namespace sb {

struct AtlasGlyph {
  Texture* page = nullptr;  // Null for a glyph without ink.
  Vec2 corner{0, 0};        // Its top left from the pen, in pixels with y up.
  Vec2 size{0, 0};
  Vec2 uvFrom{0, 0}, uvTo{0, 0};
};

class GlyphAtlas {
 public:
  static constexpr float kLargestSize = 320;

  // Starts afresh when it has grown too large.
  void BeginFrame();
  // Good for this frame.
  const AtlasGlyph& Get(const Font& font, std::uint32_t glyph, const GlyphCut& cut);
  // Changes whenever the glyphs got so far are thrown away.
  std::int64_t Generation() const { return generation; }

 private:
  using Key = std::pair<const Font*, std::uint64_t>;
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return std::hash<const Font*>()(key.first) ^ key.second * 0x9e3779b97f4a7c15;
    }
  };
  // A strip of a page that glyphs of about one height fill from the left.
  struct Shelf {
    Texture* page;
    PixelSize next;
    int height;
  };

  AtlasGlyph Store(const GlyphImage& image);
  Shelf& ShelfFor(PixelSize size);

  std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs;
  std::deque<Texture> pages;
  std::vector<Shelf> shelves;
  int freeTop = 0;  // Of the last page.
  int pagesForOneFrame = 0;
  bool isFresh = false;
  std::int64_t generation = FreshGeneration();
};

}  // namespace sb

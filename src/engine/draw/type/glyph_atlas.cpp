/*
 * Rasterises a glyph the first time that a font and cut ask for it, packs it into shelves on large
 * pages and hands back its page and texture coordinates. Get looks in the map first, and only a
 * miss goes on to Store and ShelfFor. BeginFrame has to run between frames, since clearing the
 * pages leaves the page pointers of earlier results dangling.
 */
#include "engine/draw/type/glyph_atlas.h"

#include <utility>

namespace sb {
namespace {

constexpr int kPageSide = 1024;
constexpr int kSparePages = 3;
constexpr int kShelfStep = 4;

std::uint64_t PackedKey(std::uint32_t glyph, const GlyphCut& cut) {
  const auto eighths = [](float pixels) { return static_cast<std::uint64_t>(pixels * 8); };
  return glyph | eighths(cut.size) << 20 | eighths(cut.outline) << 36 | eighths(cut.shift) << 52 |
         static_cast<std::uint64_t>(cut.hinted) << 56;
}

}  // namespace

void GlyphAtlas::BeginFrame() {
  // The frame after a clearing shows how many pages one frame needs. Before the first clearing
  // that count is 0, so a fourth page brings it about.
  if (std::exchange(isFresh, false)) pagesForOneFrame = Count(pages);
  if (Count(pages) <= pagesForOneFrame + kSparePages) return;
  glyphs.clear();
  shelves.clear();
  pages.clear();
  isFresh = true;
  generation = FreshGeneration();
}

const AtlasGlyph& GlyphAtlas::Get(const Font& font, std::uint32_t glyph, const GlyphCut& cut) {
  const auto [slot, isNew] = glyphs.try_emplace({&font, PackedKey(glyph, cut)});
  if (isNew) slot->second = Store(font.Rasterise(glyph, cut));
  return slot->second;
}

AtlasGlyph GlyphAtlas::Store(const GlyphImage& image) {
  // The quad takes in the inner of two clear rims; the outer keeps the filter off the neighbours.
  const PixelSize size = image.bitmap.size + 4;
  if (image.bitmap.pixels.empty() || size.x > kPageSide || size.y > kPageSide) return {};
  Shelf& shelf = ShelfFor(size);
  const Vec2 corner = shelf.next;
  shelf.page->Write(shelf.next, image.bitmap.Padded().Padded());
  shelf.next.x += size.x;
  return {shelf.page, image.corner + PixelSize(-1, 1), size - 2, (corner + 1.0f) / Vec2(kPageSide),
          (corner + Vec2(size) - 1.0f) / Vec2(kPageSide)};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(PixelSize size) {
  // Rounded up to a multiple of 4: a glyph 21 high asks for 24 and accepts shelves from 24 to 32.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    const bool suits = shelf.height >= height && shelf.height <= height * 4 / 3;
    if (suits && shelf.next.x + size.x <= kPageSide) return shelf;
  }
  if (pages.empty() || freeTop + height > kPageSide) {
    // A deque leaves its earlier pages where they are, so pointers held by shelves and glyphs stay
    // good.
    pages.emplace_back(PixelSize(kPageSide));
    freeTop = 0;
  }
  shelves.push_back({&pages.back(), {0, freeTop}, height});
  freeTop += height;
  return shelves.back();
}

}  // namespace sb

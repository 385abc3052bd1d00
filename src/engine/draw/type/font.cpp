/*
 * Opens each font file once and reads it with two libraries: HarfBuzz chooses and places glyphs,
 * FreeType turns their outlines into bitmaps. Shape yields the glyph ids that Rasterise takes, and
 * they agree because both libraries read the same face of the same file. Shape measures in ems,
 * Rasterise in pixels. Rasterise is const but changes the shared FreeType face, so calls for one
 * font must not overlap.
 */
#include "engine/draw/type/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb-ot.h>

#include <map>
#include <utility>

#include "base/log.h"
#include "engine/c_handle.h"

namespace sb {
namespace {

using Glyph = CHandle<FT_GlyphRec, FT_Done_Glyph>;

// Ligatures are off so that a caret can stand between any two letters.
constexpr hb_feature_t kFeatures[] = {
    {HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

FT_Library FreeType() {
  static const auto library = [] {
    FT_Library opened = nullptr;
    FT_Init_FreeType(&opened);
    return CHandle<FT_LibraryRec_, FT_Done_FreeType>(opened);
  }();
  return library.get();
}

// FreeType counts in 64ths of a pixel: 1.5 pixels become 96.
FT_Pos ToFixed(float pixels) { return RoundToInt(pixels * 64); }

// FreeType's conversions put a new glyph in the place of the old one, unless they fail.
void Convert(Glyph& glyph, auto conversion) {
  // The conversion frees the old glyph itself, so the handle must let go first. After a failure
  // `raw` is still the old glyph, and the handle takes it back.
  FT_Glyph raw = glyph.release();
  conversion(&raw);
  glyph.reset(raw);
}

// Pushes the outline outwards by that many pixels on each side. The result is a larger filled
// shape, not a ring, and without a stroker the glyph stays as it was.
void Grow(Glyph& glyph, float pixels) {
  FT_Stroker raw = nullptr;
  if (FT_Stroker_New(FreeType(), &raw) != 0) return;
  const CHandle<FT_StrokerRec_, FT_Stroker_Done> stroker(raw);
  FT_Stroker_Set(raw, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  Convert(glyph, [&](FT_Glyph* shape) { FT_Glyph_StrokeBorder(shape, raw, false, true); });
}

GlyphImage ImageOf(const FT_BitmapGlyphRec& glyph) {
  GlyphImage image{Bitmap(PixelSize(glyph.bitmap.width, glyph.bitmap.rows)),
                   {glyph.left, glyph.top}};
  for (int y = 0; y < image.bitmap.size.y; ++y) {
    for (int x = 0; x < image.bitmap.size.x; ++x) {
      // Rows lie `pitch` bytes apart, which can be more than the width. Equal channels make white
      // with premultiplied alpha: a cover of 128 is half-clear white, ready to be tinted.
      const std::uint8_t cover = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
      image.bitmap.Row(y)[x] = {cover, cover, cover, cover};
    }
  }
  return image;
}

}  // namespace

struct Font::Faces {
  CHandle<FT_FaceRec, FT_Done_Face> outlines;
  CHandle<hb_font_t, hb_font_destroy> shaper;
  // With 1000 units to the em, an advance of 600 comes out as 0.6.
  float emsPerUnit = 0;
  float pixelSize = 0;  // What `outlines` is set to.
};

Font::Font(std::unique_ptr<Faces> faces) : faces(std::move(faces)) {}
Font::~Font() = default;

const Font* Font::Find(const std::string& file) {
  const FT_Library library = FreeType();  // First, so that it outlives the fonts.
  static std::map<std::string, std::unique_ptr<Font>> fonts;
  // The empty slot goes in before the file is opened, so a missing font is tried and logged once
  // and is null from then on.
  const auto [slot, isNew] = fonts.try_emplace(file);
  if (!isNew) return slot->second.get();

  FT_Face outlines = nullptr;
  if (FT_New_Face(library, file.c_str(), 0, &outlines) != 0) {
    Log::Warning("The font {} is missing", file);
    return nullptr;
  }
  // The shaper holds its own references to the face and the blob, so these handles may let go on
  // return.
  const CHandle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
  const CHandle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
  auto faces = std::make_unique<Faces>();
  faces->outlines.reset(outlines);
  faces->shaper.reset(hb_font_create(face.get()));
  faces->emsPerUnit = 1.0f / hb_face_get_upem(face.get());
  slot->second = std::make_unique<Font>(std::move(faces));
  return slot->second.get();
}

bool Font::Has(char32_t letter) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(faces->shaper.get(), letter, &glyph);
}

float Font::CapHeight() const {
  hb_position_t height = 0;
  hb_ot_metrics_get_position_with_fallback(faces->shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT,
                                           &height);
  return height * faces->emsPerUnit;
}

std::vector<ShapedGlyph> Font::Shape(std::span<const std::uint32_t> letters) const {
  const CHandle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_add_utf32(buffer.get(), letters.data(), Count(letters), 0, Count(letters));
  // Set by hand, not guessed from the letters: all text is shaped as Latin from left to right.
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
  hb_shape(faces->shaper.get(), buffer.get(), kFeatures, std::size(kFeatures));

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
  std::vector<ShapedGlyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    // The cluster is the index in `letters` that the glyph came from.
    glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster),
                      places[i].x_advance * faces->emsPerUnit,
                      Vec2(places[i].x_offset, places[i].y_offset) * faces->emsPerUnit});
  }
  return glyphs;
}

GlyphImage Font::Rasterise(std::uint32_t id, const GlyphCut& cut) const {
  const FT_Face face = faces->outlines.get();
  if (std::exchange(faces->pixelSize, cut.size) != cut.size) {
    // A width of 0 means the same as the height, and at 72 dots per inch a point is a pixel, so
    // the size counts in pixels.
    FT_Set_Char_Size(face, 0, ToFixed(cut.size), 72, 72);
  }
  const FT_Int32 hinting = cut.hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
  // Embedded bitmaps are refused because the steps below need an outline.
  if (FT_Load_Glyph(face, id, hinting | FT_LOAD_NO_BITMAP) != 0) return {};
  // Moved before it is rendered, so that a fraction of a pixel shows in the edges: 0.25 is 16 of
  // the 64ths.
  FT_Outline_Translate(&face->glyph->outline, ToFixed(cut.shift), 0);

  FT_Glyph raw = nullptr;
  // A copy, so growing and rendering it leave the face's own glyph alone.
  if (FT_Get_Glyph(face->glyph, &raw) != 0) return {};
  Glyph glyph(raw);
  if (cut.outline > 0) Grow(glyph, cut.outline);
  Convert(glyph,
          [](FT_Glyph* shape) { FT_Glyph_To_Bitmap(shape, FT_RENDER_MODE_NORMAL, nullptr, true); });
  // A failed rendering leaves an outline here, which must not be read as a bitmap.
  if (glyph->format != FT_GLYPH_FORMAT_BITMAP) return {};
  return ImageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph.get()));
}

}  // namespace sb

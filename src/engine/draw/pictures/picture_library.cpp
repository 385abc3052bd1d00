/*
 * Turns picture names into recipes of artwork, tint and layers, and paints those into bitmaps.
 * FindPicture resolves a name once and keeps the recipe for good; an entry made of other pictures
 * calls it again for each of them, so recipes point at one another inside its map. The map has no
 * lock, so look-ups must not overlap between threads, whereas Paint only reads finished recipes.
 */
#include "engine/draw/pictures/picture_library.h"

#include <algorithm>
#include <unordered_map>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/art.h"
#include "engine/catalog.h"
#include "engine/draw/sprite.h"

namespace sb {
namespace {

constexpr float kPixelsPerUnit = 100;
constexpr std::string_view kPackagePrefix = "package:";

struct PictureEntry {
  std::string file;
  Picture picture;
  std::optional<Vec2> focus;
  std::optional<float> zoom;
  std::optional<Color> tint;
  Picture behind;
  Picture over;
  std::optional<float> overScale;
  SB_FIELDS(file, picture, focus, zoom, tint, behind, over, overScale)
};

const Catalog<PictureEntry>& Manifest() {
  static const auto manifest = ReadCatalog<PictureEntry>("pictures");
  return manifest;
}

PictureRecipe Missing() { return {.artwork = Artwork::Placeholder(), .complete = false}; }

PictureRecipe FromFile(const std::filesystem::path& file) {
  if (auto artwork = Artwork::Open(file)) return {.artwork = std::move(artwork)};
  Log::Warning("The picture {} is missing", file.native());
  return Missing();
}

// An entry made from another picture keeps whatever of that one it does not set itself.
PictureRecipe FromEntry(const PictureEntry& entry) {
  PictureRecipe recipe;
  if (entry.picture) recipe = FindPicture(entry.picture);
  // A file replaces the whole recipe, so nothing of `picture` is left when an entry names both.
  if (!entry.file.empty()) recipe = FromFile(ArtPackageFolder() / entry.file);
  recipe.focus = entry.focus.value_or(recipe.focus);
  recipe.zoom = std::max(entry.zoom.value_or(recipe.zoom), 0.01f);
  recipe.tint = entry.tint.value_or(recipe.tint);
  recipe.overScale = std::max(entry.overScale.value_or(recipe.overScale), 0.01f);
  // Plain pointers will do, since map elements stay where they are when it grows and none is
  // erased.
  if (entry.behind) recipe.behind = &FindPicture(entry.behind);
  if (entry.over) recipe.over = &FindPicture(entry.over);
  for (const PictureRecipe* layer : {recipe.behind, recipe.over}) {
    if (layer && !layer->complete) recipe.complete = false;
  }
  return recipe;
}

PictureRecipe Resolve(Picture picture) {
  const std::string name(picture.Name());
  if (picture == Sprite::Solid()) return {.artwork = Artwork::Solid()};
  if (name.starts_with(kPackagePrefix)) {
    return FromFile(ArtPackageFolder() / name.substr(kPackagePrefix.size()));
  }
  // The manifest comes before the folder, so an entry hides an SVG of the same name.
  if (const auto entry = Manifest().find(name); entry != Manifest().end()) {
    return FromEntry(entry->second);
  }
  return FromFile(ContentFolder() / "art" / (name + ".svg"));
}

// Where the artwork lies when it covers the box, in shares of the box.
Rect CoveringPlace(const PictureRecipe& recipe, Vec2 box) {
  // Artwork of 200 by 100 in a square box gets size (2, 1) at zoom 1. A focus of (0.25, 0.5) moves
  // it by 0.5, so the box shows its left half, with the focus in the middle.
  const Vec2 natural = recipe.artwork->Size() / box;
  const Vec2 size = natural / std::min(natural.x, natural.y) * recipe.zoom;
  Vec2 offset = (0.5f - recipe.focus) * size;
  // The clamp keeps the artwork's edges from coming inside the box, and centres it where it is
  // smaller. With a layer behind, gaps are filled by that, so the focus is followed exactly.
  if (!recipe.behind) {
    const Vec2 slack = glm::max(size - 1.0f, 0.0f) / 2.0f;
    offset = glm::clamp(offset, -slack, slack);
  }
  return {0.5f + offset, size};
}

// Paints the layer centred and whole, on a clear bitmap of the full size.
Bitmap PaintInset(const PictureRecipe& layer, PixelSize pixels, Vec2 box, float scale) {
  const Vec2 natural = layer.NaturalSize();
  // A 2 by 1 layer at scale 0.5 in a 4 by 4 box gets size (2, 1). On 400 by 400 pixels that leaves
  // margins of 100 and 150, and an inset of 200 by 100.
  const Vec2 size = natural / std::max(natural.x, natural.y) * std::min(box.x, box.y) * scale;
  const PixelSize margin = glm::round((1.0f - size / box) * Vec2(pixels) / 2.0f);
  const PixelSize insetPixels = glm::max(pixels - 2 * margin, 1);
  return layer.Paint(insetPixels, size, false)
      .Resampled(pixels, {Vec2(margin) + Vec2(insetPixels) / 2.0f, insetPixels});
}

}  // namespace

Vec2 PictureRecipe::NaturalSize() const {
  if (artwork) return artwork->Size() / kPixelsPerUnit;
  return behind ? behind->NaturalSize() : Vec2(1);
}

Bitmap PictureRecipe::Paint(PixelSize pixels, Vec2 box, bool covers) const {
  Bitmap bitmap;
  const auto lay = [&](Bitmap layer) {
    if (bitmap.pixels.empty()) {
      bitmap = std::move(layer);
    } else {
      bitmap.Cover(layer);
    }
  };
  if (behind) lay(behind->Paint(pixels, box, true));
  if (artwork) {
    const Rect place = covers ? CoveringPlace(*this, box) : Rect{Vec2(0.5f), Vec2(1)};
    Bitmap layer =
        artwork->Render(pixels, {place.centre * Vec2(pixels), place.size * Vec2(pixels)});
    // Only the recipe's own artwork is tinted; the layers bring their own tints.
    if (tint != kWhite) layer.Tint(tint);
    lay(std::move(layer));
  }
  if (over) lay(PaintInset(*over, pixels, box, overScale));
  return bitmap.pixels.empty() ? Bitmap(pixels) : bitmap;
}

const PictureRecipe& FindPicture(Picture picture) {
  // An entry is empty while it is being resolved.
  static std::unordered_map<const void*, std::optional<PictureRecipe>> recipes;
  const auto [slot, isNew] = recipes.try_emplace(picture.Identity());
  // Taken before Resolve, because look-ups nested in it can grow the map, which invalidates the
  // iterator but not this reference. If a picture leads back to itself, the inner call finds the
  // slot there but empty, and gets the placeholder below.
  std::optional<PictureRecipe>& recipe = slot->second;
  if (isNew) recipe = Resolve(picture);
  if (recipe) return *recipe;

  Log::Error("The picture {} is made of itself", picture.Name());
  static const PictureRecipe kMissing = Missing();
  return kMissing;
}

Picture PackagePicture(std::string_view file) {
  return Picture(fmt::format("{}{}", kPackagePrefix, file));
}

bool Exists(Picture picture) { return picture && FindPicture(picture).complete; }

std::vector<Picture> AllPictures() {
  std::vector<Picture> pictures = IdsIn<Picture>(Manifest());
  const std::filesystem::path folder = ContentFolder() / "art";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".svg") continue;
    // `art/units/knight.svg` becomes `units/knight`, the form from which Resolve builds the path
    // again.
    pictures.emplace_back(entry.path().lexically_relative(folder).replace_extension().native());
  }
  std::ranges::sort(pictures, {}, &Picture::Name);
  return pictures;
}

}  // namespace sb

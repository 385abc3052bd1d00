// What a picture's name stands for: an SVG of our own, or an entry of content/art/pictures/.
#pragma once

#include <memory>

#include "engine/asset_id.h"
#include "engine/draw/pictures/artwork.h"

namespace sb {

// Never changed or freed once made, so any thread may paint from it.
struct PictureRecipe {
  std::shared_ptr<const Artwork> artwork;  // Null for a picture that is only layers.
  Vec2 focus{0.5f, 0.5f};
  float zoom = 1;
  Color tint = kWhite;
  const PictureRecipe* behind = nullptr;
  const PictureRecipe* over = nullptr;
  float overScale = 0.7f;
  bool complete = true;  // False when a placeholder stands in for any part.

  // In world units.
  Vec2 NaturalSize() const;
  // Stretched over a box of that shape, or else covering it.
  Bitmap Paint(PixelSize pixels, Vec2 box, bool covers) const;
};

// What is missing is logged, once, and gets a placeholder.
const PictureRecipe& FindPicture(Picture picture);

// A file of the art package, with no entry of its own.
Picture PackagePicture(std::string_view file);

}  // namespace sb

// One picture file, SVG or pixels, which can be drawn at any size and from any thread.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/draw/bitmap.h"

namespace sb {

class Artwork {
 public:
  // Reads no more than it must. Null when the file is missing or is an SVG without a size.
  static std::shared_ptr<const Artwork> Open(const std::filesystem::path& file);
  // A plain white square.
  static std::shared_ptr<const Artwork> Solid();
  // What stands in for a picture that is missing or broken.
  static std::shared_ptr<const Artwork> Placeholder();

  virtual ~Artwork() = default;

  // In its own pixels.
  virtual Vec2 Size() const = 0;
  // Stretched over `place`, on a clear bitmap that may show only a part of it. Throws
  // std::runtime_error when the file is broken.
  virtual Bitmap Render(PixelSize canvasSize, Rect place) const = 0;
};

}  // namespace sb

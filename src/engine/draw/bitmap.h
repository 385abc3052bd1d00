// Pixels in main memory: RGBA with premultiplied alpha, so that filtering leaves no dark fringes.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "base/math.h"

struct SDL_Surface;

namespace sb {

using PixelSize = glm::ivec2;

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(PixelSize size, Pixel fill = {}) : size(size), pixels(size.x * size.y, fill) {}
  // Frees the surface. A null one throws std::runtime_error with SDL's last error.
  static Bitmap Take(SDL_Surface* surface);

  Pixel* Row(int y) { return pixels.data() + y * size.x; }
  const Pixel* Row(int y) const { return pixels.data() + y * size.x; }
  Pixel At(int x, int y) const { return Row(y)[x]; }
  std::size_t Bytes() const { return pixels.size() * sizeof(Pixel); }
  bool IsOpaque() const;

  void Tint(Color color);
  // Both take a bitmap of the same size.
  void Cover(const Bitmap& top);
  void Mask(const Bitmap& mask);

  // This picture filtered into `place`, on a clear bitmap that may show only a part of it.
  Bitmap Resampled(PixelSize canvasSize, Rect place) const;
  // With a clear pixel all round.
  Bitmap Padded() const;

  PixelSize size{0, 0};
  std::vector<Pixel> pixels;
};

}  // namespace sb

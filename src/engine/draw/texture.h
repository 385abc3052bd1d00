// Pixels for the graphics card. They are sent when first drawn, and may still be in the making.
#pragma once

#include <SDL_render.h>

#include <chrono>
#include <future>
#include <vector>

#include "engine/c_handle.h"
#include "engine/draw/bitmap.h"

namespace sb {

// Waiting for another thread is a matter of the machine's time, whatever the game's clock says.
using Deadline = std::chrono::steady_clock::time_point;

class Texture {
 public:
  struct Content {
    Bitmap bitmap;
    bool opaque = false;  // Inside its clear rim.
  };

  explicit Texture(PixelSize size, std::future<Content> content = {})
      : size(size), coming(std::move(content)) {}

  PixelSize Size() const { return size; }
  std::size_t Bytes() const { return sizeof(Pixel) * size.x * size.y; }
  bool IsReady() const { return ArrivesBy({}); }
  bool IsOpaque() const { return opaque; }

  void Write(PixelSize corner, Bitmap bitmap) { patches.push_back({corner, std::move(bitmap)}); }

  // Null when the pixels are not there by the deadline.
  SDL_Texture* Upload(SDL_Renderer* renderer, Deadline deadline);

 private:
  struct Patch {
    PixelSize corner;
    Bitmap bitmap;
  };

  bool ArrivesBy(Deadline deadline) const;

  PixelSize size;
  std::future<Content> coming;
  std::vector<Patch> patches;
  bool opaque = false;
  CHandle<SDL_Texture, SDL_DestroyTexture> handle;
};

}  // namespace sb

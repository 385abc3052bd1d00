/*
 * Gathers pixels from a future or from Write as patches, and sends them to an SDL texture on
 * Upload, which changes nothing if the future misses the deadline.
 */
#include "engine/draw/texture.h"

namespace sb {

// A deadline long past, such as the one IsReady passes, asks without waiting.
bool Texture::ArrivesBy(Deadline deadline) const {
  return !coming.valid() || coming.wait_until(deadline) == std::future_status::ready;
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer, Deadline deadline) {
  if (!ArrivesBy(deadline)) return nullptr;
  if (coming.valid()) {
    // This empties the future, so later uploads no longer wait.
    Content content = coming.get();
    opaque = content.opaque;
    Write({0, 0}, std::move(content.bitmap));
  }
  if (!handle) {
    handle.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                   size.x, size.y));
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  }
  for (const auto& [corner, bitmap] : patches) {
    const SDL_Rect area{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
    SDL_UpdateTexture(handle.get(), &area, bitmap.pixels.data(), bitmap.size.x * sizeof(Pixel));
  }
  patches.clear();
  return handle.get();
}

}  // namespace sb

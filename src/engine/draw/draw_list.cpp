/*
 * Gathers quads into runs of equal order and material, sorts the runs and sends them to SDL. A
 * frame goes through Clear, Add, Finish and Submit in that order; Submit reads only what Finish
 * has built. Sorting runs instead of quads keeps the work small.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>

namespace sb {

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void DrawList::Clear() {
  quads.clear();
  runs.clear();
  sortedQuads.clear();
  batches.clear();
}

void DrawList::Add(DrawOrder order, const Material& material, const Quad& quad) {
  if (runs.empty() || runs.back().order != order || runs.back().material != material) {
    runs.push_back({order, material, Count(quads), 0});
  }
  ++runs.back().quadCount;
  quads.push_back(quad);
}

void DrawList::Finish() {
  // The sort must be stable: runs of equal order keep the order they were added in.
  std::ranges::stable_sort(runs, {}, &Run::order);
  for (const Run& run : runs) {
    // Neighbours merge even if their orders differ, since they are already sorted. Runs A, B, A
    // with orders 1, 2, 1 become two batches.
    if (batches.empty() || batches.back().material != run.material) {
      batches.push_back({run.order, run.material, Count(sortedQuads), 0});
    }
    batches.back().quadCount += run.quadCount;
    const auto first = quads.begin() + run.firstQuad;
    sortedQuads.insert(sortedQuads.end(), first, first + run.quadCount);
  }
  // Clear leaves the indices alone, so they grow only when a frame has more quads than any before.
  // Quad 1 gets 4, 5, 6, 4, 6, 7.
  for (int quad = Count(indices) / 6; quad < Count(quads); ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
  }
}

void DrawList::Submit(SDL_Renderer* renderer, Deadline deadline) const {
  const SDL_BlendMode blend = PremultipliedBlend();
  SDL_SetRenderDrawBlendMode(renderer, blend);
  for (const Run& batch : batches) {
    const auto& [texture, clip, hidesGround] = batch.material;
    SDL_Texture* handle = nullptr;
    if (texture) {
      handle = texture->Upload(renderer, deadline);
      if (!handle) continue;
      // Set for each batch, as one texture may serve both kinds.
      SDL_SetTextureBlendMode(handle,
                              hidesGround && texture->IsOpaque() ? SDL_BLENDMODE_NONE : blend);
    }
    const SDL_Rect area{clip.min.x, clip.min.y, clip.max.x - clip.min.x, clip.max.y - clip.min.y};
    SDL_RenderSetClipRect(renderer, &area);
    // The vertices start at the batch's first quad, so its indices count from 0.
    SDL_RenderGeometry(renderer, handle, sortedQuads[batch.firstQuad].data(), batch.quadCount * 4,
                       indices.data(), batch.quadCount * 6);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace sb

// A frame as quads in pixels: collected in tree order, sorted, and sent in as few calls as can be.
#pragma once

#include <SDL_render.h>

#include <array>
#include <vector>

#include "engine/draw/texture.h"
#include "engine/scene/node.h"

namespace sb {

// Pixels from the top left; `max` is just outside.
struct PixelArea {
  PixelSize min{0, 0};
  PixelSize max{0, 0};

  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  PixelArea Within(const PixelArea& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  bool operator==(const PixelArea&) const = default;
};

// What quads must share to go in one call.
struct Material {
  Texture* texture = nullptr;  // Null for plain colour.
  PixelArea clip;
  bool hidesGround = false;  // If its texture is opaque, which spares the blending.

  bool operator==(const Material&) const = default;
};

class DrawList {
 public:
  using Quad = std::array<SDL_Vertex, 4>;

  void Clear();
  void Add(DrawOrder order, const Material& material, const Quad& quad);
  void Finish();
  // Leaves out the quads of a texture that is not ready by the deadline.
  void Submit(SDL_Renderer* renderer, Deadline deadline) const;

  int BatchCount() const { return Count(batches); }

 private:
  struct Run {
    DrawOrder order;
    Material material;
    int firstQuad;
    int quadCount;
  };

  std::vector<Quad> quads;
  std::vector<Run> runs;
  std::vector<Quad> sortedQuads;
  std::vector<Run> batches;
  std::vector<int> indices;  // Two triangles a quad; every batch uses the start of it.
};

// For premultiplied colours. A colour with no alpha adds its light to what is below.
SDL_BlendMode PremultipliedBlend();

}  // namespace sb

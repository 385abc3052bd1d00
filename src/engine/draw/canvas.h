// What a node draws on. It walks the tree, keeps the pose, alpha, order and clip of the node in
// hand, and turns what that node draws into the frame's draw list.
#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/kept_quads.h"
#include "engine/draw/pictures/picture_cache.h"
#include "engine/draw/sprite.h"
#include "engine/draw/type/glyph_atlas.h"

namespace sb {

// A rectangle of a node's space, from its top left to its bottom right, and of a texture.
struct Patch {
  Vec2 from, to;
  Vec2 uvFrom{0, 0}, uvTo{1, 1};
};

class Canvas {
 public:
  // A snapshot takes everything as still and accepts no stand-in for a picture.
  enum class Purpose { Frame, Snapshot };

  void Record(Node& world, PixelSize targetSize, Purpose purpose);
  const DrawList& List() const { return list; }

  // For the node in hand.

  const Transform& ToPixels() const { return context.toPixels; }
  const Transform& WorldToPixels() const { return worldToPixels; }
  bool Shows(const Transform& toPixels, Rect area) const;
  // `extent` is how large the node is in its own units.
  Motion Track(LastPose& last, Vec2 extent) const;

  // The colour as a vertex takes it, faded with the node.
  SDL_Color Ink(Color color, Blend blend = Blend::Normal) const;
  void Draw(const Transform& toPixels, const Patch& patch, Texture* texture, SDL_Color ink,
            bool hidesGround = false);
  // A plain rectangle whose edges fade over one pixel.
  void FillSmooth(const Transform& toPixels, Rect area, SDL_Color ink);

  // The alpha the node in hand is faded by.
  float Fade() const { return context.alpha; }
  // Until the next call, every quad drawn is also kept in `into`, which starts empty.
  void Keep(KeptQuads* into);
  void Redraw(const KeptQuads& kept);

  PictureCache pictures;
  GlyphAtlas glyphs;

 private:
  struct Context {
    Transform toPixels;
    float alpha = 1;
    DrawOrder order;
    PixelArea clip;
  };

  void Visit(Node& node, const Context& parent);
  void Add(const Material& material, const DrawList::Quad& quad);

  DrawList list;
  Context context;
  Transform worldToPixels;
  KeptQuads* keeping = nullptr;
  Purpose purpose = Purpose::Frame;
  std::int64_t frame = 0;
};

// Pixels to a unit along each of the node's axes.
inline Vec2 PixelsPerUnit(const Transform& toPixels) {
  return {glm::length(toPixels.xAxis), glm::length(toPixels.yAxis)};
}

inline bool IsUpright(const Transform& toPixels) {
  constexpr float kTolerance = 1e-4f;
  return std::abs(toPixels.xAxis.y) <= kTolerance * std::abs(toPixels.xAxis.x) &&
         std::abs(toPixels.yAxis.x) <= kTolerance * std::abs(toPixels.yAxis.y);
}

}  // namespace sb

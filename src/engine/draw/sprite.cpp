#include "engine/draw/sprite.h"

#include <algorithm>
#include <limits>

#include "engine/draw/canvas.h"
#include "engine/draw/pictures/picture_library.h"

namespace sb {
namespace {

// Filtering blurs a slanted picture; some more texels than pixels make up for it.
constexpr float kSlantOversampling = 1.4f;

// The cuts through a sprite along one axis: its two edges, and for a nine-slice two more.
struct Cuts {
  struct Cut {
    float position, uv;
  };

  // Drops what lies beyond the position.
  void EndAt(float position) {
    for (int i = 1; i < count; ++i) {
      if (at[i].position <= position) continue;
      const Cut& before = at[i - 1];
      const float share = (position - before.position) / (at[i].position - before.position);
      at[i] = {position, Lerp(before.uv, at[i].uv, share)};
      count = i + 1;
    }
  }

  std::array<Cut, 4> at;
  int count;
};

// `texel` is in the node's units. The texture's clear rim smooths an edge that cuts through pixels.
Cuts CutAxis(float length, int texels, float texel, float border, bool withRim) {
  const float half = length / 2;
  const float uvPerTexel = 1.0f / (texels + 2);
  const Cuts::Cut first = withRim ? Cuts::Cut{-half - texel, 0} : Cuts::Cut{-half, uvPerTexel};
  const Cuts::Cut last{-first.position, 1 - first.uv};
  if (border <= 0) return {{first, last}, 2};

  const float borderTexels = std::min(std::round(border / texel), texels / 2.0f);
  const float inner = std::max(half - borderTexels * texel, 0.0f);
  const float uv = (1 + borderTexels) * uvPerTexel;
  return {{first, {-inner, uv}, {inner, 1 - uv}, last}, 4};
}

// Moves the edges of an upright box onto the nearest lines between pixels.
Transform SnappedToPixels(const Transform& toPixels, Vec2 box) {
  const Vec2 scale{toPixels.xAxis.x, toPixels.yAxis.y};
  const Vec2 pixels = glm::max(glm::round(glm::abs(scale) * box), 1.0f);
  const Vec2 snapped = glm::sign(scale) * pixels / box;
  return {
      {snapped.x, 0}, {0, snapped.y}, glm::round(toPixels.origin - pixels / 2.0f) + pixels / 2.0f};
}

Vec2 TexelsPerUnit(const Transform& toPixels, Motion motion) {
  const Vec2 scale = PixelsPerUnit(toPixels);
  // A card that turns is narrow only for a moment.
  if (motion == Motion::Scaling) return Vec2(std::max(scale.x, scale.y));
  return IsUpright(toPixels) ? scale : scale * kSlantOversampling;
}

}  // namespace

Vec2 Sprite::Size() const {
  if (size) return *size;
  return picture ? FindPicture(picture).NaturalSize() : Vec2(0);
}

Rect Sprite::WorldArea() const {
  const Transform world = WorldTransform();
  const Vec2 half = Size() / 2.0f;
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Vec2 corner : {-half, half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
    low = glm::min(low, world.Apply(corner));
    high = glm::max(high, world.Apply(corner));
  }
  return {(low + high) / 2.0f, high - low};
}

Vec2 Sprite::DrawnSize() const {
  const Vec2 box = Size();
  if (fit != Fit::Contain) return box;
  const Vec2 natural = FindPicture(picture).NaturalSize();
  return natural * std::min(box.x / natural.x, box.y / natural.y);
}

void Sprite::Draw(Canvas& canvas) {
  if (!picture || Tint().a <= 0 || !(fill > 0)) return;
  const Vec2 box = DrawnSize();
  if (!(box.x > 0 && box.y > 0) || !canvas.Shows(canvas.ToPixels(), {{0, 0}, box})) return;

  DrawnAs now{canvas.ToPixels(),
              canvas.Track(lastPose, box),
              canvas.Fade(),
              Tint(),
              box,
              picture,
              mask,
              border,
              fill,
              fit,
              blend};
  // Most sprites stand still most of the time, and then their quads are the same as before.
  if (now == drawnAs && canvas.pictures.Hold(held)) return canvas.Redraw(drawn);
  canvas.Keep(&drawn);
  const std::optional<PictureCache::Held> kept = Paint(canvas, box, now.motion);
  canvas.Keep(nullptr);
  drawnAs.reset();
  if (kept) {
    drawnAs = now;
    held = *kept;
  }
}

std::optional<PictureCache::Held> Sprite::Paint(Canvas& canvas, Vec2 box, Motion motion) {
  const bool snaps = motion == Motion::Still && IsUpright(canvas.ToPixels());
  const Transform toPixels = snaps ? SnappedToPixels(canvas.ToPixels(), box) : canvas.ToPixels();
  const SDL_Color ink = canvas.Ink(Tint(), blend);
  const float rightEdge = box.x * (std::min(fill, 1.0f) - 0.5f);

  static const Picture kSolid = Solid();
  if (picture == kSolid && !mask) {
    const Vec2 from = -box / 2.0f;
    const Vec2 to{rightEdge, box.y / 2};
    if (snaps) {
      canvas.Draw(toPixels, {from, to}, nullptr, ink);
    } else {
      canvas.FillSmooth(toPixels, {(from + to) / 2.0f, to - from}, ink);
    }
    return PictureCache::Held{};
  }

  // Along a sliced axis the texture holds the picture at its own size.
  Vec2 painted = box;
  if (border.x > 0) painted.x = FindPicture(picture).NaturalSize().x;
  if (border.y > 0) painted.y = FindPicture(picture).NaturalSize().y;
  const Vec2 density = TexelsPerUnit(toPixels, motion);
  std::optional<PictureCache::Held> finished;
  Texture& texture = canvas.pictures.Get({picture, mask, painted, fit == Fit::Cover},
                                         painted * density, motion != Motion::Scaling, &finished);

  const PixelSize texels = texture.Size() - 2;
  const bool exact = snaps && texels == PixelSize(glm::round(painted * density));
  const Vec2 texel = exact ? 1.0f / density : painted / Vec2(texels);
  Cuts across = CutAxis(box.x, texels.x, texel.x, border.x, !exact);
  const Cuts down = CutAxis(box.y, texels.y, texel.y, border.y, !exact);
  if (fill < 1) across.EndAt(rightEdge);

  for (int row = 1; row < down.count; ++row) {
    for (int column = 1; column < across.count; ++column) {
      const auto [left, right] = std::pair(across.at[column - 1], across.at[column]);
      const auto [top, bottom] = std::pair(down.at[row - 1], down.at[row]);
      canvas.Draw(toPixels,
                  {{left.position, -top.position},
                   {right.position, -bottom.position},
                   {left.uv, top.uv},
                   {right.uv, bottom.uv}},
                  &texture, ink, exact);
    }
  }
  return finished;
}

}  // namespace sb

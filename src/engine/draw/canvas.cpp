/*
 * Turns a node tree into a draw list. Record resets the list, opens the frame for the caches and
 * visits the tree from its root. Visit combines each node's pose, alpha, order and clip with its
 * parent's and stores them as the context, then calls the node's Draw. The drawing methods read
 * that context, so they have meaning only during such a call. Every quad ends in the list, which
 * Record finishes last.
 */
#include "engine/draw/canvas.h"

#include <algorithm>
#include <atomic>

#include "base/log.h"
#include "engine/draw/screen.h"

namespace sb {
namespace {

constexpr float kInvisibleAlpha = 0.002f;

// The upright box round a rectangle that may be turned. At 100 pixels a unit, a 2 by 1 rectangle
// turned by a quarter gives 100 by 200 pixels.
Rect BoundsOf(const Transform& toPixels, Rect area) {
  return {toPixels.Apply(area.centre),
          glm::abs(toPixels.xAxis * area.size.x) + glm::abs(toPixels.yAxis * area.size.y)};
}

PixelArea PixelsOf(const Transform& toPixels, Rect area) {
  // Converting a float beyond the range of int is undefined, so points are clamped before they are
  // rounded.
  constexpr float kFarOutside = 1e6f;
  const Rect bounds = BoundsOf(toPixels, area);
  const auto nearest = [](Vec2 point) {
    return PixelSize(glm::round(glm::clamp(point, -kFarOutside, kFarOutside)));
  };
  return {nearest(bounds.Min()), nearest(bounds.Max())};
}

SDL_Vertex VertexAt(Vec2 pixel, SDL_Color ink, Vec2 uv = {}) {
  return {{pixel.x, pixel.y}, ink, {uv.x, uv.y}};
}

bool IsClose(Vec2 a, Vec2 b) { return glm::length(a - b) < 0.002f; }

}  // namespace

std::int64_t FreshGeneration() {
  static std::atomic<std::int64_t> last = 0;
  return ++last;
}

void Canvas::Record(Node& world, PixelSize targetSize, Purpose newPurpose) {
  purpose = newPurpose;
  ++frame;
  list.Clear();
  pictures.BeginFrame(purpose == Purpose::Frame);
  glyphs.BeginFrame();
  worldToPixels = Screen::WorldToPixels(targetSize);
  Visit(world, {.toPixels = worldToPixels, .clip = PixelsOf({}, Screen::Viewport(targetSize))});
  list.Finish();
}

void Canvas::Visit(Node& node, const Context& parent) {
  // Returning here drops the whole subtree, as children inherit both the fading and the switch.
  if (!node.IsActiveInTree() || parent.alpha * node.Alpha() < kInvisibleAlpha) return;
  Context own{parent.toPixels * node.LocalTransform(), parent.alpha * node.Alpha(),
              node.OrderWithin(parent.order), parent.clip};
  if (own.toPixels.IsFlat() || !std::isfinite(own.toPixels.Determinant())) return;
  // A clip can only shrink on the way down the tree.
  if (node.Clip()) own.clip = own.clip.Within(PixelsOf(own.toPixels, *node.Clip()));
  if (own.clip.IsEmpty()) return;

  // Children get `own` and not `context`, because each visit overwrites `context`.
  context = own;
  RunProtected("drawing", [&] { node.Draw(*this); });
  // Ends a Keep that the node left open, also after a failed Draw, so that its children's quads
  // are not collected.
  keeping = nullptr;
  for (const auto& child : node.RawChildren()) Visit(*child, own);
}

bool Canvas::Shows(const Transform& toPixels, Rect area) const {
  const Rect bounds = BoundsOf(toPixels, area);
  return bounds.Max().x > context.clip.min.x && bounds.Min().x < context.clip.max.x &&
         bounds.Max().y > context.clip.min.y && bounds.Min().y < context.clip.max.y;
}

Motion Canvas::Track(LastPose& last, Vec2 extent) const {
  const Transform& toPixels = context.toPixels;
  const LastPose now{toPixels.Apply(extent), PixelsPerUnit(toPixels) * extent, frame};
  const LastPose before = std::exchange(last, now);
  // A pose from any but the frame just before says nothing about motion, as when the node is first
  // seen or was hidden for a while.
  if (purpose == Purpose::Snapshot || before.frame != frame - 1) return Motion::Still;
  // The size is compared first, since scaling moves the corner as well.
  if (!IsClose(before.size, now.size)) return Motion::Scaling;
  return IsClose(before.corner, now.corner) ? Motion::Still : Motion::Moving;
}

// Multiplies the colour by its alpha. White at half alpha gives 128 in all four channels; with
// Blend::Add the alpha is 0, so the ground is not dimmed.
SDL_Color Canvas::Ink(Color color, Blend blend) const {
  const float alpha = std::clamp(color.a * context.alpha, 0.0f, 1.0f);
  const auto channel = [&](float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * alpha * 255 + 0.5f);
  };
  return {channel(color.r), channel(color.g), channel(color.b), channel(blend == Blend::Normal)};
}

void Canvas::Draw(const Transform& toPixels, const Patch& patch, Texture* texture, SDL_Color ink,
                  bool hidesGround) {
  const auto& [from, to, uvFrom, uvTo] = patch;
  // A faded quad must let the ground through, whatever the caller claims.
  Add({texture, context.clip, hidesGround && ink.a == 255},
      {VertexAt(toPixels.Apply(from), ink, uvFrom),
       VertexAt(toPixels.Apply({to.x, from.y}), ink, {uvTo.x, uvFrom.y}),
       VertexAt(toPixels.Apply(to), ink, uvTo),
       VertexAt(toPixels.Apply({from.x, to.y}), ink, {uvFrom.x, uvTo.y})});
}

void Canvas::FillSmooth(const Transform& toPixels, Rect area, SDL_Color ink) {
  constexpr std::array kCorners{Vec2(-0.5f, 0.5f), Vec2(0.5f, 0.5f), Vec2(0.5f, -0.5f),
                                Vec2(-0.5f, -0.5f)};
  // One pixel in the node's units. The solid core loses half a pixel on each side and the clear
  // rim gains as much: a square 10 pixels wide gets a core of 9 and a rim of 11.
  const Vec2 pixel = 1.0f / PixelsPerUnit(toPixels);
  const Vec2 core = glm::max(area.size - pixel, 0.0f);
  DrawList::Quad inner, outer;
  for (int i = 0; i < 4; ++i) {
    inner[i] = VertexAt(toPixels.Apply(area.centre + kCorners[i] * core), ink);
    outer[i] = VertexAt(toPixels.Apply(area.centre + kCorners[i] * (area.size + pixel)), {});
  }
  const Material plain{nullptr, context.clip};
  Add(plain, inner);
  for (int i = 0; i < 4; ++i) {
    const int next = (i + 1) % 4;
    // Four strips join core and rim by shared corners, so they neither overlap nor leave gaps.
    Add(plain, {outer[i], outer[next], inner[next], inner[i]});
  }
}

void Canvas::Keep(KeptQuads* into) {
  keeping = into;
  if (keeping) keeping->entries.clear();
}

// Takes order and clip from the present context but positions and inks as they were kept, so the
// caller must keep anew when pose or fade changes. It bypasses Canvas::Add, so these quads are not
// kept a second time.
void Canvas::Redraw(const KeptQuads& kept) {
  for (const auto& [texture, hidesGround, quad] : kept.entries) {
    list.Add(context.order, {texture, context.clip, hidesGround}, quad);
  }
}

void Canvas::Add(const Material& material, const DrawList::Quad& quad) {
  list.Add(context.order, material, quad);
  if (keeping) keeping->entries.push_back({material.texture, material.hidesGround, quad});
}

}  // namespace sb

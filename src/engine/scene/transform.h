// An affine map of the plane: where a node's own space lies in its parent's, or in the world.
#pragma once

#include "base/math.h"

namespace sb {

struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  bool operator==(const Transform&) const = default;

  Vec2 ApplyToDirection(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Apply(Vec2 point) const { return origin + ApplyToDirection(point); }

  // First `inner`, then this.
  Transform operator*(const Transform& inner) const {
    return {ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis), Apply(inner.origin)};
  }

  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // Scaled to nothing, or turned edge-on.
  bool IsFlat() const { return std::abs(Determinant()) < 1e-12f; }

  // The point that maps to `point`; for a flat transform, the origin.
  Vec2 Unapply(Vec2 point) const {
    if (IsFlat()) return {0, 0};
    const Vec2 d = point - origin;
    return Vec2(d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y) / Determinant();
  }
};

}  // namespace sb

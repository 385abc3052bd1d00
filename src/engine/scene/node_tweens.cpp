/*
 * Builds the tweens that move, scale, rotate, turn and fade a node. Most methods choose a getter,
 * a setter and a function from start value and progress to new value, and Drive joins these into a
 * Tween. MoveAlong builds its own, since it must first lay a curve from the node's position.
 * Punches and shakes carry their own decay, so they run on linear progress to keep their strokes
 * evenly timed.
 */
#include <algorithm>
#include <numbers>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "base/random.h"
#include "engine/scene/node.h"

namespace sb {
namespace {

constexpr int kSamplesPerCurveSpan = 16;

// `valueAt` gives the property from its start value and the progress.
template <class Value, class Function>
Tween Drive(Node* node, Value (Node::*get)() const, void (Node::*set)(Value), float seconds,
            Function valueAt) {
  // The start value is read when the tween calls the outer lambda, not when the tween is made. The
  // inner one then sets the property for each progress t.
  return {node, seconds, [=] {
            return [=, start = (node->*get)()](float t) { (node->*set)(valueAt(start, t)); };
          }};
}

template <class Value>
auto Towards(Value target) {
  return [target](Value start, float t) { return Lerp(start, target, t); };
}

auto ShortestWayTo(float degrees) {
  // The remainder lies between -180 and 180: from 350 to 10 it is 20, so the angle climbs towards
  // 370. At the end the target itself is returned, which leaves 10 and not 370.
  return [degrees](float start, float t) {
    return t == 1 ? degrees : start + std::remainder(degrees - start, 360.0f) * t;
  };
}

// One coordinate only, so that another tween may drive the other.
Tween DriveAxis(Node* node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), int axis,
                float target, float seconds) {
  return Drive(node, get, set, seconds, [=](Vec2 start, float t) {
    // Read afresh at each step, so the other coordinate keeps the value it has by then.
    Vec2 point = (node->*get)();
    point[axis] = Lerp(start[axis], target, t);
    return point;
  });
}

template <class Value>
auto Punch(Value kick, int swings, float elasticity) {
  return [=](Value start, float t) {
    // Each swing is half a sine wave. With 4 swings the first peaks at t = 0.125 with 0.875 of the
    // kick, and the next, at 0.375, reaches back by 0.625 times the elasticity.
    const float stroke = std::sin(t * std::numbers::pi_v<float> * swings);
    return start + kick * ((stroke < 0 ? stroke * elasticity : stroke) * (1 - t));
  };
}

// The point at `share` of the way along a line of evenly spaced stops.
template <class Value>
Value Between(const std::vector<Value>& stops, float share) {
  // Needs at least two stops. With 5 stops a share of 0.6 gives place 2.4, which is 0.4 of the way
  // from stop 2 to stop 3. For a share of 1 the cap on the index keeps index + 1 in range.
  const float place = std::clamp(share, 0.0f, 1.0f) * (Count(stops) - 1);
  const int index = std::min(static_cast<int>(place), Count(stops) - 2);
  return Lerp(stops[index], stops[index + 1], place - index);
}

template <class Value, class Jolt>
auto Shake(int jolts, Jolt randomJolt) {
  // The first and last stops stay zero, so the shake begins and ends at the start value. With 10
  // jolts the strength falls from 1 in steps of 0.1; with none the loop is skipped and nothing
  // moves.
  std::vector<Value> stops(std::max(jolts, 1) + 2, Value(0));
  for (int i = 1; i <= jolts; ++i) stops[i] = randomJolt() * (1 - (i - 1.0f) / jolts);
  return [stops](Value start, float t) { return start + Between(stops, t); };
}

std::vector<Vec2> SampleCurve(const std::vector<Vec2>& points) {
  // Clamping repeats the end points as the neighbours that the first and last spans lack.
  const auto at = [&](int i) { return points[std::clamp(i, 0, Count(points) - 1)]; };
  std::vector<Vec2> samples;
  for (int span = 0; span + 1 < Count(points); ++span) {
    for (int i = 0; i < kSamplesPerCurveSpan; ++i) {
      samples.push_back(glm::catmullRom(at(span - 1), at(span), at(span + 1), at(span + 2),
                                        static_cast<float>(i) / kSamplesPerCurveSpan));
    }
  }
  samples.push_back(points.back());
  return samples;
}

// As many points on the same line, but all equally far apart.
std::vector<Vec2> SpaceEvenly(const std::vector<Vec2>& line) {
  std::vector<float> reach{0};
  for (int i = 1; i < Count(line); ++i) {
    reach.push_back(reach.back() + glm::distance(line[i - 1], line[i]));
  }
  std::vector<Vec2> even{line.front()};
  for (int i = 1, next = 1; i + 1 < Count(line); ++i) {
    // For reaches 0, 1 and 4 the middle point is wanted at 2, a third of the way along the second
    // piece. `next` never has to go back, as the wanted distance grows with i. Coinciding points
    // give a zero length, which must not become a divisor.
    const float wanted = reach.back() * i / (Count(line) - 1);
    while (next + 1 < Count(line) && reach[next] < wanted) ++next;
    const float length = reach[next] - reach[next - 1];
    const float share = length > 0 ? (wanted - reach[next - 1]) / length : 0;
    even.push_back(Lerp(line[next - 1], line[next], share));
  }
  even.push_back(line.back());
  return even;
}

}  // namespace

Tween Node::MoveTo(Vec2 worldPosition, float seconds) {
  return Drive(this, &Node::WorldPosition, &Node::SetWorldPosition, seconds,
               Towards(worldPosition));
}

Tween Node::MoveXTo(float worldX, float seconds) {
  return DriveAxis(this, &Node::WorldPosition, &Node::SetWorldPosition, 0, worldX, seconds);
}

Tween Node::MoveYTo(float worldY, float seconds) {
  return DriveAxis(this, &Node::WorldPosition, &Node::SetWorldPosition, 1, worldY, seconds);
}

Tween Node::MoveLocalTo(Vec2 localPosition, float seconds) {
  return Drive(this, &Node::LocalPosition, &Node::SetLocalPosition, seconds,
               Towards(localPosition));
}

Tween Node::MoveLocalXTo(float x, float seconds) {
  return DriveAxis(this, &Node::LocalPosition, &Node::SetLocalPosition, 0, x, seconds);
}

Tween Node::MoveLocalYTo(float y, float seconds) {
  return DriveAxis(this, &Node::LocalPosition, &Node::SetLocalPosition, 1, y, seconds);
}

Tween Node::MoveAlong(std::vector<Vec2> worldPoints, float seconds) {
  return {this, seconds, [this, points = std::move(worldPoints)]() mutable {
            // Inserted only when the tween calls this, so the path starts from where the node is
            // by then.
            points.insert(points.begin(), WorldPosition());
            return [this, line = SpaceEvenly(SampleCurve(points))](float t) {
              SetWorldPosition(Between(line, t));
            };
          }};
}

Tween Node::ScaleTo(Vec2 target, float seconds) {
  return Drive<Vec2>(this, &Node::Scale, &Node::SetScale, seconds, Towards(target));
}

Tween Node::RotateTo(float degrees, float seconds) {
  return Drive(this, &Node::Rotation, &Node::SetRotation, seconds, ShortestWayTo(degrees));
}

Tween Node::RotateBy(float degrees, float seconds) {
  return Drive(this, &Node::Rotation, &Node::SetRotation, seconds,
               [degrees](float start, float t) { return start + degrees * t; });
}

Tween Node::TurnTo(float degrees, float seconds) {
  return Drive(this, &Node::Turn, &Node::SetTurn, seconds, ShortestWayTo(degrees));
}

Tween Node::FadeTo(float targetAlpha, float seconds) {
  return Drive(this, &Node::Alpha, &Node::SetAlpha, seconds, Towards(targetAlpha));
}

Tween Node::PunchPosition(Vec2 offset, float seconds, int swings, float elasticity) {
  return Drive(this, &Node::LocalPosition, &Node::SetLocalPosition, seconds,
               Punch(offset, swings, elasticity))
      .Ease(Ease::Linear);
}

Tween Node::PunchScale(Vec2 growth, float seconds, int swings, float elasticity) {
  return Drive<Vec2>(this, &Node::Scale, &Node::SetScale, seconds,
                     Punch(growth, swings, elasticity))
      .Ease(Ease::Linear);
}

Tween Node::PunchRotation(float degrees, float seconds, int swings, float elasticity) {
  return Drive(this, &Node::Rotation, &Node::SetRotation, seconds,
               Punch(degrees, swings, elasticity))
      .Ease(Ease::Linear);
}

Tween Node::ShakePosition(Vec2 strength, float seconds, int jolts) {
  const auto jolt = [strength] {
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    return Vec2(std::cos(angle), std::sin(angle)) * strength;
  };
  return Drive(this, &Node::LocalPosition, &Node::SetLocalPosition, seconds,
               Shake<Vec2>(jolts, jolt))
      .Ease(Ease::Linear);
}

Tween Node::ShakeRotation(float degrees, float seconds, int jolts) {
  const auto jolt = [degrees] { return Random::Range(-degrees, degrees); };
  return Drive(this, &Node::Rotation, &Node::SetRotation, seconds, Shake<float>(jolts, jolt))
      .Ease(Ease::Linear);
}

}  // namespace sb

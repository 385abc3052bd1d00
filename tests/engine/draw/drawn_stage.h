// A stage whose pixels a test can look at: 40 of them to a world unit.
#pragma once

#include "engine/draw/renderer.h"
#include "engine/engine.h"
#include "engine/scene/stepped_stage.h"

namespace sb {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class DrawnStage : public SteppedStage {
 protected:
  DrawnStage() {
    // 400 pixels at 40 to the unit show 10 units, from -5 to 5 both ways while the camera stands
    // at the origin.
    Screen::SetWindowSize(400, 400);
    Screen::BeginScene();
  }

  Sprite* AddBox(Color color, Vec2 position, Vec2 size, Node* parent = Stage::SceneRoot()) {
    auto* box = parent->AddChild<Sprite>("box", Sprite::Solid());
    box->SetSize(size);
    box->SetTint(color);
    box->SetLocalPosition(position);
    return box;
  }

  // At and the counts read this last shot, so a change shows in them after the next Shoot.
  void Shoot() { shot = Renderer::Current().Snapshot(stage); }

  Color At(Vec2 worldPoint) const {
    const PixelSize place = Screen::WorldToWindow(worldPoint);
    const Pixel pixel = shot.At(place.x, place.y);
    // Alpha is dropped: a pixel of 255, 0, 0 becomes 0xff0000, which equals kRed exactly.
    return Color::Hex(pixel.r << 16 | pixel.g << 8 | pixel.b);
  }

  int CountPixels(auto matches) const { return std::ranges::count_if(shot.pixels, matches); }
  int CountLitPixels() const {
    return CountPixels([](Pixel pixel) { return pixel.r + pixel.g + pixel.b > 0; });
  }

  Bitmap shot;
};

inline void PrintTo(Color color, std::ostream* out) {
  *out << color.r << ' ' << color.g << ' ' << color.b;
}

// Compares the channel that is furthest off, leaving alpha out; 0.02 is about 5 steps of 255.
MATCHER_P(LooksLike, color, "") {
  return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g),
                   std::abs(arg.b - color.b)}) < 0.02f;
}

}  // namespace sb

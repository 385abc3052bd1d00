// The window as the game sees it. A scene keeps the view that it began with; a window resized
// meanwhile scales that view to fit.
#pragma once

#include <filesystem>

#include "base/math.h"
#include "engine/scene/transform.h"

namespace sb {

class Screen {
 public:
  // The size in pixels when the scene began.
  static int Width();
  static int Height();

  // The part of the world in view, with the camera at rest.
  static Rect View();
  // Window pixels count from the top left.
  static Vec2 WindowToWorld(Vec2 pixel);
  static Vec2 WorldToWindow(Vec2 point);

  // Draws the scene as it is now into a PNG file, with or without a display.
  static bool Capture(const std::filesystem::path& file);

  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();

  // From the main loop: the window's true size, and that a scene is about to be built.
  static void SetWindowSize(int width, int height);
  static void BeginScene();

  // For the renderer: the window's size now, and where the view lies on a surface of some size.
  static Vec2 WindowSize();
  static Rect Viewport(Vec2 surfaceSize);
  static Transform WorldToPixels(Vec2 surfaceSize);
};

}  // namespace sb

/*
 * Keeps the window's size now and its size when the scene began, and derives from them the
 * transform between world and pixels. The view takes its shape from the scene's size, so
 * SetWindowSize has to come before BeginScene for a new scene to fit the window.
 */
#include "engine/draw/screen.h"

#include <algorithm>

#include "base/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "engine/scene/stage.h"

namespace sb {
namespace {

PixelSize windowSize{1280, 720};
PixelSize sceneSize = windowSize;
int targetFrameRate = 60;

}  // namespace

int Screen::Width() { return sceneSize.x; }
int Screen::Height() { return sceneSize.y; }

Rect Screen::View() {
  const float height = 2 * Stage::MainCamera()->HalfHeight();
  return {{0, 0}, {height * sceneSize.x / sceneSize.y, height}};
}

Vec2 Screen::WindowToWorld(Vec2 pixel) { return WorldToPixels(windowSize).Unapply(pixel); }
Vec2 Screen::WorldToWindow(Vec2 point) { return WorldToPixels(windowSize).Apply(point); }

bool Screen::Capture(const std::filesystem::path& file) {
  try {
    return Renderer::Current().Capture(Stage::Current(), file);
  } catch (const std::runtime_error& error) {
    Log::Error("Cannot capture the screen: {}", error.what());
    return false;
  }
}

void Screen::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
int Screen::TargetFrameRate() { return targetFrameRate; }

void Screen::SetWindowSize(int width, int height) {
  // Both sizes are divided by or into, so neither side may be 0.
  windowSize = glm::max(PixelSize(width, height), 1);
}

void Screen::BeginScene() { sceneSize = windowSize; }

Vec2 Screen::WindowSize() { return windowSize; }

Rect Screen::Viewport(Vec2 surfaceSize) {
  // The tighter axis decides: a 1280 by 720 scene on a 1000 by 720 surface gets 1000 by 562.5,
  // centred.
  const Vec2 room = surfaceSize / Vec2(sceneSize);
  return {surfaceSize / 2.0f, Vec2(sceneSize) * std::min(room.x, room.y)};
}

Transform Screen::WorldToPixels(Vec2 surfaceSize) {
  const Rect viewport = Viewport(surfaceSize);
  const float pixelsPerUnit = viewport.size.y / View().size.y;
  // World y points up and pixel rows count down, hence the minus.
  const Transform viewToPixels{{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, viewport.centre};

  const Transform camera = Stage::MainCamera()->WorldTransform();
  // Without its origin the camera only turns and scales directions. The world's origin is taken
  // through the whole camera, and together they make its inverse.
  const Transform cameraAxes{camera.xAxis, camera.yAxis};
  const Transform worldToView{cameraAxes.Unapply({1, 0}), cameraAxes.Unapply({0, 1}),
                              camera.Unapply({0, 0})};
  return viewToPixels * worldToView;
}

}  // namespace sb

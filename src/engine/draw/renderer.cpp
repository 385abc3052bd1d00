/*
 * Records a stage's world into a canvas and submits the resulting draw list to an SDL renderer,
 * aimed either at the window or at a texture that is read back into memory. Both ways record first
 * and paint second, with a deadline for pictures that are still in the making. Painting uses
 * whatever list was recorded last, so Present relies on an earlier BuildDrawList. A pointer shared
 * by the whole program names the renderer made last.
 */
#include "engine/draw/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "base/log.h"
#include "engine/draw/canvas.h"
#include "engine/draw/screen.h"
#include "engine/scene/stage.h"

namespace sb {
namespace {

// How long a frame waits for pictures that it has never shown. The rest appear a frame later.
constexpr std::chrono::milliseconds kFramePatience(20);
// A snapshot has no next frame in which a late picture could appear, so it waits far longer.
constexpr std::chrono::minutes kSnapshotPatience(1);

constexpr char kOffscreenDriver[] = "offscreen";

// Not owned. It is set at the end of the constructor, so a renderer that fails to open never
// becomes current.
Renderer* current = nullptr;

[[noreturn]] void ThrowSdlError(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Starts the offscreen driver only when no video driver runs yet; otherwise the hidden window
// opens on the driver already in use.
SDL_Window* OpenUnseenWindow() {
  if (!SDL_GetCurrentVideoDriver()) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the event for Ctrl+C.
    if (SDL_VideoInit(kOffscreenDriver) != 0) ThrowSdlError("Cannot draw without a display");
  }
  const PixelSize size = Screen::WindowSize();
  SDL_Window* window =
      SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) ThrowSdlError("Cannot draw without a display");
  return window;
}

}  // namespace

struct Renderer::State {
  void Paint(Deadline deadline) {
    // Whatever the list leaves uncovered stays opaque black.
    SDL_SetRenderDrawColor(device.get(), 0, 0, 0, 255);
    SDL_RenderClear(device.get());
    canvas.List().Submit(device.get(), deadline);
  }

  // With no display to show them, the driver would pile frames up unfinished.
  void AwaitPixels() {
    const SDL_Rect corner{0, 0, 1, 1};
    // The value is dropped. Reading a single pixel already makes the driver finish all that was
    // queued before it.
    Pixel pixel;
    SDL_RenderReadPixels(device.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  }

  // Declared before the canvas and so destroyed after it: textures must go before the renderer
  // that made them.
  CHandle<SDL_Renderer, SDL_DestroyRenderer> device;
  Canvas canvas;
};

Renderer::Renderer(SDL_Window* window, bool vsync) : state(std::make_unique<State>()) {
  // SDL reads this while it creates the renderer, so it has to come first.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  state->device.reset(SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!state->device) ThrowSdlError("Cannot draw");
  // SDL may have picked a driver that cannot do this custom blend mode, and then it refuses here
  // instead of drawing wrongly later.
  if (SDL_SetRenderDrawBlendMode(state->device.get(), PremultipliedBlend()) != 0) {
    throw std::runtime_error("Cannot draw: OpenGL is not available");
  }
  current = this;
}

Renderer::~Renderer() {
  // A newer renderer may have taken the place already, and then it keeps it.
  if (current == this) current = nullptr;
}

Renderer& Renderer::Current() {
  if (current) return *current;
  // Never closed: by the time statics are destroyed, the graphics driver has shut itself down.
  static Renderer* unseen = std::make_unique<Renderer>(OpenUnseenWindow(), false).release();
  return *unseen;
}

void Renderer::DrawFrame(const Stage& stage) {
  BuildDrawList(stage);
  Present();
}

void Renderer::BuildDrawList(const Stage& stage) {
  PixelSize size{1, 1};
  SDL_GetRendererOutputSize(state->device.get(), &size.x, &size.y);
  state->canvas.Record(*stage.World(), size, Canvas::Purpose::Frame);
}

void Renderer::Present() {
  state->Paint(Deadline::clock::now() + kFramePatience);
  if (std::string_view(SDL_GetCurrentVideoDriver()) == kOffscreenDriver) state->AwaitPixels();
  SDL_RenderPresent(state->device.get());
}

int Renderer::BatchCount() const { return state->canvas.List().BatchCount(); }

Bitmap Renderer::Snapshot(const Stage& stage) {
  SDL_Renderer* device = state->device.get();
  Bitmap shot(Screen::WindowSize());
  // Destroying the target turns the renderer back to the window.
  const CHandle<SDL_Texture, SDL_DestroyTexture> target(SDL_CreateTexture(
      device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, shot.size.x, shot.size.y));
  if (!target || SDL_SetRenderTarget(device, target.get()) != 0) {
    ThrowSdlError("Cannot draw into memory");
  }
  // This takes the place of the last frame's list, so BatchCount speaks of the snapshot until the
  // next BuildDrawList.
  state->canvas.Record(*stage.World(), shot.size, Canvas::Purpose::Snapshot);
  state->Paint(Deadline::clock::now() + kSnapshotPatience);
  if (SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(),
                           shot.size.x * sizeof(Pixel)) != 0) {
    ThrowSdlError("Cannot read the frame");
  }
  return shot;
}

// Only a failed write gives false. What Snapshot throws passes through to the caller.
bool Renderer::Capture(const Stage& stage, const std::filesystem::path& file) {
  Bitmap shot = Snapshot(stage);
  // The surface borrows the pixels of `shot`, which therefore has to outlive it.
  const CHandle<SDL_Surface, SDL_FreeSurface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(shot.pixels.data(), shot.size.x, shot.size.y, 32,
                                         shot.size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
  if (surface && IMG_SavePNG(surface.get(), file.c_str()) == 0) return true;
  Log::Error("Cannot write {}: {}", file.native(), SDL_GetError());
  return false;
}

}  // namespace sb

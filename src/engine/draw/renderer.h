// Draws the stage into a window, and owns the textures that this takes. There is one at a time;
// without one, Screen::Capture opens its own on a window that nobody sees.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/draw/bitmap.h"

struct SDL_Window;

namespace sb {

class Stage;

class Renderer {
 public:
  // The window must outlive it. Throws std::runtime_error when nothing can draw into the window.
  explicit Renderer(SDL_Window* window, bool vsync = true);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The one that exists; or else one of the Screen's size that needs no display.
  static Renderer& Current();

  // BuildDrawList, then Present.
  void DrawFrame(const Stage& stage);
  // The half of a frame that needs no graphics card: the sorted and batched triangles.
  void BuildDrawList(const Stage& stage);
  void Present();
  // Calls to the graphics card in the last draw list.
  int BatchCount() const;

  // A frame of the window's size with every picture in place, drawn into memory or a PNG file.
  Bitmap Snapshot(const Stage& stage);
  bool Capture(const Stage& stage, const std::filesystem::path& file);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace sb

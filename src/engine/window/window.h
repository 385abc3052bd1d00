// The game's window, and the translation of its events into input.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace sb {

class InputQueue;

struct WindowOptions {
  static constexpr int kLeastWidth = 320;
  static constexpr int kLeastHeight = 240;

  int width = 1280;
  int height = 720;
  bool fullscreen = false;
};

class Window {
 public:
  // Throws std::runtime_error when there is no display to open it on.
  Window(const char* title, const WindowOptions& options);

  SDL_Window* Handle() const { return handle.get(); }

  // Takes all waiting events. While the window is minimised it waits a moment for one.
  void PollEvents(InputQueue& input);

  bool IsMinimised() const { return minimised; }
  bool IsFocused() const { return focused; }
  // The player closed the window, or the process was asked to end.
  bool IsClosed() const { return closed; }

  static void KeepScreenAwake();
  static void CopyToClipboard(const std::string& text);

 private:
  struct Video {
    Video();
    ~Video();
  };

  void TakeEvent(const SDL_Event& event, InputQueue& input);
  void TakeWindowEvent(const SDL_Event& event, InputQueue& input);
  void MeasureSize() const;

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> handle;
  bool minimised = false;
  bool focused = true;
  bool closed = false;
};

}  // namespace sb

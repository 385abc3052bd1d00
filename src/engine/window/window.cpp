/*
 * Opens the SDL window and turns SDL's events into pointer, key and text input for an InputQueue.
 * PollEvents drains SDL's queue through TakeEvent, which passes window, button and key events on
 * to helpers. The same pass keeps the closed, minimised and focused flags current and gives a
 * changed size to Screen. Closing only raises a flag: the window itself lasts as long as the
 * Window object.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/draw/screen.h"
#include "engine/input/input_queue.h"

namespace sb {
namespace {

constexpr int kMinimisedWaitMs = 250;

struct KeyBinding {
  SDL_Keycode code;
  Key key;
  // Whether the repeats that come while the key is held count as presses too.
  bool repeats = false;
};

constexpr KeyBinding kKeyBindings[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_BACKSPACE, Key::Backspace, true},
    {SDLK_DELETE, Key::Delete, true},
    {SDLK_LEFT, Key::Left, true},
    {SDLK_RIGHT, Key::Right, true},
    {SDLK_UP, Key::Up, true},
    {SDLK_DOWN, Key::Down, true},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_1, Key::Digit1},
    {SDLK_2, Key::Digit2},
    {SDLK_3, Key::Digit3},
    {SDLK_4, Key::Digit4},
    {SDLK_5, Key::Digit5},
    {SDLK_d, Key::D},
    {SDLK_s, Key::S},
    {SDLK_t, Key::T},
};

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

bool IsPaste(const SDL_Keysym& key) {
  return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) ||
         (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

void TakeKey(const SDL_KeyboardEvent& event, InputQueue& input) {
  // A paste enters as typed text and goes no further as a key. Repeats are not filtered here, so
  // holding the keys pastes again.
  if (IsPaste(event.keysym)) {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text) input.TypeText(text.get());
    return;
  }
  for (const KeyBinding& binding : kKeyBindings) {
    // Holding Left presses it again with each repeat, while holding Enter presses it once.
    if (binding.code == event.keysym.sym && (binding.repeats || !event.repeat)) {
      input.PressKey(binding.key);
    }
  }
}

void TakeButton(const SDL_MouseButtonEvent& button, InputQueue& input) {
  if (button.button != SDL_BUTTON_LEFT) return;
  // The pointer moves first, so that the press or release happens where the button event says,
  // even if no motion came before it.
  input.MovePointer(Vec2(button.x, button.y));
  if (button.state == SDL_PRESSED) return input.PressPointer();
  input.ReleasePointer();
  // A lifted finger no longer points anywhere, whereas a mouse stays where it was released.
  if (button.which == SDL_TOUCH_MOUSEID) input.WithdrawPointer();
}

SDL_Window* OpenWindow(const char* title, const WindowOptions& options) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const auto open = [&](Uint32 withFlags) {
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, withFlags);
  };
  // Asking for OpenGL now spares the renderer from closing the window and opening it again.
  SDL_Window* window = open(flags | SDL_WINDOW_OPENGL);
  // A display that cannot give an OpenGL window may still open a plain one. The error thrown below
  // is that of this second try.
  if (!window) window = open(flags);
  if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  return window;
}

}  // namespace

Window::Video::Video() {
  // Left to itself, SDL falls back on a driver that draws where nobody can see it.
  if (!IsSet("SDL_VIDEODRIVER")) {
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw std::runtime_error("there is no display to open a window on");
    // With both variables set, SDL tries x11 first and then wayland. With one, it gets no other
    // driver to try.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : !x11 ? "wayland" : "x11,wayland");
  }
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL reads this as video starts, so it must be set before the call below. The screen saver then
  // stays allowed until KeepScreenAwake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// `video` is declared before `handle`, and must stay so: SDL's video then runs before OpenWindow
// is called, and the window is destroyed before video shuts down.
Window::Window(const char* title, const WindowOptions& options)
    : handle(OpenWindow(title, options), SDL_DestroyWindow) {
  SDL_SetWindowMinimumSize(Handle(), WindowOptions::kLeastWidth, WindowOptions::kLeastHeight);
  MeasureSize();
}

void Window::PollEvents(InputQueue& input) {
  // The null leaves the event in the queue for the loop below. An event ends the wait early.
  if (minimised) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
  for (SDL_Event event; SDL_PollEvent(&event);) TakeEvent(event, input);
}

void Window::KeepScreenAwake() { SDL_DisableScreenSaver(); }

void Window::CopyToClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

// SDL reports the first finger on a touch screen as a mouse, so one path serves both.
void Window::TakeEvent(const SDL_Event& event, InputQueue& input) {
  switch (event.type) {
    case SDL_QUIT: closed = true; break;
    case SDL_WINDOWEVENT: TakeWindowEvent(event, input); break;
    case SDL_MOUSEMOTION: input.MovePointer(Vec2(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: TakeButton(event.button, input); break;
    // Both axes feed one wheel: a step of 1 in y gives 1, and a step of 1 in x gives -1.
    case SDL_MOUSEWHEEL: input.TurnWheel(event.wheel.preciseY - event.wheel.preciseX); break;
    case SDL_KEYDOWN: TakeKey(event.key, input); break;
    case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
  }
}

void Window::TakeWindowEvent(const SDL_Event& event, InputQueue& input) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE: closed = true; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureSize(); break;
    case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; break;
    case SDL_WINDOWEVENT_LEAVE: input.WithdrawPointer(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused = false;
      input.CancelPointer();
      break;
  }
}

// The size is in window units, as mouse positions are. On a high-DPI display it can be smaller
// than the size in pixels.
void Window::MeasureSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(Handle(), &width, &height);
  Screen::SetWindowSize(width, height);
}

}  // namespace sb

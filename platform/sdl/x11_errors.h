// Keeps a late wake-up from ending the program under X11.
//
// SDL ends a wait on the event queue by sending a message to the window over
// a second connection to the X server. The server does not keep the order of
// requests across connections, so when the window closes right after a wait
// the message can reach it after the window is gone; the error comes back when
// SDL closes that connection, after the window's own one, and Xlib's default
// handler would end the program with exit code 1. No order of calls on our
// side avoids it, since SDL's shutdown destroys the window first either way.
#pragma once

namespace vlm::platform::window {

// While one lives, an X error for a message sent to a window that no longer
// exists is let pass (the message had no one left to reach); every other error
// goes to the handler that was there before. It must be made before SDL_Init,
// so that SDL keeps it as the handler to restore when it shuts down, and
// dropped after SDL_Quit. Without X11 (or without Xlib) it does nothing.
class LateWakeUpGuard {
 public:
  LateWakeUpGuard();
  ~LateWakeUpGuard();
  LateWakeUpGuard(const LateWakeUpGuard&) = delete;
  LateWakeUpGuard& operator=(const LateWakeUpGuard&) = delete;

 private:
  [[maybe_unused]] void* xlib_ = nullptr;  // unused where there is no X11
};

}  // namespace vlm::platform::window

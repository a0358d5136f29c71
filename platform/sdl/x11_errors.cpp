#include "platform/sdl/x11_errors.h"

#include <SDL.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace vlm::platform::window {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

SetErrorHandler set_error_handler = nullptr;
ErrorHandler previous_handler = nullptr;

int LetLateMessagesPass(Display* display, XErrorEvent* error) {
  if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;
  return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

}  // namespace

// Xlib is reached the way SDL reaches it, at run time: a machine without it
// runs on another video driver and needs no guard.
LateWakeUpGuard::LateWakeUpGuard() {
  if (set_error_handler != nullptr) return;  // one guard is enough
  xlib_ = SDL_LoadObject("libX11.so.6");
  if (xlib_ == nullptr) {
    SDL_ClearError();
    return;
  }
  set_error_handler = reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(xlib_, "XSetErrorHandler"));
  if (set_error_handler == nullptr) {
    SDL_UnloadObject(xlib_);
    xlib_ = nullptr;
    return;
  }
  previous_handler = set_error_handler(LetLateMessagesPass);
}

LateWakeUpGuard::~LateWakeUpGuard() {
  if (xlib_ == nullptr) return;
  set_error_handler(previous_handler);
  set_error_handler = nullptr;
  previous_handler = nullptr;
  SDL_UnloadObject(xlib_);
}

#else

LateWakeUpGuard::LateWakeUpGuard() = default;
LateWakeUpGuard::~LateWakeUpGuard() = default;

#endif

}  // namespace vlm::platform::window

#include "platform/sdl/renderer_choice.h"

#include <SDL_syswm.h>

#include <initializer_list>

namespace vlm::platform::window {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// An X server that hands its clients' drawing to a graphics processor says
// so by an extension: DRI3 or DRI2 (Mesa's drivers), NV-GLX (NVIDIA's). A
// virtual framebuffer (Xvfb) and a server on a plain framebuffer have none.
// Xlib is reached the way SDL reaches it, at run time.
bool X11DisplayHasGpu(Display* display) {
  using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (xlib == nullptr) {
    SDL_ClearError();
    return false;
  }
  bool found = false;
  if (const auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(xlib, "XQueryExtension"))) {
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
      int opcode = 0, event = 0, error = 0;
      if (query(display, extension, &opcode, &event, &error) != 0) {
        found = true;
        break;
      }
    }
  }
  SDL_UnloadObject(xlib);
  return found;
}
#endif

bool DisplayHasGpu(SDL_Window* window) {
#if defined(__EMSCRIPTEN__)
  // The page scales the canvas itself (see platform/web/page.css).
  static_cast<void>(window);
  return false;
#else
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) {
    SDL_ClearError();
    return false;
  }
  switch (info.subsystem) {
#if defined(SDL_VIDEO_DRIVER_X11)
    case SDL_SYSWM_X11:
      return X11DisplayHasGpu(info.info.x11.display);
#endif
    case SDL_SYSWM_WINDOWS:
      // Direct3D: the graphics processor's, or the system's own software
      // device on a machine without a driver for it.
      return true;
    case SDL_SYSWM_WAYLAND:
    case SDL_SYSWM_COCOA:
      return true;  // composed by the graphics processor
    default:
      return false;
  }
#endif
}

}  // namespace

void ChooseRenderer(SDL_Window* window) {
  if (SDL_getenv("SDL_RENDER_DRIVER") != nullptr) return;
  if (DisplayHasGpu(window)) return;  // SDL's first renderer is the accelerated one
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // Without this, SDL backs the window surface of the software renderer with
  // an accelerated renderer, loading OpenGL after all.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace vlm::platform::window

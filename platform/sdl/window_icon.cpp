#include "platform/sdl/window_icon.h"

namespace vlm::platform::window {

void SetWindowIcon(SDL_Window* window) {
  // SDL copies the pixels; the surface only borrows the table.
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(WindowIconPixels.data()), WindowIconSize,
                                         WindowIconSize, 32, WindowIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace vlm::platform::window

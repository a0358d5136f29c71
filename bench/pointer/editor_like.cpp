// An SDL2 program that draws to its window the way the editor did before its
// pointer became the system's cursor: a 320 x 200 picture with the pointer
// composed into it, streamed into a texture and scaled by SDL's software
// renderer to 960 x 720 on every pointer movement, at most one frame in 14 ms.
#include <SDL.h>

#include <array>
#include <cstdint>

namespace {

constexpr int Width = 320, Height = 200;

void Compose(std::array<std::uint32_t, Width * Height>& frame, int px, int py) {
  frame.fill(0xFF12253F);
  for (int row = 0; row < 16; ++row) {
    for (int column = 0; column <= row && column < 10; ++column) {
      const int x = px + column, y = py + row;
      if (x >= 0 && x < Width && y >= 0 && y < Height) {
        frame[static_cast<std::size_t>(y * Width + x)] = column == 0 || column == row ? 0xFF000000 : 0xFFFFFFFF;
      }
    }
  }
}

}  // namespace

int main(int, char**) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("bench editor-like", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720, 0);
  if (window == nullptr) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, Width, Height);
  if (renderer == nullptr || texture == nullptr) return 1;
  SDL_ShowCursor(SDL_DISABLE);
  static std::array<std::uint32_t, Width * Height> frame;
  int px = Width / 2, py = Height / 2;
  bool changed = true;
  std::uint64_t last = 0;
  for (;;) {
    SDL_Event event;
    const int timeout = changed ? 14 : -1;
    if (SDL_WaitEventTimeout(&event, timeout) != 0) {
      if (event.type == SDL_QUIT) break;
      if (event.type == SDL_MOUSEMOTION) {
        px = event.motion.x / 3;
        py = event.motion.y * 10 / 36;
        changed = true;
      }
    }
    if (changed && SDL_GetTicks64() - last >= 14) {
      Compose(frame, px, py);
      SDL_UpdateTexture(texture, nullptr, frame.data(), Width * 4);
      SDL_RenderClear(renderer);
      SDL_RenderCopy(renderer, texture, nullptr, nullptr);
      SDL_RenderPresent(renderer);
      last = SDL_GetTicks64();
      changed = false;
    }
  }
  SDL_Quit();
  return 0;
}

// The window and what it shows: the picture scaled to the largest 4:3 area of
// the window, letter-boxed, with sharp pixels (a whole-number nearest-neighbour
// upscale into a texture, then linear filtering to the final size).
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/adapter.h"
#include "platform/sdl/letterbox.h"

namespace vlm::platform::window {

inline constexpr int InitialWidth = 960;  // 320 x 200 at 4:3, three times
inline constexpr int InitialHeight = 720;

using Frame = std::array<std::uint32_t, ScreenBytes>;  // 0xAARRGGBB, row by row

class View {
 public:
  // Throws std::runtime_error with SDL's reason when the window cannot be made.
  View();
  ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  void Show();
  void Hide();
  bool Shown() const { return shown_; }
  void ToggleFullscreen();

  // Draws the frame and puts it on the screen.
  void Present(const Frame& frame);

  // The picture's area in output pixels, and window coordinates in output pixels.
  Rect PictureArea() const;
  void WindowToOutput(int& x, int& y) const;
  void OutputToWindow(int& x, int& y) const;

  SDL_Window* window() const { return window_; }
  std::uint32_t window_id() const { return SDL_GetWindowID(window_); }

 private:
  void EnsureUpscaleTexture(const Prescale& prescale);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* picture_ = nullptr;  // 320 x 200, streamed every frame
  SDL_Texture* upscaled_ = nullptr;
  Prescale upscaled_prescale_{0, 0};
  bool shown_ = false;
};

}  // namespace vlm::platform::window

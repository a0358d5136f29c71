// The window and what it shows: the picture scaled to a 4:3 area of the
// window, letter-boxed, in the real pixels of the display (high-DPI included):
// with sharp pixels (a whole-number nearest-neighbour upscale into a texture,
// then linear filtering to the final size), by whole numbers only, or smoothly.
// The window opens with the size, place and fullscreen state it is given and
// keeps track of them, for the settings file.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/module/window_settings.h"
#include "platform/pc/adapter.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sharp_scale.h"

namespace vlm::platform::window {

using Frame = std::array<std::uint32_t, ScreenBytes>;  // 0xAARRGGBB, row by row

// How long a window that opens at a remembered place waits for the window
// manager's frame before it stays where it was put.
inline constexpr int PlacingMs = 2000;

class View {
 public:
  // Throws std::runtime_error with SDL's reason when the window cannot be made.
  View(const WindowGeometry& geometry, Scaling scaling);
  ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  void Show();
  void Hide();
  bool Shown() const { return shown_; }
  void ToggleFullscreen();

  // Follows the window's moves and resizes.
  void Track(const SDL_WindowEvent& event);
  // The size and place in a window (the last ones before fullscreen) and
  // whether the window is fullscreen now.
  WindowGeometry Geometry();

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
  bool PresentScaledBySoftware(const Frame& frame, const SDL_Rect& area, const Prescale& prescale);
  bool Fullscreen() const;
  void RecordWindowed();
  void PlaceOnceFramed();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* picture_ = nullptr;  // 320 x 200, streamed every frame
  SDL_Texture* upscaled_ = nullptr;
  Prescale upscaled_prescale_{0, 0};
  // SDL's software renderer: the sharp look drawn in one pass at the area's
  // size (sharp_scale.h), instead of SDL's slower linear pass.
  bool software_ = false;
  SharpScaler sharp_;
  SDL_Texture* scaled_ = nullptr;
  int scaled_w_ = 0, scaled_h_ = 0;
  bool shown_ = false;
  bool placed_ = false;            // shown once
  std::uint64_t place_by_ms_ = 0;  // until then the remembered place is still to be taken
  Scaling scaling_;
  bool start_fullscreen_;
  WindowGeometry windowed_;
};

}  // namespace vlm::platform::window

#include "platform/sdl/view.h"

#include <stdexcept>

#include "platform/sdl/window_icon.h"

namespace vlm::platform::window {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

View::View() {
  window_ = SDL_CreateWindow("Velmarind", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, InitialWidth, InitialHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) Fail("cannot create the window");
  SetWindowIcon(window_);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (renderer_ == nullptr) Fail("cannot create a renderer");
  picture_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, PictureWidth, PictureHeight);
  if (picture_ == nullptr) Fail("cannot create the picture texture");
  SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
}

View::~View() {
  if (upscaled_ != nullptr) SDL_DestroyTexture(upscaled_);
  if (picture_ != nullptr) SDL_DestroyTexture(picture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void View::Show() {
  SDL_ShowWindow(window_);
  shown_ = true;
}

void View::Hide() {
  SDL_HideWindow(window_);
  shown_ = false;
}

void View::ToggleFullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Rect View::PictureArea() const {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return {};
  return PictureRect(width, height);
}

void View::WindowToOutput(int& x, int& y) const {
  int window_w = 0, window_h = 0, output_w = 0, output_h = 0;
  SDL_GetWindowSize(window_, &window_w, &window_h);
  SDL_GetRendererOutputSize(renderer_, &output_w, &output_h);
  x = ScaleCoordinate(x, output_w, window_w);
  y = ScaleCoordinate(y, output_h, window_h);
}

void View::OutputToWindow(int& x, int& y) const {
  int window_w = 0, window_h = 0, output_w = 0, output_h = 0;
  SDL_GetWindowSize(window_, &window_w, &window_h);
  SDL_GetRendererOutputSize(renderer_, &output_w, &output_h);
  x = ScaleCoordinate(x, window_w, output_w);
  y = ScaleCoordinate(y, window_h, output_h);
}

void View::EnsureUpscaleTexture(const Prescale& prescale) {
  if (upscaled_ != nullptr && prescale == upscaled_prescale_) return;
  if (upscaled_ != nullptr) SDL_DestroyTexture(upscaled_);
  upscaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                PictureWidth * prescale.factor_x, PictureHeight * prescale.factor_y);
  upscaled_prescale_ = prescale;
  if (upscaled_ != nullptr) SDL_SetTextureScaleMode(upscaled_, SDL_ScaleModeLinear);
}

void View::Present(const Frame& frame) {
  SDL_UpdateTexture(picture_, nullptr, frame.data(), PictureWidth * static_cast<int>(sizeof(std::uint32_t)));
  const Rect area = PictureArea();
  const Prescale prescale = PrescaleFor(area);
  const SDL_Rect destination{area.x, area.y, area.w, area.h};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const bool whole_multiple = area.w == PictureWidth * prescale.factor_x && area.h == PictureHeight * prescale.factor_y;
  if (!whole_multiple) EnsureUpscaleTexture(prescale);
  if (whole_multiple || upscaled_ == nullptr) {
    // Nothing for linear filtering to do: nearest neighbour all the way.
    SDL_RenderCopy(renderer_, picture_, nullptr, &destination);
  } else {
    SDL_SetRenderTarget(renderer_, upscaled_);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, upscaled_, nullptr, &destination);
  }
  SDL_RenderPresent(renderer_);
}

}  // namespace vlm::platform::window

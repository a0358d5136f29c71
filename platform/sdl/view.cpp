#include "platform/sdl/view.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/sdl/placement.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/window_icon.h"

namespace vlm::platform::window {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// The displays as they are now, without the panels and docks of their desktops.
std::vector<Rect> Displays() {
  std::vector<Rect> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 || SDL_GetDisplayBounds(i, &bounds) == 0)
      displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
  }
  return displays;
}

}  // namespace

View::View(const WindowGeometry& geometry, Scaling scaling)
    : scaling_(scaling), start_fullscreen_(geometry.fullscreen), windowed_(geometry) {
  // A remembered place off every display (its monitor unplugged) is not
  // used; size and place are kept within the display the window opens on.
  const std::vector<Rect> displays = Displays();
  windowed_.has_position =
      geometry.has_position && SeenOnADisplay({geometry.x, geometry.y, geometry.width, geometry.height}, displays);
  const Rect kept = KeptOnDisplay({geometry.x, geometry.y, geometry.width, geometry.height}, windowed_.has_position,
                                  displays, MinimumWindowWidth, MinimumWindowHeight);
  windowed_.width = std::max(kept.w, MinimumWindowWidth);
  windowed_.height = std::max(kept.h, MinimumWindowHeight);
  windowed_.x = kept.x;
  windowed_.y = kept.y;
  const int x = windowed_.has_position ? windowed_.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const int y = windowed_.has_position ? windowed_.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
#ifdef __EMSCRIPTEN__
  // The page sizes the canvas's bitmap in the screen's real pixels and the
  // window in those (platform/sdl/page_canvas.h): one window pixel is one of
  // the bitmap's.
  constexpr Uint32 high_dpi = 0;
#else
  constexpr Uint32 high_dpi = SDL_WINDOW_ALLOW_HIGHDPI;
#endif
  window_ = SDL_CreateWindow("Velmarind", x, y, windowed_.width, windowed_.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | high_dpi);
  if (window_ == nullptr) Fail("cannot create the window");
  SetWindowIcon(window_);
  SDL_SetWindowMinimumSize(window_, MinimumWindowWidth, MinimumWindowHeight);
  ChooseRenderer(window_);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (renderer_ == nullptr) Fail("cannot create a renderer");
  SDL_RendererInfo info;
  software_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr && SDL_strcmp(info.name, "software") == 0;
  picture_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, PictureWidth, PictureHeight);
  if (picture_ == nullptr) Fail("cannot create the picture texture");
  SDL_SetTextureScaleMode(picture_, scaling_ == Scaling::Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

View::~View() {
  if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
  if (upscaled_ != nullptr) SDL_DestroyTexture(upscaled_);
  if (picture_ != nullptr) SDL_DestroyTexture(picture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void View::Show() {
  const bool first = !shown_ && !placed_;
  SDL_ShowWindow(window_);
  shown_ = true;
  if (first) {
    placed_ = true;
    if (windowed_.has_position && !start_fullscreen_) {
      // Where the window really is shows only in the events to come.
      place_by_ms_ = SDL_GetTicks64() + PlacingMs;
    }
  }
  // Fullscreen once shown, so that the window manager knows the window's own
  // size and place to give back.
  if (start_fullscreen_) {
    start_fullscreen_ = false;
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
}

// An X11 window manager takes the place asked for at creation as its frame's,
// so the window itself would creep down by the title bar's height on every
// run. Once the frame is known, the window goes to its remembered place
// (SDL then allows for the frame) unless it is there already. Without a frame
// (no window manager) it stays where it was put.
void View::PlaceOnceFramed() {
  if (place_by_ms_ == 0) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  const bool framed = SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && (top | left) != 0;
  if (framed) {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    if (x != windowed_.x || y != windowed_.y) SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    place_by_ms_ = 0;
  } else if (SDL_GetTicks64() >= place_by_ms_) {
    place_by_ms_ = 0;
  }
}

void View::Hide() {
  SDL_HideWindow(window_);
  shown_ = false;
}

bool View::Fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void View::ToggleFullscreen() {
  const bool fullscreen = Fullscreen();
  if (!fullscreen) RecordWindowed();
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void View::RecordWindowed() {
  if (!shown_ || Fullscreen() || start_fullscreen_ || place_by_ms_ != 0) return;
  if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) return;
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  windowed_.has_position = true;
}

void View::Track(const SDL_WindowEvent& event) {
  PlaceOnceFramed();
  if (event.event == SDL_WINDOWEVENT_MOVED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) RecordWindowed();
}

WindowGeometry View::Geometry() {
  RecordWindowed();
  WindowGeometry geometry = windowed_;
  geometry.fullscreen = Fullscreen() || start_fullscreen_;
  return geometry;
}

Rect View::PictureArea() const {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return {};
  return scaling_ == Scaling::Integer ? IntegerPictureRect(width, height) : PictureRect(width, height);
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
  const Rect area = PictureArea();
  const Prescale prescale = PrescaleFor(area);
  const SDL_Rect destination{area.x, area.y, area.w, area.h};
  // The bars beside the picture, where there are any.
  int output_w = 0, output_h = 0;
  SDL_GetRendererOutputSize(renderer_, &output_w, &output_h);
  if (area.x != 0 || area.y != 0 || area.w != output_w || area.h != output_h) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  // Whole multiples (always so when scaling by whole numbers) and smooth
  // scaling need no pre-scale.
  const bool whole_multiple = area.w == PictureWidth * prescale.factor_x && area.h == PictureHeight * prescale.factor_y;
  const bool direct = whole_multiple || scaling_ != Scaling::Sharp;
  if (!direct && software_ && PresentScaledBySoftware(frame, destination, prescale)) return;
  SDL_UpdateTexture(picture_, nullptr, frame.data(), PictureWidth * static_cast<int>(sizeof(std::uint32_t)));
  if (!direct) EnsureUpscaleTexture(prescale);
  if (direct || upscaled_ == nullptr) {
    SDL_RenderCopy(renderer_, picture_, nullptr, &destination);
  } else {
    SDL_SetRenderTarget(renderer_, upscaled_);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, upscaled_, nullptr, &destination);
  }
  SDL_RenderPresent(renderer_);
}

// The area drawn by the processor and copied to the window as it is; false
// (nothing drawn) when no texture of its size can be had.
bool View::PresentScaledBySoftware(const Frame& frame, const SDL_Rect& area, const Prescale& prescale) {
  if (scaled_ == nullptr || scaled_w_ != area.w || scaled_h_ != area.h) {
    if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
    scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, area.w, area.h);
    scaled_w_ = area.w;
    scaled_h_ = area.h;
    if (scaled_ == nullptr) return false;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(scaled_, nullptr, &pixels, &pitch) != 0) return false;
  sharp_.Scale(frame.data(), prescale, area.w, area.h, static_cast<std::uint32_t*>(pixels),
               pitch / static_cast<int>(sizeof(std::uint32_t)));
  SDL_UnlockTexture(scaled_);
  SDL_RenderCopy(renderer_, scaled_, nullptr, &area);
  SDL_RenderPresent(renderer_);
  return true;
}

}  // namespace vlm::platform::window

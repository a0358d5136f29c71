// Where the 320 x 200 picture goes in the window, and how window positions map
// to the mouse driver's 640 x 200 space and back. Pure arithmetic, no SDL, so
// it can be checked on its own.
//
// The picture is shown at 4:3 (as on a monitor of its time, its pixels are
// taller than wide), in the largest such area that fits the output, centred
// with black bars on the two other sides.
#pragma once

namespace vlm::platform::window {

inline constexpr int PictureWidth = 320;
inline constexpr int PictureHeight = 200;
inline constexpr int DriverWidth = 640;  // the driver counts two columns per pixel

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

// The largest 4:3 area inside an output of width x height, centred.
constexpr Rect PictureRect(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  Rect r;
  if (width * 3 >= height * 4) {  // wider than 4:3: bars left and right
    r.h = height;
    r.w = (height * 4 + 1) / 3;
    if (r.w > width) r.w = width;
  } else {  // taller: bars above and below
    r.w = width;
    r.h = (width * 3 + 2) / 4;
    if (r.h > height) r.h = height;
  }
  r.x = (width - r.w) / 2;
  r.y = (height - r.h) / 2;
  return r;
}

// The picture scaled by whole numbers only: each picture pixel becomes
// factor_x x factor_y output pixels. The picture is as tall as whole rows
// allow; its width is the whole multiple that comes nearest 4:3 (a picture
// pixel is 5 wide to 6 tall there), the wider one on a tie. Centred; at least
// one output pixel per picture pixel, cut to the output when that is smaller.
constexpr Rect IntegerPictureRect(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const int factor_y = height / PictureHeight > 1 ? height / PictureHeight : 1;
  const int widest = width / PictureWidth > 1 ? width / PictureWidth : 1;
  // Nearest to factor_y * 5 / 6, halves rounded up.
  int factor_x = (factor_y * 10 + 6) / 12;
  if (factor_x < 1) factor_x = 1;
  if (factor_x > widest) factor_x = widest;
  Rect r;
  r.w = PictureWidth * factor_x < width ? PictureWidth * factor_x : width;
  r.h = PictureHeight * factor_y < height ? PictureHeight * factor_y : height;
  r.x = (width - r.w) / 2;
  r.y = (height - r.h) / 2;
  return r;
}

// The sharp-pixel pre-scale: each picture pixel becomes factor_x x factor_y
// pixels (nearest neighbour), the largest whole numbers that do not exceed
// the area; linear filtering then covers the rest of the way.
struct Prescale {
  int factor_x = 1, factor_y = 1;
  bool operator==(const Prescale&) const = default;
};

constexpr Prescale PrescaleFor(const Rect& area) {
  Prescale p;
  p.factor_x = area.w / PictureWidth > 1 ? area.w / PictureWidth : 1;
  p.factor_y = area.h / PictureHeight > 1 ? area.h / PictureHeight : 1;
  return p;
}

constexpr int Clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

// Floor division that stays right for negative numerators.
constexpr int FloorDiv(long long numerator, long long denominator) {
  long long q = numerator / denominator;
  if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) --q;
  return static_cast<int>(q);
}

struct DriverPoint {
  int x = 0, y = 0;  // x 0..639, y 0..199
  bool operator==(const DriverPoint&) const = default;
};

// A position in output pixels to the driver's space. Positions in the bars or
// outside the window (the window system reports those while a button is held,
// and for clicks in the bars) are clamped to the nearest edge of the picture.
constexpr DriverPoint DriverFromOutput(const Rect& area, int x, int y) {
  if (area.w <= 0 || area.h <= 0) return {};
  const int dx = FloorDiv(static_cast<long long>(x - area.x) * DriverWidth, area.w);
  const int dy = FloorDiv(static_cast<long long>(y - area.y) * PictureHeight, area.h);
  return {Clamp(dx, 0, DriverWidth - 1), Clamp(dy, 0, PictureHeight - 1)};
}

struct OutputPoint {
  int x = 0, y = 0;
  bool operator==(const OutputPoint&) const = default;
};

// The output pixel at the centre of the picture pixel that holds a driver
// position: where the real pointer goes when the program moves the emulated one.
constexpr OutputPoint OutputFromDriver(const Rect& area, int driver_x, int driver_y) {
  const int px = Clamp(driver_x, 0, DriverWidth - 1) / 2;
  const int py = Clamp(driver_y, 0, PictureHeight - 1);
  return {area.x + FloorDiv(static_cast<long long>(2 * px + 1) * area.w, 2 * PictureWidth),
          area.y + FloorDiv(static_cast<long long>(2 * py + 1) * area.h, 2 * PictureHeight)};
}

// Window coordinates to output pixels, for displays where the two differ.
constexpr int ScaleCoordinate(int v, int output_size, int window_size) {
  return window_size <= 0 ? v : FloorDiv(static_cast<long long>(v) * output_size, window_size);
}

}  // namespace vlm::platform::window

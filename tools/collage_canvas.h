// The photo collage's drawing surface: 320 x 200 palette indices with a depth
// and a part number per pixel, so that solid models can be drawn over 2-D
// scenery and outlined where one part meets another.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vlm::collage {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 200;

struct Vec2 {
  double x, y;
};

struct Canvas {
  std::array<std::uint8_t, kWidth * kHeight> pixels{};
  std::array<float, kWidth * kHeight> depth{};
  std::array<int, kWidth * kHeight> part{};  // 0: scenery

  Canvas();
  void Put(int x, int y, int colour);
  void Fill(int x1, int y1, int x2, int y2, int colour);  // corners included
  // Convex or concave polygon, filled by pixel centres (even-odd rule).
  void Polygon(const std::vector<Vec2>& points, int colour);
  void Ellipse(double cx, double cy, double rx, double ry, int colour);
  void Line(int x1, int y1, int x2, int y2, int colour);
  // Starts a new model: its parts are outlined against everything else.
  void ClearDepth();
};

}  // namespace vlm::collage

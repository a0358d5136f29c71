/*
 * Draws filled shapes and lines as colour numbers into a fixed-size pixel array. The shapes work
 * out which pixels they cover and pass each one to Put, which alone writes pixels and drops those
 * outside the canvas, so callers may draw past the edges.
 */
#include "tools/collage_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vlm::collage {

Canvas::Canvas() { ClearDepth(); }

// Negative infinity lies below any finite depth; the pixels themselves stay as they are.
void Canvas::ClearDepth() {
  depth.fill(-std::numeric_limits<float>::infinity());
  part.fill(0);
}

void Canvas::Put(int x, int y, int colour) {
  if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return;
  pixels[static_cast<std::size_t>(y * kWidth + x)] = static_cast<std::uint8_t>(colour);
}

// Both corners are included; with x2 < x1 or y2 < y1 nothing is drawn.
void Canvas::Fill(int x1, int y1, int x2, int y2, int colour) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) Put(x, y, colour);
  }
}

void Canvas::Polygon(const std::vector<Vec2>& points, int colour) {
  if (points.size() < 3) return;
  double top = points[0].y, bottom = points[0].y;
  for (const Vec2& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  for (int y = std::max(0, static_cast<int>(std::floor(top))); y <= std::min(kHeight - 1, static_cast<int>(bottom));
       ++y) {
    const double cy = y + 0.5;
    std::vector<double> xs;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Vec2& a = points[i];
      const Vec2& b = points[(i + 1) % points.size()];
      // The one-sided test counts a corner shared by two edges once and skips level edges, so
      // crossings pair up and the division is never by zero.
      if ((a.y <= cy) != (b.y <= cy)) xs.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      // Pixels whose centres lie between the crossings are filled: 2.0 and 5.0 give x = 2 to 4.
      for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x <= static_cast<int>(std::floor(xs[i + 1] - 0.5)); ++x) {
        Put(x, y, colour);
      }
    }
  }
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, int colour) {
  for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y) {
    for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
      const double dx = (x + 0.5 - cx) / rx;
      const double dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) Put(x, y, colour);
    }
  }
}

void Canvas::Line(int x1, int y1, int x2, int y2, int colour) {
  const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  for (int k = 0; k <= steps; ++k) {
    // A single point has no steps, and 0 / 0 must be avoided.
    const double t = steps == 0 ? 0.0 : static_cast<double>(k) / steps;
    Put(static_cast<int>(std::lround(x1 + t * (x2 - x1))), static_cast<int>(std::lround(y1 + t * (y2 - y1))), colour);
  }
}

}  // namespace vlm::collage

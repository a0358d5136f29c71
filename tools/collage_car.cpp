// The model: x forward (the nose at +x), y to the car's left, z up, in
// centimetres, the ground at z = 0 and the car's middle at x = 0.
#include "tools/collage_car.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace vlm::collage {

namespace {

struct Vec3 {
  double x, y, z;
};

struct Face {
  std::vector<Vec3> points;
  int colour;
};

constexpr int Car(int slot) { return 208 + slot; }
constexpr int kBlack = 0, kTread = 33, kTyreWall = 35, kHub = 40, kArm = 34;

// A box from x0 to x1 whose half width and bottom and top edges may change
// along its length, centred on y = yc. Colours: top, the two sides, the front
// (x1) end, the back (x0) end; the bottom is never seen.
void Block(std::vector<Face>& faces, double x0, double x1, double yc, double hw0, double hw1, double zb0, double zb1,
           double zt0, double zt1, int top, int side, int front, int back) {
  const Vec3 bl0{x0, yc + hw0, zb0}, br0{x0, yc - hw0, zb0}, tl0{x0, yc + hw0, zt0}, tr0{x0, yc - hw0, zt0};
  const Vec3 bl1{x1, yc + hw1, zb1}, br1{x1, yc - hw1, zb1}, tl1{x1, yc + hw1, zt1}, tr1{x1, yc - hw1, zt1};
  faces.push_back({{tl0, tr0, tr1, tl1}, top});
  faces.push_back({{bl0, bl1, tl1, tl0}, side});
  faces.push_back({{br0, br1, tr1, tr0}, side});
  faces.push_back({{bl1, br1, tr1, tl1}, front});
  faces.push_back({{bl0, br0, tr0, tl0}, back});
  faces.push_back({{bl0, br0, br1, bl1}, side});
}

void Box(std::vector<Face>& faces, double x0, double x1, double yc, double hw, double zb, double zt, int colour) {
  Block(faces, x0, x1, yc, hw, hw, zb, zb, zt, zt, colour, colour, colour, colour);
}

// A wheel turning about the y axis: tread, two walls and a hub on the outer wall.
void Wheel(std::vector<Face>& faces, double x, double y_inner, double y_outer, double radius) {
  constexpr int kSides = 16;
  std::vector<Vec3> inner, outer, hub;
  for (int k = 0; k < kSides; ++k) {
    const double a = 2 * std::numbers::pi * (k + 0.5) / kSides;
    const double cx = x + radius * std::cos(a), cz = radius + radius * std::sin(a);
    inner.push_back({cx, y_inner, cz});
    outer.push_back({cx, y_outer, cz});
    const double hub_y = y_outer + (y_outer > y_inner ? 0.5 : -0.5);
    hub.push_back({x + 0.45 * radius * std::cos(a), hub_y, radius + 0.45 * radius * std::sin(a)});
  }
  for (int k = 0; k < kSides; ++k) {
    const int n = (k + 1) % kSides;
    faces.push_back({{inner[k], inner[n], outer[n], outer[k]}, kTread});
  }
  faces.push_back({inner, kTyreWall});
  faces.push_back({outer, kTyreWall});
  faces.push_back({hub, kHub});
}

std::vector<Face> Model() {
  std::vector<Face> f;
  // Front wing: main plane and endplates in slot 4, the flap in slot 10.
  Box(f, 165, 215, 0, 95, 5, 11, Car(4));
  Box(f, 168, 192, 0, 88, 11, 17, Car(10));
  for (const double side : {-92.5, 92.5}) Box(f, 160, 215, side, 2.5, 4, 28, Car(4));
  // Nose (top slot 14, flanks slot 15) and the monocoque around the cockpit (slot 1).
  Block(f, 70, 205, 0, 30, 10, 17, 21, 55, 28, Car(14), Car(15), Car(15), Car(15));
  Block(f, -12, 70, 0, 32, 30, 14, 17, 58, 55, Car(1), Car(1), Car(1), Car(1));
  Box(f, 8, 58, 0, 19, 57, 58.6, kBlack);                                            // the cockpit opening
  for (const double side : {-40.0, 40.0}) Box(f, 52, 60, side, 6, 58, 64, Car(14));  // mirrors
  // Air box above and behind the driver's head, its intake black.
  Block(f, -40, 8, 0, 14, 11, 50, 55, 72, 86, Car(2), Car(2), kBlack, Car(2));
  // Engine cover: top slot 8, flanks slot 11.
  Block(f, -150, -12, 0, 13, 22, 14, 14, 34, 70, Car(8), Car(11), Car(11), Car(11));
  // Side pods: the front part (top 13, flank 6, black intake), the tapering rear part in 12.
  for (const double side : {-1.0, 1.0}) {
    Block(f, 0, 56, side * 57, 25, 25, 12, 12, 45, 45, Car(13), Car(6), kBlack, Car(6));
    Block(f, -75, 0, side * 52, 16, 25, 12, 12, 30, 45, Car(12), Car(12), Car(12), Car(12));
  }
  // Floor, gearbox and rear wing pillar in slot 5, diffuser in slot 3.
  Box(f, -125, 62, 0, 82, 4, 12, Car(5));
  Box(f, -205, -145, 0, 13, 14, 34, Car(5));
  Block(f, -218, -158, 0, 46, 40, 3, 5, 22, 14, Car(3), Car(3), Car(3), Car(3));
  Box(f, -202, -190, 0, 3, 30, 84, Car(5));
  // Rear wing: two planes and the endplates, slot 7.
  Box(f, -228, -186, 0, 52, 82, 91, Car(7));
  Box(f, -220, -198, 0, 52, 93, 100, Car(7));
  for (const double side : {-54.5, 54.5}) Box(f, -232, -180, side, 2.5, 40, 104, Car(7));
  // Suspension arms and the four wheels.
  for (const double side : {-1.0, 1.0}) {
    Box(f, 112, 128, side * 50, 18, 28, 31, kArm);
    Box(f, 116, 124, side * 50, 18, 40, 42, kArm);
    Box(f, -148, -132, side * 48, 16, 28, 31, kArm);
    Wheel(f, 120, side * 68, side * 98, 31);
    Wheel(f, -140, side * 64, side * 103, 34);
  }
  return f;
}

struct Projector {
  double cy, sy, cp, sp;
  View view;

  explicit Projector(const View& v)
      : cy(std::cos(v.yaw * std::numbers::pi / 180)),
        sy(std::sin(v.yaw * std::numbers::pi / 180)),
        cp(std::cos(v.pitch * std::numbers::pi / 180)),
        sp(std::sin(v.pitch * std::numbers::pi / 180)),
        view(v) {}

  // Screen x, screen y and depth (larger is nearer the viewer).
  Vec3 operator()(const Vec3& p) const {
    const double x = p.x * cy - p.y * sy;
    const double y = p.x * sy + p.y * cy;
    const double y2 = y * cp - p.z * sp;
    const double z2 = y * sp + p.z * cp;
    return {view.x + view.scale * x, view.y - view.scale * z2, -y2};
  }
};

// Which helmet slot a point of the helmet shows, from its direction n out of
// the helmet's centre: the dome in bands 2..5, the visor opening at the front
// framed by slot 6, the back in bands 7..11, the chin in 12..15.
int HelmetIndex(const Vec3& n) {
  constexpr double kBand = 1.7 / 13;  // thirteen equal bands down to where the cockpit hides the rest
  const int band = std::clamp(static_cast<int>((1.0 - n.z) / kBand), 0, 12);
  if (band < 4) return 226 + band;
  if (band >= 9) return 236 + (band - 9);
  if (n.x > 0.25) return n.x > 0.55 && band >= 5 && band <= 7 && std::abs(n.y) < 0.7 ? 224 : 230;
  return 231 + (band - 4);
}

}  // namespace

void DrawCar(Canvas& canvas, const View& view) {
  const Projector project(view);
  const std::vector<Face> faces = Model();
  int next_part = 1;
  for (const Face& face : faces) {
    std::vector<Vec3> s;
    for (const Vec3& p : face.points) s.push_back(project(p));
    // The face's depth as a plane over the screen, from its first three corners
    // that are not in one line.
    const Vec3 a = s[0];
    double dx = 0, dy = 0, area = 0;
    for (std::size_t k = 1; k + 1 < s.size(); ++k) {
      const Vec3 u{s[k].x - a.x, s[k].y - a.y, s[k].z - a.z}, v{s[k + 1].x - a.x, s[k + 1].y - a.y, s[k + 1].z - a.z};
      area = u.x * v.y - u.y * v.x;
      if (std::abs(area) > 1e-6) {
        dx = (u.z * v.y - v.z * u.y) / area;
        dy = (u.x * v.z - v.x * u.z) / area;
        break;
      }
    }
    const int part = next_part++;
    if (std::abs(area) <= 1e-6) continue;  // seen edge on
    const auto mask = std::make_unique<Canvas>();
    std::vector<Vec2> outline;
    for (const Vec3& p : s) outline.push_back({p.x, p.y});
    mask->Polygon(outline, 1);
    for (int i = 0; i < kWidth * kHeight; ++i) {
      if (mask->pixels[static_cast<std::size_t>(i)] == 0) continue;
      const double depth = a.z + dx * (i % kWidth + 0.5 - a.x) + dy * (i / kWidth + 0.5 - a.y);
      if (depth <= canvas.depth[static_cast<std::size_t>(i)] + 0.01) continue;
      canvas.depth[static_cast<std::size_t>(i)] = static_cast<float>(depth);
      canvas.part[static_cast<std::size_t>(i)] = part;
      canvas.pixels[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(face.colour);
    }
  }
  // The helmet: a ball, coloured from the direction of each visible point.
  const Vec3 centre{30, 0, 73};
  const double radius = 16;
  const Vec3 c = project(centre);
  const int helmet = next_part++;
  for (int y = static_cast<int>(c.y - radius * view.scale) - 1; y <= c.y + radius * view.scale + 1; ++y) {
    for (int x = static_cast<int>(c.x - radius * view.scale) - 1; x <= c.x + radius * view.scale + 1; ++x) {
      if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) continue;
      const double u = (x + 0.5 - c.x) / (view.scale * radius), v = -(y + 0.5 - c.y) / (view.scale * radius);
      if (u * u + v * v > 1) continue;
      const double w = std::sqrt(1 - u * u - v * v);
      const std::size_t i = static_cast<std::size_t>(y * kWidth + x);
      const double depth = c.z + w * radius;
      if (depth <= canvas.depth[i]) continue;
      // Back from view space (u right, v up, w towards the viewer) to the model's axes.
      const double y2 = -w, z2 = v;
      const double yy = y2 * project.cp + z2 * project.sp;
      const double nz = -y2 * project.sp + z2 * project.cp;
      const Vec3 n{u * project.cy + yy * project.sy, -u * project.sy + yy * project.cy, nz};
      canvas.depth[i] = static_cast<float>(depth);
      canvas.part[i] = helmet;
      canvas.pixels[i] = static_cast<std::uint8_t>(HelmetIndex(n));
    }
  }
  // Outlines: a model pixel next to another part that lies behind it (or
  // beside it, to the right or below) turns black, so every part keeps its edge.
  const auto copy = std::make_unique<Canvas>(canvas);
  const Canvas& drawn = *copy;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * kWidth + x);
      if (drawn.part[i] == 0) continue;
      const int nx[4] = {x + 1, x, x - 1, x}, ny[4] = {y, y + 1, y, y - 1};
      for (int k = 0; k < 4; ++k) {
        if (nx[k] < 0 || nx[k] >= kWidth || ny[k] < 0 || ny[k] >= kHeight) continue;
        const std::size_t j = static_cast<std::size_t>(ny[k] * kWidth + nx[k]);
        if (drawn.part[j] == drawn.part[i] || (drawn.pixels[j] == drawn.pixels[i] && drawn.part[j] != 0)) continue;
        const bool behind = drawn.depth[j] < drawn.depth[i] - 3.0;
        if (behind || (k < 2 && drawn.depth[j] <= drawn.depth[i] + 3.0)) canvas.pixels[i] = kBlack;
      }
    }
  }
}

std::vector<Vec2> CarFootprint(const View& view) {
  const Projector project(view);
  std::vector<Vec2> out;
  for (const Vec3& p : {Vec3{-225, -100, 0}, Vec3{215, -100, 0}, Vec3{215, 100, 0}, Vec3{-225, 100, 0}}) {
    const Vec3 s = project(p);
    out.push_back({s.x, s.y});
  }
  return out;
}

}  // namespace vlm::collage

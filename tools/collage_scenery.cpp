// Scenery indices from the start-up palette: sky blues 128..135, greens
// 16..23 and 64..79, greys 32..47, kerb red 60, sand 178..182. The banners'
// stripes use car colour slots 6 and 13, so they follow the team's livery.
#include "tools/collage_scenery.h"

#include <memory>

#include "tools/collage_car.h"

namespace vlm::collage {

namespace {

struct Rect {
  int x1, y1, x2, y2;
};

constexpr int kSkyTop = 128, kSkyBottom = 135;
constexpr int kTree = 66, kTreeLight = 69, kGrass = 19, kGrassFar = 17, kGrassNear = 21;
constexpr int kAsphalt = 38, kAsphaltFar = 36, kShadow = 33, kLine = 46, kKerbRed = 60, kKerbWhite = 45;
constexpr int kStand = 171, kStandRoof = 40, kBanner = 208 + 6, kBannerStripe = 208 + 13;

// Sky from the top of the panel down to the horizon, lightening downwards.
void Sky(Canvas& c, const Rect& r, int horizon) {
  const int rows = horizon - r.y1 + 1;
  for (int y = r.y1; y <= horizon; ++y) {
    c.Fill(r.x1, y, r.x2, y, kSkyTop + (y - r.y1) * (kSkyBottom - kSkyTop + 1) / rows);
  }
}

void TreeLine(Canvas& c, const Rect& r, int horizon, int seed) {
  for (int x = r.x1 - 4; x <= r.x2 + 4; x += 7) {
    const int h = 4 + (x * 7 + seed) % 5;
    c.Ellipse(x, horizon - h / 2.0, 5, h, kTree);
    c.Ellipse(x - 1.5, horizon - h / 2.0 - 1.5, 2, 2, kTreeLight);
  }
}

// A straight kerb of alternating red and white blocks between two rows.
void Kerb(Canvas& c, int x1, int x2, int y1, int y2, int block) {
  for (int x = x1; x <= x2; x += block)
    c.Fill(x, y1, x + block - 1, y2, ((x - x1) / block) % 2 ? kKerbWhite : kKerbRed);
}

void Grandstand(Canvas& c, int x1, int x2, int y1, int y2) {
  c.Fill(x1, y1, x2, y2, kStand);
  c.Fill(x1 - 1, y1 - 3, x2 + 1, y1 - 1, kStandRoof);
  const int crowd[] = {8, 60, 100, 86, 116, 44, 20, 140};
  for (int y = y1 + 1; y < y2 - 4; y += 2) {
    for (int x = x1 + 1 + (y / 2) % 2; x < x2; x += 2) c.Put(x, y, crowd[(x * 5 + y * 3) % 8]);
  }
  c.Fill(x1, y2 - 3, x2, y2, kBanner);  // a banner in the team's colours
  for (int x = x1 + 2; x < x2 - 2; x += 6) c.Fill(x, y2 - 2, x + 2, y2 - 1, kBannerStripe);
}

void Shadow(Canvas& c, const View& v) {
  std::vector<Vec2> f = CarFootprint(v);
  for (Vec2& p : f) p = {v.x + (p.x - v.x) * 0.92, v.y + (p.y - v.y) * 0.92};
  c.Polygon(f, kShadow);
}

// Side view: a straight with trees and a kerb, the car running to the right.
void SidePanel(Canvas& c, const Rect& r) {
  Sky(c, r, 38);
  TreeLine(c, r, 41, 3);
  c.Fill(r.x1, 41, r.x2, 56, kGrass);
  c.Fill(r.x1, 42, r.x2, 45, kGrassFar);
  Kerb(c, r.x1, r.x2, 57, 59, 8);
  c.Fill(r.x1, 60, r.x2, r.y2, kAsphalt);
  c.Fill(r.x1, 60, r.x2, 64, kAsphaltFar);
  const View v{0, 2, 0.43, 106, 80};
  Shadow(c, v);
  DrawCar(c, v);
}

// Front view: the car coming at us on the pit straight, a stand behind.
void FrontPanel(Canvas& c, const Rect& r) {
  Sky(c, r, 36);
  Grandstand(c, r.x1 + 6, r.x2 - 6, 16, 38);
  c.Fill(r.x1, 39, r.x2, 44, kGrass);
  c.Polygon({{r.x1 - 40.0, r.y2 + 1.0}, {r.x1 + 30.0, 45}, {r.x2 - 30.0, 45}, {r.x2 + 40.0, r.y2 + 1.0}}, kAsphalt);
  c.Polygon({{262, 46}, {265, 46}, {267, r.y2 + 1.0}, {260, r.y2 + 1.0}}, kLine);
  const View v{-90, 9, 0.46, 263, 79};
  Shadow(c, v);
  DrawCar(c, v);
}

// Three-quarter view from the front left and above, leaving a bend.
void ThreeQuarterPanel(Canvas& c, const Rect& r) {
  Sky(c, r, 108);
  TreeLine(c, r, 111, 5);
  c.Fill(r.x1, 111, r.x2, r.y2, kGrass);
  c.Fill(r.x1, 111, r.x2, 116, kGrassFar);
  c.Polygon(
      {{r.x1 - 10.0, 178}, {r.x2 + 10.0, 128}, {r.x2 + 10.0, 150}, {r.x1 + 40.0, r.y2 + 10.0}, {r.x1 - 10.0, 200}},
      kAsphalt);
  c.Polygon({{r.x1 - 10.0, 175}, {r.x2 + 10.0, 125}, {r.x2 + 10.0, 128}, {r.x1 - 10.0, 178}}, kKerbRed);
  for (int k = 0; k < 12; ++k) {
    const double x = r.x1 - 10.0 + k * 16;
    c.Polygon({{x, 175 - k * 16 * 50 / 180.0},
               {x + 8, 175 - (k * 16 + 8) * 50 / 180.0},
               {x + 8, 178 - (k * 16 + 8) * 50 / 180.0},
               {x, 178 - k * 16 * 50 / 180.0}},
              kKerbWhite);
  }
  c.Fill(r.x1, 184, r.x2, r.y2, kGrassNear);
  const View v{-35, 24, 0.33, 86, 162};
  Shadow(c, v);
  DrawCar(c, v);
}

// Seen from above on the starting grid.
void TopPanel(Canvas& c, const Rect& r) {
  c.Fill(r.x1, r.y1, r.x2, r.y2, kAsphalt);
  c.Fill(r.x1, r.y1, r.x2, r.y1 + 4, kGrass);
  Kerb(c, r.x1, r.x2, r.y1 + 5, r.y1 + 6, 6);
  Kerb(c, r.x1, r.x2, r.y2 - 6, r.y2 - 5, 6);
  c.Fill(r.x1, r.y2 - 4, r.x2, r.y2, kGrass);
  c.Fill(r.x2 - 14, r.y1 + 12, r.x2 - 13, r.y2 - 12, kLine);  // the grid box
  c.Fill(r.x2 - 26, r.y1 + 12, r.x2 - 13, r.y1 + 13, kLine);
  c.Fill(r.x2 - 26, r.y2 - 13, r.x2 - 13, r.y2 - 12, kLine);
  DrawCar(c, {0, 90, 0.225, 238, (r.y1 + r.y2) / 2.0});
}

// From behind, the straight running away to the horizon.
void RearPanel(Canvas& c, const Rect& r) {
  Sky(c, r, 160);
  TreeLine(c, r, 163, 1);
  c.Fill(r.x1, 163, r.x2, r.y2, kGrass);
  c.Polygon({{r.x1 - 30.0, r.y2 + 1.0}, {238, 163}, {252, 163}, {r.x2 + 30.0, r.y2 + 1.0}}, kAsphalt);
  c.Polygon({{r.x1 - 30.0, r.y2 + 1.0}, {238, 163}, {239, 163}, {r.x1 - 22.0, r.y2 + 1.0}}, kKerbRed);
  c.Polygon({{r.x2 + 22.0, r.y2 + 1.0}, {251, 163}, {252, 163}, {r.x2 + 30.0, r.y2 + 1.0}}, kKerbRed);
  const View v{90, 7, 0.40, 245, 191};
  Shadow(c, v);
  DrawCar(c, v);
}

}  // namespace

std::array<std::uint8_t, 64000> DrawCollage() {
  struct Panel {
    Rect rect;
    void (*draw)(Canvas&, const Rect&);
  };
  const Panel panels[] = {
      {{3, 3, 206, 86}, SidePanel},    {{210, 3, 316, 86}, FrontPanel},   {{3, 90, 170, 196}, ThreeQuarterPanel},
      {{174, 90, 316, 141}, TopPanel}, {{174, 145, 316, 196}, RearPanel},
  };
  std::array<std::uint8_t, 64000> picture{};  // black between the panels
  for (const Panel& p : panels) {
    const auto canvas = std::make_unique<Canvas>();
    p.draw(*canvas, p.rect);
    for (int y = p.rect.y1; y <= p.rect.y2; ++y) {
      for (int x = p.rect.x1; x <= p.rect.x2; ++x) {
        picture[static_cast<std::size_t>(y * kWidth + x)] = canvas->pixels[static_cast<std::size_t>(y * kWidth + x)];
      }
    }
  }
  return picture;
}

}  // namespace vlm::collage

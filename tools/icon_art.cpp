// Draws the program's icon: a driver's helmet of the built-in season, drawn by
// the editor's own helmet code, cut out of its panel and scaled to each size
// by area (every icon pixel is the mean of the picture it covers, its alpha
// the part covered by the helmet). The picture's pixels are 1.2 times as tall
// as wide, as on the 4:3 screen, so the icon keeps the helmet's true shape.
// At 16, 24 and 32 pixels the helmet's fourteen stripes would average into
// mud: those sizes are pixel art of their own below, in the helmet's colours
// (the 32 pixel one is the desktop's, the Windows icon's and the page's).
//
//   icon_art OUT_DIR WINDOW_ICON.cpp
//
// writes OUT_DIR/NxN/velmarind.png for N = 16, 24, 32, 48, 64, 128 and 256, and
// the window's icon, 64 x 64, as the table source WINDOW_ICON.cpp.
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "editor/pictures.h"
#include "platform/pc/adapter.h"
#include "season/season.h"
#include "tables/tables.h"
#include "video/screen.h"

namespace {

constexpr std::array kSizes = {16, 24, 32, 48, 64, 128, 256};
constexpr int kWindowIconSize = 64;
constexpr int kWidth = 320, kHeight = 200;
constexpr double kPixelAspect = 1.2;
// The second car of the first team: a helmet of strong, distinct bands.
constexpr int kTeam = 1;

// The 16, 24 and 32 pixel icons: k black (the rim and the visor), y, g and b the
// helmet's three colours from the most used down (yellow, green, blue), and
// . clear.
// clang-format off
constexpr std::array<const char*, 16> kArt16 = {
    "................",
    ".....kkkkkk.....",
    "...kkyyyyyykk...",
    "..kggggggggggk..",
    ".kyyyyyyyyyyyyk.",
    ".kbbbbbbbbbbbbk.",
    "kggggyyyyyyyyyk.",
    "kyyyykkkkkkkkkkk",
    "kggggykkkkkkkkkk",
    "kyyyyykkkkkkkkkk",
    "kbbbbbyyyyyyyyyk",
    "kggggggggggggggk",
    "kyyyyyyyyyyyyyyk",
    ".kbbbbbbbbbbbbbk",
    "..kkkkkkkkkkkkk.",
    "................",
};
constexpr std::array<const char*, 24> kArt24 = {
    "........................",
    "........kkkkkkkk........",
    "......kkyyyyyyyykk......",
    "....kkggggggggggggkk....",
    "...kyyyyyyyyyyyyyyyyk...",
    "..kggggggggggggggggggk..",
    "..kyyyyyyyyyyyyyyyyyyk..",
    ".kbbbbbbbbbbbbbbbbbbbbk.",
    ".kbbbbbbbyyyyyyyyyyyyyk.",
    ".kgggggggykkkkkkkkkkkkkk",
    "kyyyyyyyykkkkkkkkkkkkkkk",
    "kggggggggykkkkkkkkkkkkkk",
    "kyyyyyyyyykkkkkkkkkkkkkk",
    "kgggggggggyyyyyyyyyyyyyk",
    "kyyyyyyyyyyyyyyyyyyyyyyk",
    "kggggggggggggggggggggggk",
    "kyyyyyyyyyyyyyyyyyyyyyyk",
    "kbbbbbbbbbbbbbbbbbbbbbbk",
    "kbbbbbbbbbbbbbbbbbbbbbbk",
    ".kggggggggggggggggggggk.",
    ".kyyyyyyyyyyyyyyyyyyyk..",
    "..kkkkkkkkkkkkkkkkkkk...",
    "........................",
    "........................",
};
constexpr std::array<const char*, 32> kArt32 = {
    "................................",
    "................................",
    "............kkkkkkkk............",
    ".........kkkyyyyyyyykkk.........",
    ".......kkyyyyyyyyyyyyyykk.......",
    "......kggggggggggggggggggk......",
    ".....kggggggggggggggggggggk.....",
    "....kyyyyyyyyyyyyyyyyyyyyyyk....",
    "...kyyyyyyyyyyyyyyyyyyyyyyyyk...",
    "..kggggggggggggggggggggggggggk..",
    "..kggggggggggggggggggggggggggk..",
    ".kbbbbbbbbbbbbbbbbbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbbyyyyyyyyyyyyyyyk.",
    ".kyyyyyyyyyyyyykkkkkkkkkkkkkkkkk",
    "kyyyyyyyyyyyyyyykkkkkkkkkkkkkkkk",
    "kggggggggggggggykkkkkkkkkkkkkkkk",
    "kgggggggggggggggykkkkkkkkkkkkkkk",
    "kyyyyyyyyyyyyyyyykkkkkkkkkkkkkkk",
    "kyyyyyyyyyyyyyyyyykkkkkkkkkkkkkk",
    "kggggggggggggggggggyyyyyyyyyyyyk",
    "kggggggggggggggggggggggggggggggk",
    "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
    "kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
    "kbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbk",
    "kbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbk",
    ".kggggggggggggggggggggggggggggk.",
    ".kggggggggggggggggggggggggggggk.",
    "..kyyyyyyyyyyyyyyyyyyyyyyyyyyk..",
    "...kkkkkkkkkkkkkkkkkkkkkkkkkk...",
    "................................",
    "................................",
    "................................",
};
// clang-format on

struct Cutout {
  int left = kWidth, top = kHeight, right = -1, bottom = -1;  // inclusive
  std::vector<std::uint32_t> argb;                            // kWidth x kHeight; alpha 0 off the helmet
};

std::uint32_t PaletteArgb(int index) {
  std::uint32_t argb = 0xFF000000;
  for (int k = 0; k < 3; ++k) {
    const auto v = vlm::StartupPalette[static_cast<std::size_t>(3 * index + k)];
    argb |= static_cast<std::uint32_t>(vlm::platform::Dac6To8(v)) << (16 - 8 * k);
  }
  return argb;
}

// A black rim one picture pixel wide, so that the helmet's light bands stand
// out on a light desktop as its dark ones do on a dark one.
void AddRim(Cutout& cut) {
  const std::vector<std::uint32_t> inside = cut.argb;
  const auto opaque = [&](int x, int y) {
    return x >= 0 && x < kWidth && y >= 0 && y < kHeight &&
           (inside[static_cast<std::size_t>(y * kWidth + x)] >> 24) != 0;
  };
  for (int y = cut.top - 1; y <= cut.bottom + 1; ++y) {
    for (int x = cut.left - 1; x <= cut.right + 1; ++x) {
      if (opaque(x, y) || !(opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1))) continue;
      cut.argb[static_cast<std::size_t>(y * kWidth + x)] = 0xFF000000;
    }
  }
  cut.left -= 1, cut.top -= 1, cut.right += 1, cut.bottom += 1;
}

// The helmet is drawn twice, on two different grounds: a pixel that is the
// same in both belongs to the helmet.
Cutout DrawHelmetCutout() {
  vlm::LoadBuiltInSeason(vlm::TheSeason);
  const auto& team = vlm::TheSeason.Teams[kTeam];
  const auto& colours = vlm::TheSeason.DriverOfCar(team.SecondCar).HelmetColours;
  std::array<std::vector<std::uint8_t>, 2> surfaces;
  for (std::size_t s = 0; s < surfaces.size(); ++s) {
    surfaces[s].assign(vlm::SurfaceBytes, 0);
    vlm::DrawTarget = surfaces[s].data();
    vlm::ClearSurface(s == 0 ? 0 : 255);
    vlm::DrawHelmet(colours, vlm::HelmetPlace::Left);
  }
  vlm::DrawTarget = nullptr;
  Cutout cut;
  cut.argb.assign(static_cast<std::size_t>(kWidth * kHeight), 0);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto i = static_cast<std::size_t>(y * kWidth + x);
      if (surfaces[0][i] != surfaces[1][i]) continue;
      cut.argb[i] = PaletteArgb(surfaces[0][i]);
      cut.left = std::min(cut.left, x);
      cut.right = std::max(cut.right, x);
      cut.top = std::min(cut.top, y);
      cut.bottom = std::max(cut.bottom, y);
    }
  }
  return cut;
}

// Scales the helmet into size x size by area, centred, with a small margin.
std::vector<std::uint32_t> Scale(const Cutout& cut, int size) {
  const double width = cut.right - cut.left + 1;
  const double height = (cut.bottom - cut.top + 1) * kPixelAspect;
  const double inner = size - std::max(1.0, size / 16.0) * 2;
  const double scale = inner / std::max(width, height);  // icon pixels per picture column
  const double ox = (size - width * scale) / 2, oy = (size - height * scale) / 2;
  const double column = scale, row = scale * kPixelAspect;  // one picture pixel in icon pixels
  std::vector<std::uint32_t> icon(static_cast<std::size_t>(size * size), 0);
  for (int iy = 0; iy < size; ++iy) {
    for (int ix = 0; ix < size; ++ix) {
      std::array<double, 3> sum{};
      double covered = 0;
      // The picture pixels under icon pixel (ix, iy), each weighted by overlap.
      const double x0 = (ix - ox) / column + cut.left, x1 = (ix + 1 - ox) / column + cut.left;
      const double y0 = (iy - oy) / row + cut.top, y1 = (iy + 1 - oy) / row + cut.top;
      for (int py = static_cast<int>(std::floor(y0)); py < y1; ++py) {
        for (int px = static_cast<int>(std::floor(x0)); px < x1; ++px) {
          if (px < cut.left || px > cut.right || py < cut.top || py > cut.bottom) continue;
          const std::uint32_t p = cut.argb[static_cast<std::size_t>(py * kWidth + px)];
          if ((p >> 24) == 0) continue;
          const double w = (std::min<double>(x1, px + 1) - std::max<double>(x0, px)) *
                           (std::min<double>(y1, py + 1) - std::max<double>(y0, py));
          for (int k = 0; k < 3; ++k) sum[static_cast<std::size_t>(k)] += w * ((p >> (16 - 8 * k)) & 0xFF);
          covered += w;
        }
      }
      const double area = (x1 - x0) * (y1 - y0);
      if (covered <= 0) continue;
      std::uint32_t argb = static_cast<std::uint32_t>(std::lround(255 * std::min(1.0, covered / area))) << 24;
      for (int k = 0; k < 3; ++k) {
        argb |= static_cast<std::uint32_t>(std::lround(sum[static_cast<std::size_t>(k)] / covered)) << (16 - 8 * k);
      }
      icon[static_cast<std::size_t>(iy * size + ix)] = argb;
    }
  }
  return icon;
}

// The helmet's colours other than black, the most used first.
std::vector<std::uint32_t> HelmetColoursByUse(const Cutout& cut) {
  std::vector<std::pair<int, std::uint32_t>> counts;
  for (const std::uint32_t p : cut.argb) {
    if ((p >> 24) == 0 || p == 0xFF000000) continue;
    auto found = std::find_if(counts.begin(), counts.end(), [p](const auto& c) { return c.second == p; });
    if (found == counts.end()) {
      counts.push_back({1, p});
    } else {
      ++found->first;
    }
  }
  std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::uint32_t> colours;
  for (const auto& c : counts) colours.push_back(c.second);
  return colours;
}

// One of the pixel-art icons in the helmet's colours.
template <std::size_t N>
std::vector<std::uint32_t> FromArt(const std::array<const char*, N>& rows, const std::vector<std::uint32_t>& colours) {
  std::vector<std::uint32_t> icon;
  for (const char* row : rows) {
    for (std::size_t x = 0; x < N; ++x) {
      switch (row[x]) {
        case 'k':
          icon.push_back(0xFF000000);
          break;
        case 'y':
          icon.push_back(colours[0]);
          break;
        case 'g':
          icon.push_back(colours[1]);
          break;
        case 'b':
          icon.push_back(colours[2]);
          break;
        default:
          icon.push_back(0);
      }
    }
  }
  return icon;
}

bool WriteRgbaPng(const std::string& path, const std::vector<std::uint32_t>& argb, int size) {
  std::vector<png_byte> rgba(argb.size() * 4);
  for (std::size_t i = 0; i < argb.size(); ++i) {
    rgba[4 * i] = static_cast<png_byte>(argb[i] >> 16);
    rgba[4 * i + 1] = static_cast<png_byte>(argb[i] >> 8);
    rgba[4 * i + 2] = static_cast<png_byte>(argb[i]);
    rgba[4 * i + 3] = static_cast<png_byte>(argb[i] >> 24);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(size);
  image.height = static_cast<png_uint_32>(size);
  image.format = PNG_FORMAT_RGBA;
  const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return written;
}

bool WriteTableSource(const std::string& path, const std::vector<std::uint32_t>& argb) {
  std::ofstream out(path, std::ios::binary);
  out << "// Generated by tools/icon_art at build time; do not edit.\n"
         "#include \"platform/sdl/window_icon.h\"\n\n"
         "namespace vlm::platform::window {\n\n"
         "const std::array<std::uint32_t, WindowIconSize * WindowIconSize> WindowIconPixels = {\n";
  char word[16];
  for (std::size_t i = 0; i < argb.size(); ++i) {
    std::snprintf(word, sizeof word, "0x%08X,", static_cast<unsigned>(argb[i]));
    out << (i % 8 == 0 ? "    " : " ") << word << (i % 8 == 7 ? "\n" : "");
  }
  out << "};\n\n}  // namespace vlm::platform::window\n";
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: icon_art OUT_DIR WINDOW_ICON.cpp\n");
    return 2;
  }
  Cutout cut = DrawHelmetCutout();
  if (cut.right < 0) {
    std::fprintf(stderr, "icon_art: the helmet drew nothing\n");
    return 1;
  }
  const std::vector<std::uint32_t> colours = HelmetColoursByUse(cut);
  if (colours.size() < 3) {
    std::fprintf(stderr, "icon_art: the helmet has fewer than three colours\n");
    return 1;
  }
  AddRim(cut);
  for (const int size : kSizes) {
    const std::string folder = std::string(argv[1]) + "/" + std::to_string(size) + "x" + std::to_string(size);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::vector<std::uint32_t> icon = size == 16   ? FromArt(kArt16, colours)
                                            : size == 24 ? FromArt(kArt24, colours)
                                            : size == 32 ? FromArt(kArt32, colours)
                                                         : Scale(cut, size);
    if (!WriteRgbaPng(folder + "/velmarind.png", icon, size)) {
      std::fprintf(stderr, "icon_art: cannot write %s/velmarind.png\n", folder.c_str());
      return 1;
    }
  }
  if (!WriteTableSource(argv[2], Scale(cut, kWindowIconSize))) {
    std::fprintf(stderr, "icon_art: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

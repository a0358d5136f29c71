// The pictures of the built-in season's first team, compared with a stored
// picture. Set VELMARIN_REFRESH_GOLDENS=1 to write the stored picture anew
// (and look at it before committing it).
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/pictures.h"
#include "pictures_support.h"
#include "platform/adapter.h"
#include "season/season.h"
#include "tables/tables.h"
#include "video/screen.h"

namespace vlm {
namespace {

using test::ScratchSurface;

const std::filesystem::path kGolden =
    std::filesystem::path(VELMARIN_SOURCE_DIR) / "tests/editor/golden/pictures_team1.png";

// An 8-bit palette PNG of the surface in the start-up palette.
bool WritePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& pixels) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, 320, 200, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette(256);
  for (std::size_t i = 0; i < 256; ++i)
    palette[i] = {platform::Dac6To8(StartupPalette[3 * i]), platform::Dac6To8(StartupPalette[3 * i + 1]),
                  platform::Dac6To8(StartupPalette[3 * i + 2])};
  png_set_PLTE(png, info, palette.data(), 256);
  png_write_info(png, info);
  for (int y = 0; y < 200; ++y) png_write_row(png, pixels.data() + 320 * y);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

// The palette indices of a 320 x 200 palette PNG; empty when it cannot be read.
std::vector<std::uint8_t> ReadPng(const std::filesystem::path& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return {};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<std::uint8_t> pixels;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return {};
  }
  png_init_io(png, file);
  png_read_info(png, info);
  if (png_get_image_width(png, info) == 320 && png_get_image_height(png, info) == 200 &&
      png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 8) {
    pixels.resize(SurfaceBytes);
    for (int y = 0; y < 200; ++y) png_read_row(png, pixels.data() + 320 * y, nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return pixels;
}

TEST(PicturesGolden, BuiltInTeamOneLooksAsStored) {
  Season& season = TheSeason;
  LoadBuiltInSeason(season);
  const TeamEntry& team = season.Teams[1];

  ScratchSurface surface(0);
  // The panels the pictures stand on, as the main screen has them.
  SetPenColour(12);
  FillRectangle(0, 76, 241, 125);
  FillRectangle(24, 141, 102, 199);
  FillRectangle(186, 141, 264, 199);
  DrawSideView(team.CarColours);
  DrawSuitFigure(team.SuitColours);
  DrawHelmet(season.DriverOfCar(team.FirstCar).HelmetColours, HelmetPlace::Left);
  DrawHelmet(season.DriverOfCar(team.SecondCar).HelmetColours, HelmetPlace::Right);

  const char* refresh = std::getenv("VELMARIN_REFRESH_GOLDENS");
  if (refresh != nullptr && std::string(refresh) == "1") {
    std::filesystem::create_directories(kGolden.parent_path());
    ASSERT_TRUE(WritePng(kGolden, surface.Bytes()));
  }
  const std::vector<std::uint8_t> golden = ReadPng(kGolden);
  ASSERT_EQ(golden.size(), static_cast<std::size_t>(SurfaceBytes)) << "cannot read " << kGolden;
  if (golden != surface.Bytes()) {
    const std::filesystem::path actual = std::filesystem::path(VELMARIN_BUILD_DIR) / "pictures_team1.actual.png";
    WritePng(actual, surface.Bytes());
    FAIL() << "the pictures differ from " << kGolden << "; this run's picture is " << actual;
  }
}

}  // namespace
}  // namespace vlm

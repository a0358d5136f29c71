// The desktop's icons that tools/icon_art draws at build time: the 16, 24 and
// 32 pixel sizes are pixel art in a few flat colours, not the large helmet
// averaged into mud; the larger sizes are scaled from the helmet.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/png/png_reader.h"

namespace vlm::test {
namespace {

std::set<std::uint32_t> ColoursOfIcon(int size) {
  const std::filesystem::path icon = std::filesystem::path(WINDOW_PROBE_BINARY).parent_path() / "icons" /
                                     (std::to_string(size) + "x" + std::to_string(size)) / "velmarind.png";
  std::string error;
  const auto picture = platform::ReadPng(icon.string(), &error);
  EXPECT_TRUE(picture.has_value()) << error;
  if (!picture) return {};
  EXPECT_EQ(picture->width, size);
  EXPECT_EQ(picture->height, size);
  return {picture->argb.begin(), picture->argb.end()};
}

TEST(IconArt, TheSmallSizesArePixelArtInTheHelmetsFlatColours) {
  for (const int size : {16, 24, 32}) {
    SCOPED_TRACE(size);
    // Black, the helmet's three colours and the clear corners.
    EXPECT_LE(ColoursOfIcon(size).size(), 5u);
  }
  EXPECT_GT(ColoursOfIcon(64).size(), 5u) << "scaled from the helmet, with its soft edges";
}

}  // namespace
}  // namespace vlm::test

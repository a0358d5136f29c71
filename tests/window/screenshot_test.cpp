// F12 screenshots: the first free name, never an existing file, the picture
// as given, and a readable failure.
#include "platform/sdl/screenshot.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_support.h"
#include "window/x_session.h"

namespace vlm::platform::window {
namespace {

std::vector<std::uint32_t> Gradient() {
  std::vector<std::uint32_t> argb(320 * 200);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x)
      argb[y * 320 + x] =
          0xFF000000u | (std::uint32_t(x & 0xFF) << 16) | (std::uint32_t(y) << 8) | std::uint32_t((x + y) & 0xFF);
  }
  return argb;
}

TEST(Screenshot, NamesCountUpWithThreeDigits) {
  EXPECT_EQ(ScreenshotName(0), "velmarin-000.png");
  EXPECT_EQ(ScreenshotName(42), "velmarin-042.png");
  EXPECT_EQ(ScreenshotName(999), "velmarin-999.png");
}

TEST(Screenshot, WritesThePictureUnderTheFirstFreeNameLeavingOthersAlone) {
  test::TempDir dir;
  test::WriteBytes(dir / "velmarin-000.png", {1, 2, 3});
  test::WriteBytes(dir / "velmarin-002.png", {4, 5});
  const std::vector<std::uint32_t> argb = Gradient();
  std::string error;
  EXPECT_EQ(WriteScreenshot(dir.path(), argb.data(), &error), dir / "velmarin-001.png") << error;
  EXPECT_EQ(WriteScreenshot(dir.path(), argb.data(), &error), dir / "velmarin-003.png") << error;
  EXPECT_EQ(test::ReadBytes(dir / "velmarin-000.png"), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(test::ReadBytes(dir / "velmarin-002.png"), (std::vector<std::uint8_t>{4, 5}));

  const auto picture = test::ReadPng(dir / "velmarin-001.png");
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->width, 320);
  ASSERT_EQ(picture->height, 200);
  for (std::size_t i = 0; i < argb.size(); ++i) ASSERT_EQ(picture->pixels[i], argb[i] & 0xFFFFFFu) << "pixel " << i;
}

TEST(Screenshot, ADirectoryThatCannotBeWrittenIsReported) {
  test::TempDir dir;
  const std::vector<std::uint32_t> argb = Gradient();
  std::string error;
  EXPECT_FALSE(WriteScreenshot(dir / "missing", argb.data(), &error).has_value());
  EXPECT_NE(error.find("velmarin-000.png"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST(Screenshot, AFullSetOfNamesIsReported) {
  test::TempDir dir;
  for (int n = 0; n < MaxScreenshots; ++n) test::WriteBytes(dir / ScreenshotName(n), {});
  const std::vector<std::uint32_t> argb = Gradient();
  std::string error;
  EXPECT_FALSE(WriteScreenshot(dir.path(), argb.data(), &error).has_value());
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace vlm::platform::window

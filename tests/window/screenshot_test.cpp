// F12 screenshots: the first free name, never an existing file, the picture
// scaled to 1280 x 960 with every pixel a block of whole pixels, a missing
// folder made, and a readable failure.
#include "platform/sdl/screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/test_support.h"
#include "window/x_session.h"

namespace vlm::platform::window {
namespace {

// Builds a 320 x 200 opaque picture in which neighbouring pixels differ, so a shifted or swapped
// row or column shows up as a wrong colour. Red is the low byte of x, green is y (at most 199, so
// it fits) and blue the low byte of x + y: pixel (300, 10) gives 44, 10, 54, or 0xFF2C0A36.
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

// Names 000 and 002 are taken beforehand, so the first write has to fill the gap at 001, and the
// second has to pass over three files to reach 003.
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
  ASSERT_EQ(picture->width, 1280);
  ASSERT_EQ(picture->height, 960);
  // Each column of the picture is 4 pixels wide; rows are 5 pixels tall, every
  // fifth 4, so that 200 rows fill 960 exactly.
  std::vector<int> row_heights(200, 0);
  for (int y = 0; y < 960; ++y) {
    // Whole-number division gives the source row: y 0 to 4 fall in row 0, while row 4 gets only y
    // 20 to 23, since 24 * 200 / 960 is already 5.
    const int row = y * 200 / 960;
    ++row_heights[row];
    for (int x = 0; x < 1280; ++x) {
      // The mask drops the alpha byte, which At() does not return. ASSERT stops at the first wrong
      // pixel instead of reporting up to 1280 x 960 of them.
      ASSERT_EQ(picture->At(x, y), argb[row * 320 + x / 4] & 0xFFFFFFu) << x << ", " << y;
    }
  }
  for (int row = 0; row < 200; ++row) EXPECT_EQ(row_heights[row], row % 5 == 4 ? 4 : 5) << "row " << row;
}

TEST(Screenshot, SavingMakesAMissingFolderAndSaysWhatItWrote) {
  test::TempDir dir;
  const std::vector<std::uint32_t> argb = Gradient();
  // GoogleTest allows one stderr capture at a time, so this one is ended before the next begins.
  testing::internal::CaptureStderr();
  EXPECT_EQ(SaveScreenshot((dir / "shots/velmarind").string(), argb.data()), "Screenshot saved: velmarin-000.png");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(std::filesystem::exists(dir / "shots/velmarind/velmarin-000.png"));
  EXPECT_EQ(said, "velmarin: screenshot written to " + (dir / "shots/velmarind/velmarin-000.png").string() + "\n");

  // A plain file as the parent makes creating the folder below it fail.
  test::WriteBytes(dir / "file", {1});
  testing::internal::CaptureStderr();
  // rfind with position 0 tests only the start of the text, leaving the reason after it open.
  EXPECT_EQ(SaveScreenshot((dir / "file/below").string(), argb.data()).rfind("Screenshot not written: ", 0), 0u);
  const std::string refused = testing::internal::GetCapturedStderr();
  EXPECT_EQ(refused.rfind("velmarin: screenshot not written: " + (dir / "file/below").string(), 0), 0u) << refused;
  EXPECT_EQ(std::count(refused.begin(), refused.end(), '\n'), 1);
}

// Unlike SaveScreenshot, WriteScreenshot does not create the folder; it returns no path and names
// the file it tried in the error.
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
  // Empty files are enough to make every name count as taken.
  for (int n = 0; n < MaxScreenshots; ++n) test::WriteBytes(dir / ScreenshotName(n), {});
  const std::vector<std::uint32_t> argb = Gradient();
  std::string error;
  EXPECT_FALSE(WriteScreenshot(dir.path(), argb.data(), &error).has_value());
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace vlm::platform::window

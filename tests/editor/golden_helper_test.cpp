// The golden-picture comparison itself: a differing or missing golden fails
// and keeps this run's picture beside it; refreshing rewrites only the
// goldens that differ.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <vector>

#include "platform/png/png_reader.h"
#include "platform/png/png_writer.h"
#include "support/golden.h"
#include "support/test_support.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

// Tries MatchesGolden on 4 by 3 pictures in a temporary folder, so that what it writes, keeps and
// removes can be checked on disk. Picture makes an image of one colour, Store saves one as a
// golden and Stored reads a file back. Refreshing is switched by an environment variable that the
// whole process shares, so the fixture clears it around each test.
constexpr int W = 4, H = 3;

std::vector<std::uint32_t> Picture(std::uint32_t colour) { return std::vector<std::uint32_t>(W * H, colour); }

// A file that can't be read gives an empty vector, which never equals a picture of 12 pixels, so
// the comparison fails plainly.
std::vector<std::uint32_t> Stored(const fs::path& path) {
  const auto png = platform::ReadPng(path.string());
  return png ? png->argb : std::vector<std::uint32_t>{};
}

class GoldenHelper : public ::testing::Test {
 protected:
  // If the variable came in set from the shell, the mismatches these tests expect to fail would
  // rewrite the goldens instead.
  void SetUp() override { SetEnvironment("VELMARIN_REFRESH_GOLDENS", nullptr); }
  void TearDown() override { SetEnvironment("VELMARIN_REFRESH_GOLDENS", nullptr); }
  void Store(const fs::path& path, std::uint32_t colour) {
    ASSERT_TRUE(platform::WritePng(path.string(), Picture(colour).data(), W, H));
  }
  TempDir dir;
};

TEST_F(GoldenHelper, ADifferingPictureFailsAndIsKeptBesideTheGolden) {
  const fs::path golden = dir / "screen.png";
  EXPECT_EQ(ActualPathFor(golden), dir / "screen.actual.png");
  Store(golden, 0xFF102030u);
  std::vector<std::uint32_t> now = Picture(0xFF102030u);
  // Index W + 2 = 6 is column 2 of row 1, the (2, 1) looked for in the message below.
  now[W + 2] = 0xFFFFFFFFu;
  const ::testing::AssertionResult result = MatchesGolden(golden, now, W, H);
  EXPECT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("1 pixels, the first at (2, 1)"), std::string::npos) << result.message();
  EXPECT_EQ(Stored(ActualPathFor(golden)), now);
  EXPECT_EQ(Stored(golden), Picture(0xFF102030u)) << "the golden stays as it was";

  // Once the picture matches again, the kept picture goes.
  EXPECT_TRUE(MatchesGolden(golden, Picture(0xFF102030u), W, H));
  EXPECT_FALSE(fs::exists(ActualPathFor(golden)));
}

TEST_F(GoldenHelper, AMissingGoldenOrAnotherSizeFails) {
  EXPECT_FALSE(MatchesGolden(dir / "none.png", Picture(0xFF000000u), W, H));
  EXPECT_TRUE(fs::exists(dir / "none.actual.png"));
  EXPECT_FALSE(fs::exists(dir / "none.png"));
  Store(dir / "small.png", 0xFF000000u);
  // Here the 24 pixels do fit the 8 by 3 size given, and only the stored golden has another size.
  EXPECT_FALSE(MatchesGolden(dir / "small.png", std::vector<std::uint32_t>(2 * W * H, 0xFF000000u), 2 * W, H));
  // Twelve pixels can't fill 5 by 3, which needs 15.
  EXPECT_FALSE(MatchesGolden(dir / "small.png", Picture(0xFF000000u), W + 1, H)) << "pixels and size disagree";
}

TEST_F(GoldenHelper, RefreshingRewritesOnlyTheGoldensThatDiffer) {
  Store(dir / "same.png", 0xFF0000FFu);
  Store(dir / "changed.png", 0xFF0000FFu);
  // Whole seconds, which every file system keeps exactly (Windows' times
  // have steps of 100 ns).
  const auto old_time =
      std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now() - std::chrono::hours(24));
  // The time is set a day back before refreshing, so that any rewrite would show as a newer time.
  fs::last_write_time(dir / "same.png", old_time);
  SetEnvironment("VELMARIN_REFRESH_GOLDENS", "1");
  EXPECT_TRUE(MatchesGolden(dir / "same.png", Picture(0xFF0000FFu), W, H));
  EXPECT_TRUE(MatchesGolden(dir / "changed.png", Picture(0xFF00FF00u), W, H));
  EXPECT_TRUE(MatchesGolden(dir / "new.png", Picture(0xFFFF0000u), W, H));
  EXPECT_EQ(fs::last_write_time(dir / "same.png"), old_time) << "a matching golden is not written";
  EXPECT_EQ(Stored(dir / "changed.png"), Picture(0xFF00FF00u));
  EXPECT_EQ(Stored(dir / "new.png"), Picture(0xFFFF0000u));
  // The full listing also proves that refreshing leaves no ".actual" picture behind.
  EXPECT_EQ(SortedEntries(dir.path()), (std::vector<std::string>{"changed.png", "new.png", "same.png"}));
}

}  // namespace
}  // namespace vlm::test

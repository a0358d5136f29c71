// Start-up pieces: the program's directory, the banner and the memory check.
#include "app/startup.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include "app/capture.h"
#include "platform/dos/memory.h"

namespace vlm {
namespace {

TEST(ProgramDirectoryOf, KeepsEverythingUpToTheLastSlash) {
  struct Case {
    const char* path;
    const char* directory;
  } cases[] = {
      {"/usr/games/velmarin", "/usr/games/"},
      {"./velmarin", "./"},
      {"build/velmarin", "build/"},
      {"velmarin", ""},  // found on PATH: the data directory is below the current one
      {"/velmarin", "/"},
      {"", ""},
      {"a/b/", "a/b/"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramDirectoryOf(c.path), c.directory) << c.path;
}

// The banner fills one row of an 80-column screen exactly (the text's 80
// characters counted by hand: 14 for "Velmarind 1.60", 66 after them), and an
// empty row follows it. Into a file it carries no colour codes.
TEST(Banner, ShownAsOneFullRowAndAnEmptyOne) {
  const std::string text = "Velmarind 1.60 -- team, driver and colour editor for the Formula-One game (1994)";
  EXPECT_EQ(BannerLine(), text);
  test::OutputCapture err;
  ShowBanner();
  EXPECT_EQ(err.Text(), text + "\n\n");
}

class MemoryCheck : public ::testing::Test {
 protected:
  void TearDown() override { platform::OverrideLargestFreeBlock(std::nullopt); }
};

TEST_F(MemoryCheck, ReportsTheMissingBytes) {
  struct Case {
    std::int64_t free;
    bool enough;
    const char* message;
  } cases[] = {
      {191999, false, "You need 1 bytes more free memory\n"},
      {0, false, "You need 192000 bytes more free memory\n"},
      {192000, true, ""},
      {1 << 30, true, ""},
  };
  for (const Case& c : cases) {
    platform::OverrideLargestFreeBlock(c.free);
    test::OutputCapture capture;
    EXPECT_EQ(CheckFreeMemory(), c.enough) << c.free;
    EXPECT_EQ(capture.Text(), c.message) << c.free;
  }
}

TEST_F(MemoryCheck, RealQueryFindsRoomForThePictures) { EXPECT_GE(platform::LargestFreeBlock(), RequiredMemory); }

}  // namespace
}  // namespace vlm

// Start-up pieces: the program's directory, the banner and the memory check.
#include "app/startup.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include "app/capture.h"
#include "platform/memory.h"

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

TEST(Banner, IsEightyCharactersNamingTheProgramAndVersion) {
  const std::string_view banner = BannerLine();
  EXPECT_EQ(banner.size(), 80u);
  EXPECT_NE(banner.find("Velmarind"), std::string_view::npos);
  EXPECT_NE(banner.find("1.60"), std::string_view::npos);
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

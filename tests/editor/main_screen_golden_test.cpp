// The main screen and the photo view as the user sees them, compared with
// stored pictures. VELMARIN_REFRESH_GOLDENS=1 writes the stored pictures anew
// from this run; look at every refreshed picture before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/png/png_reader.h"
#include "support/editor_session.h"

namespace vlm {
namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(VELMARIN_SOURCE_DIR) / "tests/editor/golden";

bool Refreshing() {
  const char* value = std::getenv("VELMARIN_REFRESH_GOLDENS");
  return value != nullptr && std::string(value) == "1";
}

TEST(MainScreenGolden, ScreensLookAsStored) {
  struct Case {
    const char* file;
    const char* steps;
  };
  const Case cases[] = {
      {"main_team1.png", ""},
      {"main_team5.png",
       "click 300 117\nwait 300\nclick 300 117\nwait 300\nclick 300 117\nwait 300\n"
       "click 300 117\nwait 300\n"},
      {"photo_second_driver.png", "click 290 193\nwait 200\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    test::EditorSession session;
    // The pointer goes to the bottom right corner, where only its tip shows.
    ASSERT_EQ(session.Run(std::string("wait 10\n") + c.steps + "move 319 199\nshot " + c.file + "\n"), 0);
    const std::filesystem::path shot = session.Dir() / c.file;
    const std::filesystem::path golden = kGoldenDir / c.file;
    if (Refreshing()) {
      std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
      continue;
    }
    const auto now = platform::ReadPng(shot.string());
    const auto stored = platform::ReadPng(golden.string());
    ASSERT_TRUE(now.has_value());
    ASSERT_TRUE(stored.has_value()) << golden << " is missing; run with VELMARIN_REFRESH_GOLDENS=1";
    ASSERT_EQ(now->width, stored->width);
    ASSERT_EQ(now->height, stored->height);
    int differing = 0;
    for (std::size_t i = 0; i < now->argb.size(); ++i) differing += now->argb[i] != stored->argb[i];
    EXPECT_EQ(differing, 0) << "pixels differ from " << golden;
  }
}

}  // namespace
}  // namespace vlm

// The main screen and the photo view as the user sees them, compared with
// stored pictures (support/golden.h; VELMARIN_REFRESH_GOLDENS=1 writes them
// anew; look at every refreshed picture before committing it).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/png/png_reader.h"
#include "support/editor_session.h"
#include "support/golden.h"

namespace vlm {
namespace {

TEST(MainScreenGolden, ScreensLookAsStored) {
  struct Case {
    const char* name;
    const char* steps;
  };
  const Case cases[] = {
      {"main_team1", ""},
      {"main_team5",
       "click 300 117\nwait 300\nclick 300 117\nwait 300\nclick 300 117\nwait 300\n"
       "click 300 117\nwait 300\n"},
      {"photo_second_driver", "click 290 193\nwait 200\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::EditorSession session;
    // The pointer goes to the bottom right corner, where only its tip shows.
    ASSERT_EQ(session.Run(std::string("wait 10\n") + c.steps + "move 319 199\nshot " + c.name + ".png\n"), 0);
    const auto shot = platform::ReadPng((session.Dir() / (std::string(c.name) + ".png")).string());
    ASSERT_TRUE(shot.has_value());
    EXPECT_TRUE(test::MatchesGolden(test::GoldenPath("editor", c.name), shot->argb, shot->width, shot->height));
  }
}

}  // namespace
}  // namespace vlm

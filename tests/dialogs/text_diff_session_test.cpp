// The editor and the text form agree: edits made in the editor (headless,
// through the replay runner) show up in --diff as exactly those changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/test_support.h"

namespace vlm::test {
namespace {

// Save the built-in season as "plain"; on team 1 set the horsepower to 650
// and paint the airbox in colour 111; save as "edited"; quit.
constexpr const char* kSession = R"(wait 100
click 262 70
click 282 22
type plain
key Enter
click 282 37
click 225 68
key Esc
type 650
key Enter
wait 200
click 155 25
wait 200
click 120 95
wait 200
click 262 70
click 282 22
type edited
key Enter
click 282 37
click 281 100
)";

TEST(TextDiffSession, EditorEditsAreExactlyTheDifferences) {
  TempDir dir;
  std::filesystem::create_directory(dir / "data");
  const std::string argv0 = (dir / "velmarin").string();
  std::ofstream(dir / "session.txt") << kSession;
  const RunResult edit =
      RunProgram(VELMARIN_REPLAY_BINARY, {"--argv0", argv0, (dir / "session.txt").string()}, dir.path());
  ASSERT_EQ(edit.exit_code, 0) << edit.err;
  const RunResult diff = RunProgram(VELMARIN_BINARY, {"--diff", "plain", "edited"}, dir.path(), argv0);
  EXPECT_EQ(diff.exit_code, 1) << diff.err;
  EXPECT_EQ(diff.out,
            "team 1 \"Williams\": horsepower 760 -> 650\n"
            "team 1 \"Williams\": car.airbox 87 -> 111\n");
  EXPECT_EQ(diff.err, "");
}

}  // namespace
}  // namespace vlm::test

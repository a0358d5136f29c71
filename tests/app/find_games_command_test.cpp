// velmarin --find-games: the games that a DOS emulator's configuration in the
// home mounts, one line each on standard output with what it is and the
// names files beside it; a plain line and exit code 1 where there is none.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/game_fixture.h"
#include "support/test_support.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

TEST(FindGamesCommand, PrintsEachGameWithItsVariantAndNamesFiles) {
  VELMARIN_UNIX_ONLY("the home is HOME");
  TempDir dir;
  fs::create_directories(dir / "home/.dosbox");
  fs::create_directories(dir / "games/F1");
  fs::create_directories(dir / "work");
  const std::string conf = "[autoexec]\nmount c ~/../games\n";
  WriteBytes(dir / "home/.dosbox/dosbox.conf", {conf.begin(), conf.end()});
  WriteBytes(dir / "games/F1/GAME.EXE", MakeSyntheticGame({2}));
  WriteBytes(dir / "games/F1/DRIVERS.NAM", PatternBytes(1484, 3));
  const std::string real = fs::canonical(dir.path()).string();
  {
    const ScopedVariable home("HOME", (dir / "home").string());
    const ScopedVariable local("LOCALAPPDATA", std::nullopt);
    const RunResult found = RunProgram(VELMARIN_BINARY, {"--find-games"}, dir / "work");
    EXPECT_EQ(found.exit_code, 0) << found.err;
    EXPECT_EQ(found.out, real + "/games/F1/GAME.EXE\tVersion 1.05, variant 2\tnames files: DRIVERS.NAM\n");
    EXPECT_EQ(found.err, "");
    const RunResult usage = RunProgram(VELMARIN_BINARY, {"--find-games", "more"}, dir / "work");
    EXPECT_EQ(usage.exit_code, 1);
    EXPECT_EQ(usage.err, "Error: --find-games takes nothing more: --find-games\n");
  }
  const ScopedVariable empty_home("HOME", (dir / "work").string());
  const RunResult none = RunProgram(VELMARIN_BINARY, {"--find-games"}, dir / "work");
  EXPECT_EQ(none.exit_code, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "No game found (0 emulator configuration files read, 1 folder looked into).\n");
}

}  // namespace
}  // namespace vlm::test

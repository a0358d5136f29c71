// What the Game panel is told about the path a user types: the game found in
// its folder whatever its case, as /m names it, or the message that says
// what is wrong; and the names files beside it.
#include "season/game_finder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/os/os_paths.h"
#include "support/game_fixture.h"
#include "support/test_support.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

struct FindCase {
  const char* name;
  std::string typed;    // relative to the work folder
  std::string exe;      // relative to the work folder; empty: none
  std::string problem;  // the message after the work folder's path; empty: none
};

TEST(FindGame, NamesTheGameOrSaysWhatIsWrong) {
  TempDir dir;
  const std::string d = dir.path().string() + "/";
  fs::create_directories(dir / "f1/sub");
  fs::create_directories(dir / "empty");
  WriteBytes(dir / "f1/Game.Exe", MakeSyntheticGame({3}));
  WriteBytes(dir / "f1/NAMES.DAT", PatternBytes(1484, 1));
  WriteBytes(dir / "f1/long.dat", PatternBytes(1485, 1));
  WriteBytes(dir / "plain.exe", PatternBytes(SyntheticGameBytes, 2));
  WriteBytes(dir / "short.exe", PatternBytes(100, 2));
  // A folder typed without its separator is joined with the system's own.
  const std::string sep(1, platform::os::PathSeparator);
  const FindCase cases[] = {
      {"a folder, game.exe in other letters", "f1", "f1" + sep + "Game.Exe", ""},
      {"a folder with a slash", "f1/", "f1/Game.Exe", ""},
      {"the file in full", "f1/Game.Exe", "f1/Game.Exe", ""},
      {"the file in other letters", "F1/GAME.EXE", "F1/GAME.EXE", ""},
      {"without .exe, as /m takes it", "f1/Game", "f1/Game.exe", ""},
      {"nothing there", "nothing.exe", "", "nothing.exe not found."},
      {"a folder without the game", "empty", "", "empty" + sep + " holds no game.exe."},
      {"no known version text", "plain.exe", "plain.exe",
       "plain.exe is no valid game.exe: no known version text in it."},
      {"too short", "short.exe", "short.exe", "short.exe is no valid game.exe: too short to be one."},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(c.name);
    const FoundGame found = FindGame(d + c.typed);
    EXPECT_EQ(found.exe, c.exe.empty() ? "" : d + c.exe);
    EXPECT_EQ(found.problem, c.problem.empty() ? "" : d + c.problem);
    if (c.problem.empty()) {
      EXPECT_EQ(DescribeGame(found), "Version 1.05, variant 3");
    } else {
      EXPECT_FALSE(found.shown.empty());
    }
  }
  EXPECT_EQ(FindGame(d + "short.exe").shown, "Too short to be a game.exe.");
  {
    const ScopedVariable home("HOME", d + "f1");
    EXPECT_EQ(FindGame("~/").exe, d + "f1/Game.Exe");
  }
  EXPECT_EQ(FindGame("").problem, "Type or drop the game's game.exe or its folder.");
  EXPECT_EQ(NamesFilesBeside(d + "f1/Game.Exe"), std::vector<std::string>{"NAMES.DAT"});
  EXPECT_EQ(NamesPathFor(d + "f1/Game.Exe", "NAMES.DAT"), d + "f1/NAMES.DAT");
  EXPECT_EQ(NamesPathFor(d + "f1/Game.Exe", "/elsewhere/names"), "/elsewhere/names");
  for (const NamesUse use : {NamesUse::Read, NamesUse::Write}) {
    EXPECT_EQ(NamesFileProblem(d + "f1/long.dat", use), d + "f1/long.dat is no valid names file.");
    EXPECT_EQ(NamesFileProblem(d + "f1/none.dat", use), d + "f1/none.dat not found.");
    EXPECT_EQ(NamesFileProblem(d + "f1/NAMES.DAT", use), "");
  }
}

TEST(FindGame, ReadOnlyGamesAreRefusedForAWriteOnlyAndTwinsAlways) {
  VELMARIN_UNIX_ONLY("permission bits, and names that differ only in case");
  TempDir dir;
  const std::string d = dir.path().string() + "/";
  WriteBytes(dir / "game.exe", MakeSyntheticGame({1}));
  WriteBytes(dir / "GAME.EXE", MakeSyntheticGame({1}));
  EXPECT_EQ(FindGame(d).problem, d + " holds GAME.EXE and game.exe, which differ only in case: rename one.");
  EXPECT_EQ(FindGame(d + "Game.exe").problem,
            d + " holds GAME.EXE and game.exe, which differ only in case: rename one.");
  EXPECT_EQ(FindGame(d + "game.exe").problem, "");
  fs::permissions(dir / "game.exe", fs::perms::owner_read);
  const FoundGame read_only = FindGame(d + "game.exe");
  EXPECT_EQ(read_only.problem, d + "game.exe is read-only: nothing can be written into it.");
  EXPECT_FALSE(read_only.writable);
  // It is still known, for a read.
  EXPECT_EQ(read_only.variant, 1);
  fs::permissions(dir / "game.exe", fs::perms::owner_all);
  // A read-only names file is refused for a write only.
  WriteBytes(dir / "names.dat", PatternBytes(1484, 1));
  fs::permissions(dir / "names.dat", fs::perms::owner_read);
  EXPECT_EQ(NamesFileProblem(d + "names.dat", NamesUse::Write),
            d + "names.dat is read-only: nothing can be written into it.");
  EXPECT_EQ(NamesFileProblem(d + "names.dat", NamesUse::Read), "");
  fs::permissions(dir / "names.dat", fs::perms::owner_all);
}

}  // namespace
}  // namespace vlm::test

// Where seasons live, with the built programs: an installed copy (faked in a
// scratch prefix) keeps them in the per-user folder, VELMARIND_DATA overrides
// every rule, and any other copy keeps the data folder beside it. Every
// command, the help and the editor use the same folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/season_fixture.h"
#include "support/game_fixture.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using test::RunResult;
using test::ScopedVariable;

// PREFIX/bin/velmarin with PREFIX/share/velmarind/, as an installation lays
// them out; a loose copy with a data folder beside it; and a per-user folder.
class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "prefix/bin");
    fs::create_directories(dir / "prefix/share/velmarind");
    fs::copy_file(VELMARIN_BINARY, Installed());
    fs::create_directories(dir / "loose/data");
    fs::copy_file(VELMARIN_BINARY, Loose());
    fs::create_directories(dir / "work");
  }
  std::string Installed() const { return (dir / "prefix/bin/velmarin").string(); }
  std::string Loose() const { return (dir / "loose/velmarin").string(); }
  std::string Path(const std::string& below) const { return (dir / below).string(); }
  RunResult Run(const std::string& program, const std::vector<std::string>& args, const std::string& argv0 = "") {
    return test::RunProgram(program, args, dir / "work", argv0);
  }
  // The folder that /s reports its season from.
  std::string SeasonFolderOf(const RunResult& result) {
    const std::string lead = "  File   : ";
    const auto start = result.out.find(lead);
    const auto end = result.out.find("fix.vlm\r\n");
    if (start == std::string::npos || end == std::string::npos) return "(none) " + result.err;
    return result.out.substr(start + lead.size(), end - start - lead.size());
  }

  test::TempDir dir;
  ScopedVariable data_{"VELMARIND_DATA", std::nullopt};
  ScopedVariable xdg_data_{"XDG_DATA_HOME", std::nullopt};
  ScopedVariable home_{"HOME", std::nullopt};
};

TEST_F(DataFolder, EachRuleDecidesWhereTheCommandsAndTheHelpLook) {
  VELMARIN_UNIX_ONLY("the XDG folders and the install layout PREFIX/bin, PREFIX/share");
  struct Case {
    const char* name;
    std::string program, argv0;
    std::optional<std::string> data, xdg_data_home, home;
    std::string folder;  // where /s finds fix.vlm
    std::string why;     // in the help's line
  } cases[] = {
      {"installed", Installed(), "", std::nullopt, Path("xdg"), Path("home"), Path("xdg/velmarind/data/"),
       "the per-user folder of the program installed in " + Path("prefix")},
      {"installed, no XDG_DATA_HOME", Installed(), "", std::nullopt, std::nullopt, Path("home"),
       Path("home/.local/share/velmarind/data/"), "per-user folder"},
      {"installed, a relative XDG_DATA_HOME is no XDG folder", Installed(), "", std::nullopt, "xdg", Path("home"),
       Path("home/.local/share/velmarind/data/"), "per-user folder"},
      {"installed, found on PATH", Installed(), "velmarin", std::nullopt, Path("xdg"), Path("home"),
       Path("xdg/velmarind/data/"), "per-user folder"},
      {"installed, VELMARIND_DATA", Installed(), "", Path("mine"), Path("xdg"), Path("home"), Path("mine/"),
       "named by VELMARIND_DATA"},
      {"loose copy", Loose(), "", std::nullopt, Path("xdg"), Path("home"), Path("loose/data/"), "beside the program"},
      {"loose copy, VELMARIND_DATA without a slash", Loose(), "", Path("mine"), Path("xdg"), Path("home"),
       Path("mine/"), "named by VELMARIND_DATA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedVariable data("VELMARIND_DATA", c.data);
    ScopedVariable xdg("XDG_DATA_HOME", c.xdg_data_home);
    ScopedVariable home("HOME", c.home);
    fs::create_directories(c.folder);
    test::WriteSeason(fs::path(c.folder) / "fix.vlm", test::FixtureSeason());

    const RunResult report = Run(c.program, {"/s", "fix"}, c.argv0);
    EXPECT_EQ(report.exit_code, 0) << report.err;
    EXPECT_EQ(SeasonFolderOf(report), c.folder);
    const RunResult help = Run(c.program, {"--help"}, c.argv0);
    const auto line = help.out.find("data folder:    " + c.folder + "\n                  (");
    ASSERT_NE(line, std::string::npos) << help.out;
    EXPECT_NE(help.out.find(c.why, line), std::string::npos) << help.out.substr(line, 160);
    fs::remove_all(c.folder);
  }
}

// The real path counts: a link to the installed program elsewhere is the
// installed program; a copy without PREFIX/share/velmarind/ is not.
TEST_F(DataFolder, TheExecutablesRealPlaceDecidesWhetherItIsInstalled) {
  VELMARIN_UNIX_ONLY("the XDG folders and the install layout PREFIX/bin, PREFIX/share");
  ScopedVariable xdg("XDG_DATA_HOME", Path("xdg"));
  fs::create_directories(dir / "xdg/velmarind/data");
  test::WriteSeason(dir / "xdg/velmarind/data/fix.vlm", test::FixtureSeason());
  fs::create_directories(dir / "links");
  fs::create_symlink(Installed(), dir / "links/velmarin");
  EXPECT_EQ(SeasonFolderOf(Run(Path("links/velmarin"), {"/s", "fix"})), Path("xdg/velmarind/data/"));

  fs::remove_all(dir / "prefix/share/velmarind");
  fs::create_directories(dir / "prefix/bin/data");
  test::WriteSeason(dir / "prefix/bin/data/fix.vlm", test::FixtureSeason());
  EXPECT_EQ(SeasonFolderOf(Run(Installed(), {"/s", "fix"})), Path("prefix/bin/data/"));
}

// The per-user folder is made when a command first uses it (the help only
// names it), and the commands that write put their files there.
// Made when a file is first written there, as --help says: a command that
// only reads leaves no empty folder behind.
TEST_F(DataFolder, ThePerUserFolderIsMadeOnFirstWriteAndWrittenInto) {
  VELMARIN_UNIX_ONLY("the XDG folders and the install layout PREFIX/bin, PREFIX/share");
  ScopedVariable xdg("XDG_DATA_HOME", Path("xdg"));
  const fs::path folder = dir / "xdg/velmarind/data";
  EXPECT_EQ(Run(Installed(), {"--help"}).exit_code, 0);
  EXPECT_FALSE(fs::exists(dir / "xdg"));
  const RunResult missing = Run(Installed(), {"/s", "fix"});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_NE(missing.err.find("Error: " + Path("xdg/velmarind/data/fix.vlm") + " not found."), std::string::npos)
      << missing.err;
  EXPECT_FALSE(fs::exists(dir / "xdg")) << "a read makes no folder";
  const RunResult imported = Run(Installed(), {"--import", "-", "made"});
  EXPECT_NE(imported.exit_code, 0) << "nothing on standard input: no season";
  EXPECT_FALSE(fs::exists(dir / "xdg")) << "a refused write makes no folder";

  fs::create_directories(folder);
  test::WriteSeason(folder / "fix.vlm", test::FixtureSeason());
  const RunResult exported = Run(Installed(), {"/e", "fix", "1"});
  EXPECT_EQ(exported.exit_code, 0) << exported.err;
  EXPECT_TRUE(fs::exists(folder / "Alpha.car"));
  EXPECT_TRUE(fs::exists(folder / "Hill.hel"));
  EXPECT_FALSE(fs::exists(dir / "prefix/bin/data"));
}

// The installed editor (run headless, as if started as PREFIX/bin/velmarin)
// lists, loads and saves seasons in the per-user folder; VELMARIND_DATA
// sends its saves elsewhere.
TEST_F(DataFolder, TheInstalledEditorSavesIntoThePerUserFolder) {
  VELMARIN_UNIX_ONLY("the XDG folders and the install layout PREFIX/bin, PREFIX/share");
  ScopedVariable xdg("XDG_DATA_HOME", Path("xdg"));
  std::ofstream(dir / "save.txt") << "wait 100\nclick 262 70\nclick 282 22\ntype mine\nkey Enter\nclick 282 37\n";
  const RunResult saved =
      test::RunProgram(VELMARIN_REPLAY_BINARY, {"--argv0", Installed(), Path("save.txt")}, dir / "work");
  EXPECT_EQ(saved.exit_code, 0) << saved.err;
  EXPECT_EQ(test::ReadBytes(dir / "xdg/velmarind/data/mine.vlm").size(), 2920u);

  // The season saved there opens by name.
  const RunResult opened =
      test::RunProgram(VELMARIN_REPLAY_BINARY, {"--argv0", Installed(), Path("save.txt"), "mine"}, dir / "work");
  EXPECT_EQ(opened.exit_code, 0) << opened.err;

  ScopedVariable data("VELMARIND_DATA", Path("elsewhere"));
  fs::create_directories(dir / "elsewhere");
  const RunResult redirected =
      test::RunProgram(VELMARIN_REPLAY_BINARY, {"--argv0", Installed(), Path("save.txt")}, dir / "work");
  EXPECT_EQ(redirected.exit_code, 0) << redirected.err;
  EXPECT_EQ(test::ReadBytes(dir / "elsewhere/mine.vlm").size(), 2920u);
  EXPECT_FALSE(fs::exists(dir / "work/data"));
}

// A plain build, or a copy beside the game, comes with no data folder: every
// command that writes a season there makes it first, as the editor's Save does.
TEST(DataFolderMissing, EveryWriterMakesItFirst) {
  test::GameWorkplace place;
  const fs::path data = place / "data";
  const RunResult created = place.Run({"/c", "made", "game", "names.dat"});
  ASSERT_EQ(created.exit_code, 0) << created.err;
  ASSERT_EQ(place.Run({"--export", "made", (place / "made.toml").string()}).exit_code, 0);
  std::ofstream(place / "save.txt") << "wait 100\nclick 262 70\nclick 282 22\ntype mine\nkey Enter\nclick 282 37\n";

  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* written;
  } cases[] = {
      {"/c", {"/c", "made", "game", "names.dat"}, "made.vlm"},
      {"--import", {"--import", (place / "made.toml").string(), "imported"}, "imported.vlm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(data);
    const RunResult result = place.Run(c.args);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(test::ReadBytes(data / c.written).size(), 2920u);
  }
  // On Windows the program directory is the runner's own folder, whatever
  // --argv0 says: the editor's save is checked on Unix.
  if (test::OnWindows) return;
  fs::remove_all(data);
  const RunResult saved = test::RunProgram(VELMARIN_REPLAY_BINARY,
                                           {"--argv0", place.Argv0(), (place / "save.txt").string()}, place.dir.path());
  EXPECT_EQ(saved.exit_code, 0) << saved.err;
  EXPECT_EQ(test::ReadBytes(data / "mine.vlm").size(), 2920u);
}

}  // namespace
}  // namespace vlm

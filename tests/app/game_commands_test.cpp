// The /m, /c and /n commands run as a program: their checks in order, their
// messages and exit codes, and which files each run leaves changed.
#include <gtest/gtest.h>

#include <functional>

#include "support/game_fixture.h"

namespace vlm {
namespace {

using Prepare = std::function<void(test::GameWorkplace&)>;

// The three flags default to false, so a row that leaves them out demands that the game, names and
// season files keep their bytes. They are filled by position: a /c row that writes a season has to
// spell out false, false, true.
struct CommandCase {
  const char* name;
  std::vector<std::string> args;
  Prepare prepare;
  std::string tail;  // the end of the output; {dir} stands for the program's directory
  int exit_code;
  bool game_changes = false, names_changes = false, season_changes = false;
};

// Fills the prepare slot of rows that start from the untouched workplace. The test calls prepare
// unconditionally, and an empty std::function would throw std::bad_function_call there.
void Nothing(test::GameWorkplace&) {}
// The lambda keeps the pointer, not a copy of the text, and runs long after this function has
// returned. The name must therefore outlive the table, as the string literals in the rows do.
Prepare Remove(const char* name) {
  return [name](test::GameWorkplace& w) { std::filesystem::remove(w / name); };
}
// Replaces the content as well as the length: the old bytes are neither cut nor extended but
// overwritten with a pattern. The rows use it to sit one byte either side of an accepted size,
// 2919 and 2921 for a season, 1483 and 1485 for a names file.
Prepare Resize(const char* name, std::size_t size) {
  return [name, size](test::GameWorkplace& w) { test::WriteBytes(w / name, test::PatternBytes(size, 2)); };
}
Prepare ReadOnly(const char* name) {
  return [name](test::GameWorkplace& w) {
    // Without a perm_options argument the bits are replaced, not added, so the file ends up as
    // 0444 with every write bit gone.
    std::filesystem::permissions(w / name, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
  };
}
// The game file still exists, so the run passes the "not found" check and reaches the one for the
// variant.
Prepare Unrecognised() {
  return [](test::GameWorkplace& w) { test::WriteBytes(w / "game.exe", test::MakeSyntheticGame({})); };
}
// Runs a before b. Both are captured by value because the parameters are gone by the time the
// returned lambda is called.
Prepare Both(Prepare a, Prepare b) {
  return [a, b](test::GameWorkplace& w) {
    a(w);
    b(w);
  };
}

// Has to stay above kCases: both are initialised at run time, in order of definition within this
// file, and the rows copy this string into their tails.
const std::string kUpdated = "\ngame.exe updated.\n";

// The order of checks is pinned by rows with two things wrong at once: "/m season checked before
// the game" names a missing season and a missing game, and only the season may be reported. A new
// row that breaks one thing shows that a check exists, not where it stands.
const CommandCase kCases[] = {
    // /m: season, then its size, then the game, then its variant; the names last.
    {"/m season missing", {"/m", "none", "game", "names.dat"}, Nothing, "Error: {dir}data/none.vlm not found.\n", 1},
    {"/m season checked before the game",
     {"/m", "none", "nogame", "names.dat"},
     Nothing,
     "Error: {dir}data/none.vlm not found.\n",
     1},
    {"/m season too short",
     {"/m", "s", "game", "names.dat"},
     Resize("data/s.vlm", 2919),
     "Error: {dir}data/s.vlm is no valid *.VLM file.\n",
     1},
    {"/m season too long",
     {"/m", "s", "game", "names.dat"},
     Resize("data/s.vlm", 2921),
     "Error: {dir}data/s.vlm is no valid *.VLM file.\n",
     1},
    {"/m season read-only",
     {"/m", "s", "game", "names.dat"},
     ReadOnly("data/s.vlm"),
     "Error: {dir}data/s.vlm not found.\n",
     1},
    {"/m game missing", {"/m", "s", "game", "names.dat"}, Remove("game.exe"), "Error: game.exe not found.\n", 1},
    {"/m game given with its extension",
     {"/m", "s", "game.exe", "names.dat"},
     Nothing,
     kUpdated + "\nnames.dat created.\n",
     0,
     true,
     true},
    {"/m season given with its extension, game in capitals",
     {"/m", "s.VLM", "GAME.EXE", "names.dat"},
     Nothing,
     "\nGAME.EXE updated.\n\nnames.dat created.\n",
     0,
     true,
     true},
    {"/m season name with a folder",
     {"/m", "../s", "game", "names.dat"},
     Nothing,
     "Error: ../s is no valid season name (no folder, no extension).\n",
     1},
    {"/m no game argument", {"/m", "s"}, Nothing, "Error: .exe not found.\n", 1},
    {"/m game read-only", {"/m", "s", "game", "names.dat"}, ReadOnly("game.exe"), "Error: game.exe is read-only.\n", 1},
    {"/m game not recognised",
     {"/m", "s", "game", "names.dat"},
     Unrecognised(),
     "Error: game.exe is no valid game.exe.\n",
     1},
    // The names file is checked before the game is written: game and names stay a pair.
    {"/m names file in a missing directory",
     {"/m", "s", "game", "nodir/names.dat"},
     Nothing,
     "Error: Can't open nodir/names.dat.\n",
     1},
    {"/m read-only names file",
     {"/m", "s", "game", "names.dat"},
     ReadOnly("names.dat"),
     "Error: names.dat is read-only.\n",
     1},
    {"/m no names argument", {"/m", "s", "game"}, Nothing, "Error: Can't open .\n", 1},
    {"/m done", {"/m", "s", "game", "names.dat"}, Nothing, kUpdated + "\nnames.dat created.\n", 0, true, true},
    {"/M done", {"/M", "s", "game", "names.dat"}, Nothing, kUpdated + "\nnames.dat created.\n", 0, true, true},
    // /c: the game, then its variant, then the names file and its size.
    {"/c game and names missing",
     {"/c", "s", "game", "names.dat"},
     Both(Remove("game.exe"), Remove("names.dat")),
     "Error: game.exe not found.\n",
     1},
    {"/c game not recognised",
     {"/c", "s", "game", "names.dat"},
     Both(Unrecognised(), Remove("names.dat")),
     "Error: game.exe is no valid game.exe.\n",
     1},
    {"/c names missing", {"/c", "s", "game", "names.dat"}, Remove("names.dat"), "Error: names.dat not found.\n", 1},
    // /c only reads the game and the names file.
    {"/c names and game read-only",
     {"/c", "s", "game", "names.dat"},
     Both(ReadOnly("names.dat"), ReadOnly("game.exe")),
     "\n{dir}data/s.vlm created.\n",
     0,
     false,
     false,
     true},
    {"/c read-only season",
     {"/c", "s", "game", "names.dat"},
     ReadOnly("data/s.vlm"),
     "Error: {dir}data/s.vlm is read-only.\n",
     1},
    {"/c season and game given with their extensions",
     {"/c", "s.vlm", "Game.Exe", "names.dat"},
     Nothing,
     "\n{dir}data/s.vlm created.\n",
     0,
     false,
     false,
     true},
    {"/c season name with a backslash",
     {"/c", "a\\s", "game", "names.dat"},
     Nothing,
     "Error: a\\s is no valid season name (no folder, no extension).\n",
     1},
    {"/c no names argument", {"/c", "s", "game"}, Nothing, "Error:  not found.\n", 1},
    {"/c names too short",
     {"/c", "s", "game", "names.dat"},
     Resize("names.dat", 1483),
     "Error: names.dat is no valid names file.\n",
     1},
    {"/c names too long",
     {"/c", "s", "game", "names.dat"},
     Resize("names.dat", 1485),
     "Error: names.dat is no valid names file.\n",
     1},
    {"/c overwrites a season without asking",
     {"/c", "s", "game", "names.dat"},
     Nothing,
     "\n{dir}data/s.vlm created.\n",
     0,
     false,
     false,
     true},
    {"/c season file not checked",
     {"/c", "s", "game", "names.dat"},
     Resize("data/s.vlm", 5),
     "\n{dir}data/s.vlm created.\n",
     0,
     false,
     false,
     true},
    {"/C done", {"/C", "s", "game", "names.dat"}, Nothing, "\n{dir}data/s.vlm created.\n", 0, false, false, true},
    // /n: the season and its size, then whether the names file can be made.
    {"/n season missing", {"/n", "none", "names.dat"}, Nothing, "Error: {dir}data/none.vlm not found.\n", 1},
    {"/n season invalid",
     {"/n", "s", "names.dat"},
     Resize("data/s.vlm", 0),
     "Error: {dir}data/s.vlm is no valid *.VLM file.\n",
     1},
    {"/n names file in a missing directory",
     {"/n", "s", "nodir/names.dat"},
     Nothing,
     "Error: Can't open nodir/names.dat.\n",
     1},
    {"/n no names argument", {"/n", "s"}, Nothing, "Error: Can't open .\n", 1},
    {"/n read-only names file", {"/n", "s", "names.dat"}, ReadOnly("names.dat"), "Error: names.dat is read-only.\n", 1},
    {"/n season name with ..",
     {"/n", "s..x", "names.dat"},
     Nothing,
     "Error: s..x is no valid season name (no folder, no extension).\n",
     1},
    {"/n season given with its extension",
     {"/n", "s.vlm", "names.dat"},
     Nothing,
     "\nnames.dat created.\n",
     0,
     false,
     true},
    {"/n names file is a directory", {"/n", "s", "data"}, Nothing, "Error: Can't open data.\n", 1},
    {"/n replaces a longer names file whole",
     {"/n", "s", "names.dat"},
     Resize("names.dat", 5000),
     "\nnames.dat created.\n",
     0,
     false,
     true},
    {"/N done", {"/N", "s", "names.dat"}, Nothing, "\nnames.dat created.\n", 0, false, true},
};

// A missing file counts as empty content, so a file that prepare removed, or that never existed,
// compares as unchanged when the run does not create it.
std::vector<std::uint8_t> ContentOf(const std::filesystem::path& path) {
  return std::filesystem::exists(path) ? test::ReadBytes(path) : std::vector<std::uint8_t>{};
}

// Each row gets a workplace of its own, so removed, resized or read-only files never reach the
// next row. The contents are taken after prepare and before the run; taken earlier, the changes
// made by prepare would be counted as the program's.
TEST(GameCommands, CheckTheirInputInOrderAndReportTheFirstProblem) {
  for (const CommandCase& c : kCases) {
    SCOPED_TRACE(c.name);
    test::GameWorkplace w;
    c.prepare(w);
    const auto game = ContentOf(w / "game.exe");
    const auto names = ContentOf(w / "names.dat");
    const auto season = ContentOf(w / "data/s.vlm");
    const test::RunResult r = w.Run(c.args);
    std::string tail = c.tail;
    // The placeholder and the folder after it, 10 characters together, are replaced as one piece
    // so that NativePath sees the whole path. In "Error: {dir}data/none.vlm not found." the match
    // is at 7, and "none.vlm" follows the inserted path directly. Only the first match is
    // replaced, so a tail can hold one placeholder.
    if (const auto at = tail.find("{dir}data/"); at != std::string::npos) {
      tail.replace(at, 10, test::NativePath(w.ProgramDir() + "data/"));
    }
    EXPECT_TRUE(test::EndsWith(r.err, tail)) << "output:\n" << r.err << "\nexpected it to end with:\n" << tail;
    // Below the banner and its empty row stands nothing but the expected
    // messages: no second report, no "updated." before a failed check.
    const auto banner_end = r.err.find('\n');
    // Has to stop the test here: npos + 1 wraps to 0, and the next check would then compare the
    // whole output, banner included.
    ASSERT_NE(banner_end, std::string::npos) << r.err;
    EXPECT_EQ(r.err.substr(banner_end + 1), "\n" + tail);
    EXPECT_EQ(r.exit_code, c.exit_code);
    // Comparing two bools checks both directions: a file that changed against the row fails, and
    // so does one that should have changed and did not. A row expecting a change therefore needs a
    // result that differs from what prepare left.
    EXPECT_EQ(ContentOf(w / "game.exe") != game, c.game_changes);
    EXPECT_EQ(ContentOf(w / "names.dat") != names, c.names_changes);
    EXPECT_EQ(ContentOf(w / "data/s.vlm") != season, c.season_changes);
    // Catches leftovers of a longer old file: the row that starts from 5000 bytes must end with
    // 1484, not with new bytes followed by an old tail.
    if (c.names_changes) {
      EXPECT_EQ(ContentOf(w / "names.dat").size(), 1484u);
    }
    // Holds whatever stood there before, as in the row whose old season is only 5 bytes long.
    if (c.season_changes) {
      EXPECT_EQ(ContentOf(w / "data/s.vlm").size(), 2920u);
    }
    // The game is patched, not rebuilt, so its length must equal that of the game before the run.
    if (c.game_changes) {
      EXPECT_EQ(ContentOf(w / "game.exe").size(), game.size());
    }
  }
}

// A missing data folder is made (tests/app/data_folder_test.cpp); a file in
// its place is a path that cannot be.
TEST(GameCommands, CreateSeasonWhereAFileStandsForTheDataFolderIsAFatalPathError) {
  test::GameWorkplace w;
  // The folder has files in it, so a plain remove would fail, and it must be gone before a file
  // can take its name.
  std::filesystem::remove_all(w / "data");
  test::WriteBytes(w / "data", {1, 2, 3});
  // The game and names files are left intact, so the run gets past their checks and fails only at
  // the season's path.
  const test::RunResult r = w.Run({"/c", "s", "game", "names.dat"});
  EXPECT_NE(r.err.find("Runtime error 3: "), std::string::npos) << r.err;
  // The exit code is the number from the report, unlike the 1 that failed checks in kCases end
  // with.
  EXPECT_EQ(r.exit_code, 3);
}

TEST(GameCommands, WrittenFilesKeepTheirPermissionBits) {
  VELMARIN_UNIX_ONLY("Windows files have no permission bits");
  namespace fs = std::filesystem;
  test::GameWorkplace w;
  // Both modes keep the owner's write bit, since /m turns down read-only files. They are unusual
  // on purpose: a newly created file with default bits, often 0644, would match neither.
  fs::permissions(w / "game.exe", static_cast<fs::perms>(0751));
  fs::permissions(w / "names.dat", static_cast<fs::perms>(0604));
  // A run that stopped early would leave the files untouched, bits included, and the checks below
  // would pass without proving anything.
  ASSERT_EQ(w.Run({"/m", "s", "game", "names.dat"}).exit_code, 0);
  // The mask limits the comparison to the nine read, write and execute bits plus the set-id and
  // sticky bits' absence from it.
  EXPECT_EQ(fs::status(w / "game.exe").permissions() & fs::perms::all, static_cast<fs::perms>(0751));
  EXPECT_EQ(fs::status(w / "names.dat").permissions() & fs::perms::all, static_cast<fs::perms>(0604));
}

}  // namespace
}  // namespace vlm

// The built program run as a user would: usage page, the one-argument season,
// /s and /e, with their output streams, exit codes and files.
#include <gtest/gtest.h>

#include "support/test_support.h"
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/season_fixture.h"
#include "support/unanswered_pipe.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::RunResult;
using test::WriteBytes;

// The expected texts are compared byte for byte, so this line and the program's own must change
// together. Slash commands given with arguments put it on standard error ahead of any message; a
// lone season name, the long options and their errors come without it.
const std::string kBanner = "Velmarind 1.60 -- team, driver and colour editor for the Formula-One game (1994)\n\n";

// Ends without a newline, since the prompt is the last thing written. The same page serves two
// outcomes: exit code 0 for a lone /?, exit code 1 for a switch that is not known.
const std::string kUsage =
    "usage (see manual for details):\n"
    "\n"
    "velmarin file            - file.vlm will be loaded instead of 1994 data.\n"
    "velmarin /?              - this page.\n"
    "velmarin /m vlm exe name - modify game.exe and names using the specified\n"
    "                           *.vlm file.\n"
    "velmarin /c vlm exe name - create/modify a *.vlm file using the specified\n"
    "                           game.exe and names.\n"
    "velmarin /n vlm name     - create/modify a names file using the specified\n"
    "                           *.vlm file.\n"
    "velmarin /s vlm          - show settings of a *.vlm file.\n"
    "velmarin /e vlm n        - export *.car and *.hel files of team #n (0<n<19).\n"
    "\n"
    "\n"
    "Notes:   1. *.vlm files must exist in the DATA Directory\n"
    "            (no path specification allowed).\n"
    "         2. game.exe and *.vlm files have no extension,\n"
    "            names files do need it, if exists.\n"
    "         3. if a specified name file doesn't exist, it will be created.\n"
    "hit any key to continue";

// A copy of the program in a scratch directory with a data folder beside it,
// so that argument 0's directory is the scratch directory.
class CommandLine : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for every test, so each one starts with its own folder
  // holding just fix.vlm. Tests may therefore add, lock or count files in data without disturbing
  // the others.
  void SetUp() override {
    fs::copy_file(VELMARIN_BINARY, dir / test::ExecutableName("velmarin"));
    fs::create_directory(dir / "data");
    test::WriteSeason(dir / "data/fix.vlm", test::FixtureSeason());
  }
  // Starts the copy by its full path with the scratch directory as current directory. The tests
  // that need the two to differ call RunProgram themselves.
  RunResult Run(const std::vector<std::string>& args) { return test::RunProgram(Program(), args, dir.path()); }
  std::string Program() const { return (dir / test::ExecutableName("velmarin")).string(); }
  // Only the folder part goes through NativePath; the name is appended as given. That lets a test
  // ask for the bare folder or for odd names such as --fullscreen.vlm and compare them literally.
  std::string Data(const std::string& name) const { return test::NativePath(dir.path().string() + "/data/") + name; }
  test::TempDir dir;
};

// Run collects both streams instead of showing them on a terminal, so colour or cursor codes in
// either would end up as stray bytes in a redirected report.
void ExpectNoEscapes(const RunResult& result) {
  EXPECT_EQ(result.err.find('\x1b'), std::string::npos) << "escape codes on a standard error that is no terminal";
  EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
}

TEST_F(CommandLine, SlashQuestionMarkShowsTheBannerAndUsagePage) {
  const RunResult result = Run({"/?"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, kBanner + kUsage);
  EXPECT_EQ(result.out, "");
  ExpectNoEscapes(result);
}

// The conventional help names every command and option, the data folder and
// the settings file, on standard output, and ends at once.
TEST_F(CommandLine, HelpListsEveryCommandAndOptionOnStandardOutput) {
  // The last two argument lists show that help wins over whatever follows it: /s fix produces no
  // report and no banner, and --fullscreen opens no window.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"--help", "/s", "fix"}, {"-h", "--fullscreen"}}) {
    const RunResult result = Run(args);
    EXPECT_EQ(result.exit_code, 0) << args[0];
    EXPECT_EQ(result.err, "") << args[0];
    // Each item is only searched for, so the help may be reworded or reordered as long as these
    // spellings stay in it.
    for (const char* item : {"/s SEASON",
                             "/e SEASON N",
                             "/m SEASON GAME NAMES",
                             "/c SEASON GAME NAMES",
                             "/n SEASON NAMES",
                             "/?",
                             "--export SEASON",
                             "--import FILE SEASON",
                             "--diff A B",
                             "--sheet SEASON",
                             "--palette SEASON",
                             "--fullscreen",
                             "--window WxH",
                             "--scale sharp|integer|smooth",
                             "--no-confirm",
                             "-h, --help",
                             "--version",
                             "VELMARIND_DATA",
                             "velmarind.toml",
                             "--open FILE",
                             ":1994",
                             "F2 (or Ctrl+H)"}) {
      EXPECT_NE(result.out.find(item), std::string::npos) << item;
    }
    // The path shown must be the folder that is really used, here the one beside the copied
    // program, and the help must say why it was chosen.
    EXPECT_NE(result.out.find("data folder:    " + Data("") + "\n                  (beside the program)\n"),
              std::string::npos)
        << result.out;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(line.size(), 80u) << line;
      // A command or option stands apart from its text, which starts in column 35.
      if (line.starts_with("  -") || line.starts_with("  velmarin ")) {
        // Index 33 is column 34, which has to be blank for the text to begin in column 35. A line
        // of 34 characters or fewer has no text beside it, and testing the size first keeps the
        // index within the line.
        EXPECT_TRUE(line.size() <= 34 || line[33] == ' ') << line;
      }
    }
  }
}

TEST_F(CommandLine, VersionPrintsNameAndVersion) {
  const RunResult result = Run({"--version"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "velmarin 1.60\n");
  EXPECT_EQ(result.err, "");
}

// Mistakes in the long options are said in one line with a pointer to the
// help, before anything is loaded; a slash command keeps its arguments as given.
TEST_F(CommandLine, MalformedOrUnknownLongOptionsAreReported) {
  // The cases cover a wrong word, a value missing at the end of the line, a size below the minimum
  // (100x100), a size that is no number, and one without its height (800x). Values may follow a
  // space or an equals sign. An option that takes no value is unknown once it has one, so
  // --fullscreen=yes is quoted back whole.
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--scale", "blurry"}, "--scale wants sharp, integer or smooth, not 'blurry'"},
      {{"fix", "--scale"}, "--scale wants a value"},
      {{"--window=100x100"}, "--window wants WIDTHxHEIGHT, at least 320x240 (e.g. --window 1280x960), not '100x100'"},
      {{"--window", "wide"}, "--window wants WIDTHxHEIGHT, at least 320x240 (e.g. --window 1280x960), not 'wide'"},
      {{"--window", "800x"}, "--window wants WIDTHxHEIGHT, at least 320x240 (e.g. --window 1280x960), not '800x'"},
      {{"--fullscreen=yes"}, "unknown option --fullscreen=yes"},
      {{"--colour"}, "unknown option --colour"},
      // Anywhere on the line, after a season name or the editor's options too.
      {{"fix", "--bogus"}, "unknown option --bogus"},
      {{"--fullscreen", "fix", "--bogus=1"}, "unknown option --bogus=1"},
  };
  for (const Case& c : cases) {
    const RunResult result = Run(c.args);
    EXPECT_EQ(result.exit_code, 1) << c.args[0];
    // The whole of standard error is compared, which also proves that neither the banner nor a
    // second message about the season appears.
    EXPECT_EQ(result.err, "velmarin: " + c.message + "\nTry 'velmarin --help'.\n") << c.args[0];
    EXPECT_EQ(result.out, "") << c.args[0];
  }
}

// The editor's options go with a season named before or after them; past
// them the season is checked as ever (the window then cannot open here).
TEST_F(CommandLine, EditorOptionsStandAroundTheSeasonName) {
  // The third list names no season at all; the options alone must also lead on to the editor.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--fullscreen", "fix"}, {"fix", "--window", "640x480", "--scale=integer"}, {"--scale", "smooth"}}) {
    const RunResult result = Run(args);
    EXPECT_EQ(result.exit_code, 1) << args[0];
    EXPECT_NE(result.err.find("window"), std::string::npos) << result.err;
    // Complaints about a season contain "Error: ". Its absence, together with the word "window"
    // above, shows that the arguments and the season were accepted and that only the window
    // failed.
    EXPECT_EQ(result.err.find("Error: "), std::string::npos) << result.err;
  }
  const RunResult missing = Run({"--fullscreen", "missing"});
  // The season's message appears and nothing about a window, so the season is checked first. It
  // has the form used for a lone season name: a leading space and no banner.
  EXPECT_EQ(missing.err, " Error: " + Data("missing.vlm") + " not found.\n");
  // A switch first: the command as always, an option-like name included.
  const RunResult command = Run({"/s", "--fullscreen"});
  // After /s the next argument is a season name whatever it looks like, so it gets the extension
  // and is looked up in the data folder.
  EXPECT_EQ(command.err, kBanner + "Error: " + Data("--fullscreen.vlm") + " not found.\n");
}

TEST_F(CommandLine, UnknownSwitchAmongSeveralArgumentsShowsUsageAndFails) {
  // A switch has to match exactly apart from letter case: a dash for the slash, an extra letter, a
  // trailing space or a missing slash all fail. Even /? is refused when another argument follows
  // it.
  const std::vector<std::vector<std::string>> cases = {
      {"/?", "x"}, {"-s", "fix"}, {"/sx", "fix"}, {"/x", "fix"}, {"/s ", "fix"}, {"S", "fix"},
  };
  for (const auto& args : cases) {
    const RunResult result = Run(args);
    EXPECT_EQ(result.exit_code, 1) << args[0];
    EXPECT_EQ(result.err, kBanner + kUsage) << args[0];
    EXPECT_EQ(result.out, "") << args[0];
  }
}

TEST_F(CommandLine, OneArgumentNamesASeasonFile) {
  // One byte short of the 2920 that a season file holds (20 records of 146 bytes), so the size
  // check has to be exact to catch it.
  WriteBytes(dir / "data/short.vlm", std::vector<std::uint8_t>(2919, 0));
  WriteBytes(dir / "data/locked.vlm", std::vector<std::uint8_t>(2920, 0));
  fs::permissions(dir / "data/locked.vlm", fs::perms::owner_read);
  // Both spellings of the missing season lead to the same path: the extension is added when it is
  // absent and not doubled when it is there.
  struct Case {
    const char* argument;
    std::string err;
  } cases[] = {
      // A season name holds no folder: a switch alone is none.
      {"/s", " Error: /s is no valid season name (no folder, no extension).\n"},
      {"../fix", " Error: ../fix is no valid season name (no folder, no extension).\n"},
      {"missing.vlm", " Error: " + Data("missing.vlm") + " not found.\n"},
      {"missing", " Error: " + Data("missing.vlm") + " not found.\n"},
      {"short", " Error: " + Data("short.vlm") + " is no valid *.VLM file.\n"},
  };
  for (const Case& c : cases) {
    const RunResult result = Run({c.argument});
    EXPECT_EQ(result.exit_code, 1) << c.argument;
    EXPECT_EQ(result.err, c.err) << c.argument;
    EXPECT_EQ(result.out, "") << c.argument;
  }
}

#ifndef _WIN32
// A named pipe where a season file should be is no season file: said at
// once, never waited on.
TEST_F(CommandLine, APipeForASeasonIsNotFoundAtOnce) {
  // Opening a named pipe for reading normally blocks until a writer comes, so a program that
  // simply opened this path would hang here.
  const test::UnansweredPipe pipe(dir / "data/x.vlm");
  ASSERT_TRUE(pipe.Made());
  // The three ways a season gets read: for the editor, for the report and for the export.
  const std::vector<std::string> commands[] = {{"x"}, {"/s", "x"}, {"/e", "x", "1"}};
  for (const auto& args : commands) {
    SCOPED_TRACE(args[0]);
    const RunResult result = Run(args);
    EXPECT_EQ(result.exit_code, 1);
    // Searched for instead of compared whole, because the lone name puts a space before the
    // message while the two commands put the banner there.
    EXPECT_NE(result.err.find(Data("x.vlm") + " not found."), std::string::npos) << result.err;
  }
  // The message alone would not prove this: the program must turn the pipe away without ever
  // having opened it for reading.
  EXPECT_FALSE(pipe.ReaderCame());
}
#endif

TEST_F(CommandLine, ValidSeasonGoesOnToTheEditor) {
  // A read-only season is only read here: it opens as any other.
  fs::copy_file(dir / "data/fix.vlm", dir / "data/locked.vlm");
  fs::permissions(dir / "data/locked.vlm", fs::perms::owner_read);
  // No window module sits beside this copy, so opening the window fails
  // after the season was accepted and the memory was checked.
  for (const char* name : {"fix", "fix.VLM", "locked"}) {
    const RunResult result = Run({name});
    EXPECT_EQ(result.exit_code, 1) << name;
    EXPECT_EQ(result.err.find("Error: "), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("window"), std::string::npos) << result.err;
  }
}

TEST_F(CommandLine, SettingsReportGoesToStandardOutputWithCrLf) {
  // The command letter works in either case, and arguments beyond the season name are ignored
  // instead of being taken for a mistake.
  for (const char* command : {"/s", "/S"}) {
    const RunResult result = Run({command, "fix", "ignored", "ignored", "ignored"});
    EXPECT_EQ(result.exit_code, 0) << command;
    EXPECT_EQ(result.out, test::FixtureReport(Data("fix.vlm"))) << command;
    // The banner stays on standard error so that redirecting standard output to a file yields the
    // report and nothing else.
    EXPECT_EQ(result.err, kBanner) << command;
    ExpectNoEscapes(result);
  }
  // The report only reads the season: a read-only one is reported.
  fs::copy_file(dir / "data/fix.vlm", dir / "data/locked.vlm");
  fs::permissions(dir / "data/locked.vlm", fs::perms::owner_read);
  const RunResult locked = Run({"/s", "locked"});
  EXPECT_EQ(locked.exit_code, 0) << locked.err;
  EXPECT_EQ(locked.out, test::FixtureReport(Data("locked.vlm")));
}

TEST_F(CommandLine, SettingsErrorsGoToTheScreenAndLeaveStandardOutputEmpty) {
  // One byte too many. With the 2919-byte file of the season-name test this pins the accepted size
  // from both sides.
  WriteBytes(dir / "data/long.vlm", std::vector<std::uint8_t>(2921, 0));
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"/s", "missing"}, "Error: " + Data("missing.vlm") + " not found.\n"},
      {{"/s"}, "Error: " + Data(".vlm") + " not found.\n"},
      {{"/s", "long"}, "Error: " + Data("long.vlm") + " is no valid *.VLM file.\n"},
  };
  for (const Case& c : cases) {
    // A lone "/s" is a season name, so the missing argument is tested with a blank second one.
    std::vector<std::string> args = c.args;
    // The padding also guarantees that args[1] exists for the failure messages below.
    if (args.size() == 1) args.push_back("");
    const RunResult result = Run(args);
    EXPECT_EQ(result.exit_code, 1) << args[1];
    EXPECT_EQ(result.err, kBanner + c.message) << args[1];
    EXPECT_EQ(result.out, "") << args[1];
  }
}

TEST_F(CommandLine, ReportThatCannotBeWrittenIsAFatalDiskWriteError) {
  VELMARIN_UNIX_ONLY("a full output device (/dev/full)");
#ifndef _WIN32
  // Run collects standard output itself, so a shell is needed to point it at /dev/full, where
  // every write fails for lack of space. Standard error goes to a file to be read afterwards, and
  // the empty input keeps the program from waiting for a key.
  const std::string command = "cd '" + dir.path().string() + "' && ./velmarin /s fix >/dev/full 2>err </dev/null";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not an exit code. WEXITSTATUS means something only after a
  // normal exit, so a crash has to stop the test here.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 101);
  EXPECT_EQ(test::ReadText(dir / "err"), kBanner + "Runtime error 101: writing standard output\n");
#endif
}

// Windows tells a program its own path whatever argument 0 says, so there
// the data folder is always the one beside the program.
TEST_F(CommandLine, ProgramFoundOnPathUsesTheDataBelowTheCurrentDirectory) {
  // The last argument replaces argument 0 with a bare name, as a shell does for a program found on
  // PATH. It holds no directory, so the data folder becomes the relative data/, which the report
  // then shows in its path.
  const RunResult result = test::RunProgram(Program(), {"/s", "fix"}, dir.path(), "velmarin");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, test::FixtureReport(test::OnWindows ? Data("fix.vlm") : "data/fix.vlm"));
}

TEST_F(CommandLine, ProgramStartedFromElsewhereFindsItsOwnDataDirectory) {
  test::TempDir elsewhere;
  // An empty data folder in the current directory is the bait: a program that looked there would
  // report fix.vlm as not found.
  fs::create_directory(elsewhere / "data");
  const RunResult result = test::RunProgram(Program(), {"/s", "fix"}, elsewhere.path());
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, test::FixtureReport(Data("fix.vlm")));
}

// A four-byte mark and then 16 bytes, 20 in all. They are what team 1 of the fixture season must
// export, so a change to that team's colours there has to be repeated here.
const std::vector<std::uint8_t> kCarFile = {'Q', 'X', 'C', 'A', 107, 107, 103, 107, 104, 106,
                                            115, 105, 105, 101, 113, 114, 112, 102, 108, 111};

// The same 20-byte shape with 16 rising values: first = 150 gives 150 to 165 and first = 170 gives
// 170 to 185. The two ranges do not meet, so swapped helmets would be noticed. Above 240 the last
// values would wrap round in the byte.
std::vector<std::uint8_t> HelmetFile(int first) {
  std::vector<std::uint8_t> bytes = {'Q', 'X', 'H', 'L'};
  for (int s = 0; s < 16; ++s) bytes.push_back(static_cast<std::uint8_t>(first + s));
  return bytes;
}

TEST_F(CommandLine, ExportWritesTheCarAndBothHelmets) {
  for (int round = 0; round < 2; ++round) {  // a second export replaces the files with the same bytes
    const RunResult result = Run({"/e", "fix", "1"});
    EXPECT_EQ(result.exit_code, 0);
    // The order of the messages is part of the check: the car first, then the helmets of the
    // team's two drivers.
    EXPECT_EQ(result.err, kBanner + Data("Alpha.car") + " created.\n" + Data("Hill.hel") + " created.\n" +
                              Data("Bloggs.hel") + " created.\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(ReadBytes(dir / "data/Alpha.car"), kCarFile);
    EXPECT_EQ(ReadBytes(dir / "data/Hill.hel"), HelmetFile(150));
    EXPECT_EQ(ReadBytes(dir / "data/Bloggs.hel"), HelmetFile(170));
  }
}

TEST_F(CommandLine, ExportSkipsTheHelmetOfACarThatIsOff) {
  const RunResult result = Run({"/E", "fix", "2"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, kBanner + Data("Racing.car") + " created.\n" + Data("Other.hel") + " created.\n");
  std::vector<std::uint8_t> blank_helmet = {'Q', 'X', 'H', 'L'};
  // The mark plus 16 zero bytes: a helmet without colours is still exported in full length.
  blank_helmet.resize(20, 0);
  EXPECT_EQ(ReadBytes(dir / "data/Other.hel"), blank_helmet);
  // The car that is off must not leave behind a file whose name is nothing but the extension.
  EXPECT_FALSE(fs::exists(dir / "data/.hel"));
}

TEST_F(CommandLine, ExportChecksTheSeasonBeforeTheTeamNumber) {
  // Text that is no number and a missing number are answered like one out of range. The last case
  // has two mistakes, a missing season and team 0, and the season's message must win.
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"/e", "fix", "0"}, "Error: n must be a value between 1 and 18.\n"},
      {{"/e", "fix", "19"}, "Error: n must be a value between 1 and 18.\n"},
      {{"/e", "fix", "one"}, "Error: n must be a value between 1 and 18.\n"},
      {{"/e", "fix"}, "Error: n must be a value between 1 and 18.\n"},
      {{"/e", "missing", "0"}, "Error: " + Data("missing.vlm") + " not found.\n"},
  };
  for (const Case& c : cases) {
    const RunResult result = Run(c.args);
    EXPECT_EQ(result.exit_code, 1) << c.args.back();
    EXPECT_EQ(result.err, kBanner + c.message) << c.args.back();
  }
  // None of the failed runs may have left a file behind, not even a partly written one.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "data"), fs::directory_iterator()), 1);  // only fix.vlm
}

TEST_F(CommandLine, ExportGoesOnAfterAFileThatCannotBeWritten) {
  const std::vector<std::uint8_t> old = {1, 2, 3};
  WriteBytes(dir / "data/Hill.hel", old);
  // Makes the first helmet fail between two files that succeed. This relies on the system refusing
  // to write a read-only file, which Unix does not do for root.
  fs::permissions(dir / "data/Hill.hel", fs::perms::owner_read);
  const RunResult result = Run({"/e", "fix", "1"});
  // A single failed file is enough for exit code 1, although the car and the second helmet were
  // written.
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, kBanner + Data("Alpha.car") + " created.\n" + "Error: Can't write " + Data("Hill.hel") + "\n" +
                            Data("Bloggs.hel") + " created.\n");
  // The old content has to survive the failed export, so the file may be neither emptied nor
  // replaced.
  EXPECT_EQ(ReadBytes(dir / "data/Hill.hel"), old);
  EXPECT_EQ(ReadBytes(dir / "data/Bloggs.hel"), HelmetFile(170));
}

TEST_F(CommandLine, ExportNamesCannotLeaveTheDataDirectory) {
  Season season = test::FixtureSeason();
  // The file name is taken from the part after the space, with each slash turned into an
  // underscore: "Ex ../../x" gives "../../x" and then ".._.._x". Dots may stay, since without a
  // slash they no longer name a folder.
  TextToField("Ex ../../x", season.Teams[1].TeamName);
  test::WriteSeason(dir / "data/evil.vlm", season);
  const RunResult result = Run({"/e", "evil", "1"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(ReadBytes(dir / "data/.._.._x.car"), kCarFile);
  // Where the unchanged name would have led: from data, one step up is the scratch directory and
  // the second is its parent.
  EXPECT_FALSE(fs::exists(dir.path().parent_path() / "x.car"));
}

}  // namespace
}  // namespace vlm

// --export, --import and --diff run as a user runs them: streams, files,
// exit codes, and an old season left byte for byte as it was after a refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "app/season_fixture.h"
#include "season/season_text.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::ReadText;
using test::RunResult;
using test::WriteBytes;

// A fresh directory for each test: a copy of the program, and data/fix.vlm, which the commands
// know as season "fix". The program runs as a child process, so a test sees only its streams, its
// exit code and the files it leaves.
class TextCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(VELMARIN_BINARY, dir / "velmarin");
    fs::create_directory(dir / "data");
    test::WriteSeason(dir / "data/fix.vlm", Fixture_());
  }
  // The command tests' season with the horsepower the editor gives empty teams.
  static Season Fixture_() {
    // Teams 3 and up get 450, the low end of the 450..999 range that an import checks, so they
    // raise no warnings of their own and tests can compare the whole error stream.
    Season season = test::FixtureSeason();
    for (int t = 3; t <= RealTeams; ++t) season.Teams[static_cast<std::size_t>(t)].Horsepower = 450;
    return season;
  }
  // The directory is also the program's working directory: bare file names in `args` are found
  // beside the program, season names under data/.
  RunResult Run(const std::vector<std::string>& args) {
    return test::RunProgram((dir / "velmarin").string(), args, dir.path());
  }
  void Write(const std::string& name, const std::string& text) {
    WriteBytes(dir / name, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  // Read from disk at each call, so it shows what the last command left there. A test that needs
  // the old state must keep a copy before it runs the command.
  std::vector<std::uint8_t> Fixture() const { return ReadBytes(dir / "data/fix.vlm"); }
  // Builds the expected text in the test's own process with SeasonToText, so comparing with it
  // checks what the commands do with the text, not how the text is laid out. The file must be no
  // longer than a SeasonImage; a shorter one would leave zeros at the end.
  std::string FixtureText(TextFormat format) const {
    SeasonImage image{};
    const auto bytes = Fixture();
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return SeasonToText(image, format);
  }
  test::TempDir dir;
};

TEST_F(TextCommands, ExportWritesTheTextToStandardOutputOrAFile) {
  // Without --format the text is TOML.
  const RunResult toml = Run({"--export", "fix"});
  EXPECT_EQ(toml.exit_code, 0);
  EXPECT_EQ(toml.out, FixtureText(TextFormat::Toml));
  EXPECT_EQ(toml.err, "");  // no banner, no screen clearing: made for pipes
  // The options may stand before or after the names, the format may follow a space or '=', and "-"
  // means standard output just as a missing file name does.
  for (const auto& args : std::vector<std::vector<std::string>>{{"--format", "json", "--export", "fix", "-"},
                                                                {"--export", "fix", "--format=json"}}) {
    const RunResult json = Run(args);
    EXPECT_EQ(json.exit_code, 0);
    EXPECT_EQ(json.out, FixtureText(TextFormat::Json));
  }
  ASSERT_EQ(Run({"--export", "fix", "out.json", "--format", "json"}).exit_code, 0);
  EXPECT_EQ(ReadText(dir / "out.json"), FixtureText(TextFormat::Json));
}

TEST_F(TextCommands, ImportChecksTheWholeTextThenWritesTheSeason) {
  Write("fix.toml", FixtureText(TextFormat::Toml));
  Write("fix.json", FixtureText(TextFormat::Json));
  // The round trip must give back every byte of the season. Only .vlm is added to the name, whose
  // own dot stays: "new_fix.toml" becomes data/new_fix.toml.vlm.
  for (const char* file : {"fix.toml", "fix.json"}) {
    const RunResult result = Run({"--import", file, std::string("new_") + file});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(ReadBytes(dir / "data" / (std::string("new_") + file + ".vlm")), Fixture());
  }
  // A value the file holds but the game does not use: taken, with a warning.
  std::string text = FixtureText(TextFormat::Toml);
  // The 16 characters of "horsepower = 716" are replaced where they first occur, which is in team
  // 1, the team the warning names.
  text.replace(text.find("horsepower = 716"), 16, "horsepower = 1999");
  Write("fast.toml", text);
  // Season "fix" exists already: a successful import replaces it, and a warning does not stop
  // that.
  const RunResult warned = Run({"--import", "fast.toml", "fix"});
  EXPECT_EQ(warned.exit_code, 0);
  EXPECT_EQ(warned.err,
            "Warning: fast.toml:29:1: team 1 \"Alpha\": horsepower 1999 is outside 450..999, the range "
            "the editor uses\n");
  // Byte 58 is the low byte of team 1's horsepower: 1999 is 0x7CF, so 0xCF is stored there. The
  // value is kept as given, not cut down to 999.
  EXPECT_EQ(ReadBytes(dir / "data/fix.vlm")[58], 1999 & 0xFF);
}

TEST_F(TextCommands, RefusedImportsWriteNothing) {
  const std::string good = FixtureText(TextFormat::Toml);
  // Changes the first occurrence of `from` in a copy of the good text. `from` must occur in it:
  // otherwise find gives npos and replace throws.
  auto edited = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    return text.replace(text.find(from), from.size(), to);
  };
  // A key of 20,000 parts (40 KB) once overflowed the parser's stack.
  std::string deep_key = "a";
  for (int k = 0; k < 20000; ++k) deep_key += ".a";
  struct Case {
    std::string text;
    std::string err;
  };
  // The messages are compared whole, positions included. "horsepower = 716" is 16 characters and a
  // space follows, so the '!' stands in column 18. The line of rating_a is counted instead: one
  // more than the line ends before it. 256 is the first value too large for a byte. The deep key
  // comes both as a dotted key and as a table header, since each form can nest values.
  const Case cases[] = {
      {edited("horsepower = 716", "horsepower = 716 !"),
       "Error: in.toml:29:18: syntax error: Error while parsing key-value pair: expected a comment or whitespace, "
       "saw '!'\n"},
      {edited("rating_a = 39", "rating_a = 256"),
       "Error: in.toml:" +
           std::to_string(1 + std::count(good.begin(), good.begin() + good.find("rating_a = 39"), '\n')) +
           ":1: driver 1 \"Damon Hill\": rating_a: 256 is out of range; the file holds 0..255\n"},
      {"[package]\nname = \"velmarind\"\n", "Error: in.toml is not a Velmarind season as text (TOML or JSON)\n"},
      {"", "Error: in.toml is not a Velmarind season as text (TOML or JSON)\n"},
      {"velmarind_season = 1\n" + deep_key + " = 1\n",
       "Error: in.toml:2:1: syntax error: values nested more than 64 deep\n"},
      {"velmarind_season = 1\n[" + deep_key + "]\n",
       "Error: in.toml:2:1: syntax error: values nested more than 64 deep\n"},
  };
  // Taken once, before the first case: all the cases import over the same season, so a change made
  // by one of them would show at once.
  const auto old_bytes = Fixture();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    Write("in.toml", c.text);
    const RunResult result = Run({"--import", "in.toml", "fix"});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(Fixture(), old_bytes);
    // A refusal must not leave a half-made file beside the season either.
    EXPECT_FALSE(fs::exists(dir / "data/fix.vlm.tmp"));
  }
  const RunResult missing = Run({"--import", "nothing.toml", "fix"});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.err, "Error: can't read nothing.toml: No such file or directory\n");
  EXPECT_EQ(Fixture(), old_bytes);
}

// No season as text comes near 4 MB: a larger input is refused in one line
// once that much is read, an endless one too; a pipe is still read to its end.
TEST_F(TextCommands, TextsLargerThanTheCapAreRefusedBeforeTheyAreReadWhole) {
  // Pads the season to exactly the cap with a TOML comment, which leaves its meaning alone: dashes
  // bring the length to the cap less one, and the line end is the last byte. over.toml has one
  // byte more.
  std::string text = FixtureText(TextFormat::Toml) + "# ";
  text += std::string(MaxSeasonTextBytes - 1 - text.size(), '-') + "\n";
  Write("whole.toml", text);
  Write("over.toml", text + "\n");
  // A text of exactly the cap is still taken, so the limit is inclusive.
  EXPECT_EQ(Run({"--import", "whole.toml", "copy"}).exit_code, 0);
  EXPECT_EQ(ReadBytes(dir / "data/copy.vlm"), Fixture());
  const auto old_bytes = Fixture();
  // /dev/zero never ends, so the command can only return if it stops reading at the cap; looking
  // at the file's size beforehand would not be enough.
  for (const std::string input : {"over.toml", "/dev/zero"}) {
    SCOPED_TRACE(input);
    const std::string said = "Error: " + input + " is larger than 4 MB, too large for a season as text\n";
    const RunResult imported = Run({"--import", input, "fix"});
    EXPECT_EQ(imported.exit_code, 1);
    EXPECT_EQ(imported.err, said);
    EXPECT_EQ(Fixture(), old_bytes);
    const RunResult compared = Run({"--diff", "fix", input});
    // --diff keeps 1 for seasons that differ, so an input it can't use gives 2 where --import
    // gives 1.
    EXPECT_EQ(compared.exit_code, 2);
    EXPECT_EQ(compared.err, said);
  }
#ifndef _WIN32
  // A pipe: the program waits for its writer (whose open returns only once
  // the program has opened the other end), then takes what comes.
  const fs::path pipe = dir / "pipe.toml";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string season = FixtureText(TextFormat::Toml);
  // Needs its own thread, because Run returns only once the program has ended. It uses `pipe` and
  // `season` by reference and must be joined while they exist.
  std::thread writer([&] { std::ofstream(pipe, std::ios::binary) << season; });
  const RunResult piped = Run({"--import", "pipe.toml", "piped"});
  // Should the program never have opened the pipe, the writer is let go.
  const int release = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  // The join comes after the open above, as a writer still waiting for a reader would block it for
  // ever, and before the close below, so that the pipe has a reader until the writer is done.
  writer.join();
  ::close(release);
  EXPECT_EQ(piped.exit_code, 0) << piped.err;
  EXPECT_EQ(ReadBytes(dir / "data/piped.vlm"), Fixture());
#endif
}

TEST_F(TextCommands, CommandLineMistakesAreReported) {
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    std::string err;
  };
  // The files "a" and "b" don't exist, yet the message speaks of --format only: options are
  // checked before any input is read. Mistakes with --diff give 2, those with the other commands
  // 1.
  const Case cases[] = {
      {{"--export"},
       1,
       "Error: --export takes a season name and, if not to standard output, a file: --export NAME [FILE]\n"},
      {{"--export", "none"},
       1,
       "Error: none is neither a season name (" + test::NativePath((dir / "data/none.vlm").string()) +
           " not found) nor a file that can be read: No such file or directory\n"},
      {{"--export", "fix", "--format", "yaml"},
       1,
       "Error: --format takes toml or json, not \"yaml\" (see velmarin --help)\n"},
      {{"--import", "a", "b", "--format", "json"},
       1,
       "Error: --format goes with --export only (see velmarin --help)\n"},
      {{"--export", "fix", "--verbose"}, 1, "Error: --verbose goes with --diff only (see velmarin --help)\n"},
      {{"--export", "fix", "--frobnicate"}, 1, "Error: unknown option --frobnicate (see velmarin --help)\n"},
      {{"--diff", "fix"}, 2, "Error: --diff takes two seasons (names, season files or text seasons): --diff A B\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    const RunResult result = Run(c.args);
    EXPECT_EQ(result.exit_code, c.exit_code);
    EXPECT_EQ(result.err, c.err);
    // Messages go to the error stream alone, so a pipe or file fed from standard output never
    // receives one as if it were a season.
    EXPECT_EQ(result.out, "");
  }
}

// --export, --sheet and --palette take a season by name or by path; the
// file they write cannot go somewhere: a plain message, exit code 1, no file.
TEST_F(TextCommands, SeasonsByPathAndPlainMessagesForFilesThatCannotBeWritten) {
  fs::create_directory(dir / "folder");
  fs::copy_file(dir / "data/fix.vlm", dir / "folder/copy.vlm");
  fs::copy_file(dir / "data/fix.vlm", dir / "data/locked.vlm");
  // Leaves the owner nothing but the right to read, so exporting "locked" works only if the season
  // is opened without asking to write.
  fs::permissions(dir / "data/locked.vlm", fs::perms::owner_read);
  const std::string folder = test::NativePath((dir / "folder").string());
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    std::string err;
    const char* written;  // the file the command writes, if it succeeds
  };
  // The order matters: by_name.toml, written by the second case, is the input of the two imports
  // at the end. Endings count in either case: palette.PNG is taken as a PNG name, and "again.VLM"
  // is stored as data/again.vlm.
  const Case cases[] = {
      {{"--export", (dir / "folder/copy.vlm").string(), "by_path.toml"}, 0, "", "by_path.toml"},
      {{"--export", "fix.vlm", "by_name.toml"}, 0, "", "by_name.toml"},
      {{"--export", "locked", "read_only.toml"}, 0, "", "read_only.toml"},  // only read
      {{"--export", "fix", (dir / "folder").string()},
       1,
       "Error: " + (dir / "folder").string() + " is a folder; --export writes a file: give its name\n",
       nullptr},
      {{"--export", "fix", "nofolder/x.toml"}, 1, "Error: can't write nofolder/x.toml: path not found\n", nullptr},
      {{"--sheet", "folder/copy.vlm", "sheet.png"}, 0, "", "sheet.png"},
      {{"--sheet", "fix", "sheet.jpg"},
       1,
       "Error: --sheet writes a PNG picture, and its file name ends in .png, unlike \"sheet.jpg\"\n",
       nullptr},
      {{"--palette", "fix", "palette.PNG"}, 0, "", "palette.PNG"},
      {{"--palette", "folder/copy.vlm", "palette2.png"}, 0, "", "palette2.png"},
      {{"--palette", "fix"},
       1,
       "Error: --palette takes a season (a name or a file) and a PNG file: --palette SEASON FILE.png\n",
       nullptr},
      {{"--palette", "fix", "p.png", "--scale", "2"},
       1,
       "Error: --scale goes with --sheet only (see velmarin --help)\n",
       nullptr},
      {{"--import", "by_name.toml", "../outside"},
       1,
       "Error: ../outside is no valid season name (no folder, no extension).\n",
       nullptr},
      {{"--import", "by_name.toml", "again.VLM"}, 0, "", "data/again.vlm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const RunResult result = Run(c.args);
    EXPECT_EQ(result.exit_code, c.exit_code);
    EXPECT_EQ(result.err, c.err);
    // Refused commands have no file to look for here; what they might have left behind is checked
    // after the loop.
    if (c.written) {
      EXPECT_TRUE(fs::is_regular_file(dir / c.written)) << c.written;
    }
  }
  EXPECT_EQ(ReadText(dir / "by_path.toml"), FixtureText(TextFormat::Toml));
  EXPECT_EQ(ReadText(dir / "by_name.toml"), FixtureText(TextFormat::Toml));
  EXPECT_EQ(ReadText(dir / "read_only.toml"), FixtureText(TextFormat::Toml));
  EXPECT_EQ(ReadBytes(dir / "data/again.vlm"), Fixture());
  // Taken as a path below data/, "../outside" would have ended up here, as data/../outside.vlm.
  EXPECT_FALSE(fs::exists(dir / "outside.vlm"));
  // The export aimed at the folder itself must have put nothing into it.
  EXPECT_EQ(test::SortedEntries(dir / "folder"), std::vector<std::string>{"copy.vlm"});
}

// Names the game cannot end or show: taken, with a warning that says so.
TEST_F(TextCommands, NamesThatFillTheirFieldOrGoBeyondAsciiAreTakenWithAWarning) {
  const std::string good = FixtureText(TextFormat::Toml);
  struct Case {
    std::string from, to, warning;
    std::string stored;  // the team's first 13 bytes as stored
  };
  // The length is given because a string made from a plain literal would stop at the first zero:
  // "Velmar GP" is 9 letters and 4 zeros, 13 bytes. The sharp s becomes two letters, so 6
  // characters are stored as 7. Thirteen letters leave no room for a zero.
  const Case cases[] = {
      {"name = \"Alpha\"", "name = \"Velm\u00e4r GP\"",
       "team 1 \"Velm\u00e4r GP\": name: \"Velm\u00e4r GP\" is taken as \"Velmar GP\", its closest ASCII letters: the "
       "game and the editor show no others",
       std::string("Velmar GP\0\0\0\0", 13)},
      {"name = \"Alpha\"", "name = \"Stra\u00dfe\"", "\"Stra\u00dfe\" is taken as \"Strasse\"",
       std::string("Strasse\0\0\0\0\0\0", 13)},
      {"name = \"Alpha\"", "name = \"ABCDEFGHIJKLM\"",
       "team 1 \"ABCDEFGHIJKLM\": name: 13 characters fill the whole field, leaving no end zero: the game will run the "
       "name into the next field (12 characters or fewer end in the field)",
       "ABCDEFGHIJKLM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    std::string text = good;
    text.replace(text.find(c.from), c.from.size(), c.to);
    Write("names.toml", text);
    const RunResult result = Run({"--import", "names.toml", "named"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_NE(result.err.find("Warning: names.toml:"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(c.warning), std::string::npos) << result.err;
    const auto bytes = ReadBytes(dir / "data/named.vlm");
    // Team 1's name is the first field of the file, bytes 0 to 12.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 13), c.stored);
  }
  // A 24-character driver name fills its field too.
  std::string text = good;
  // 18 is the length of the replaced text: 7 characters up to the opening quote, then 11 for the
  // quoted name.
  text.replace(text.find("name = \"Jo Bloggs\""), 18, "name = \"ABCDEFGHIJKLMNOPQRSTUVWX\"");
  Write("long.toml", text);
  const RunResult result = Run({"--import", "long.toml", "named"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_NE(result.err.find("24 characters fill the whole field"), std::string::npos) << result.err;
}

TEST_F(TextCommands, DiffComparesNamesSeasonFilesAndTextSeasons) {
  // Two fields are changed, one in a team and one in a driver, and the report must hold these two
  // lines and nothing else.
  Season changed = Fixture_();
  changed.Teams[1].Horsepower = 735;
  changed.Drivers[2].HelmetColours[4] = 41;
  test::WriteSeason(dir / "other.vlm", changed);
  Write("fix.toml", FixtureText(TextFormat::Toml));

  // A season file and its text compare by content, so equal seasons give no output and exit code
  // 0.
  const RunResult equal = Run({"--diff", "fix", "fix.toml"});
  EXPECT_EQ(equal.exit_code, 0);
  EXPECT_EQ(equal.out, "");
  EXPECT_EQ(equal.err, "");

  // The first argument is the old side and the second the new one, hence 716 -> 735.
  const RunResult differ = Run({"--diff", "fix.toml", "other.vlm"});
  EXPECT_EQ(differ.exit_code, 1);
  EXPECT_EQ(differ.out,
            "team 1 \"Alpha\": horsepower 716 -> 735\n"
            "driver 2 \"Jo Bloggs\": helmet.stripe_3 174 -> 41\n");

  // Bytes that no field shows: counted in words, shown in full with --verbose.
  auto bytes = ReadBytes(dir / "other.vlm");
  // The two files now differ in this byte alone. The verbose report gives its offset in decimal
  // and its value in hex, "2654:3a", against an empty list for the other file.
  bytes[2654] = 0x3a;
  WriteBytes(dir / "extra.vlm", bytes);
  const RunResult counted = Run({"--diff", "other.vlm", "extra.vlm"});
  EXPECT_EQ(counted.exit_code, 1);
  EXPECT_NE(counted.out.find(": 1 byte beyond the fields differs\n"), std::string::npos) << counted.out;
  const RunResult verbose = Run({"--diff", "--verbose", "other.vlm", "extra.vlm"});
  EXPECT_EQ(verbose.exit_code, 1);
  EXPECT_NE(verbose.out.find("extra \"\" -> \"2654:3a"), std::string::npos) << verbose.out;

  // Exit code 2 tells a season that can't be found from one that differs.
  const RunResult trouble = Run({"--diff", "fix", "missing"});
  EXPECT_EQ(trouble.exit_code, 2);
  EXPECT_NE(trouble.err.find("missing is neither a season name"), std::string::npos) << trouble.err;
}

// ":1994" is the built-in season for --export, --diff and --sheet, and no
// command makes a season file of that name.
TEST_F(TextCommands, TheBuiltInSeasonGoesByItsReservedName) {
  // The built-in season as the test's own process makes it, to hold against the program's. Its
  // file goes beside data/, not into it, so the listing of data/ at the end stays meaningful.
  Season built_in;
  LoadBuiltInSeason(built_in);
  PackSeason(built_in);
  const SeasonImage image = MakeSeasonImage(built_in);
  WriteBytes(dir / "built_in.vlm", {image.begin(), image.end()});

  const RunResult exported = Run({"--export", ":1994"});
  EXPECT_EQ(exported.exit_code, 0) << exported.err;
  EXPECT_EQ(exported.out, SeasonToText(image, TextFormat::Toml));
  EXPECT_EQ(Run({"--diff", ":1994", "built_in.vlm"}).exit_code, 0);
  // Exit code 1, not 2: the reserved name was understood, and the seasons differ.
  EXPECT_EQ(Run({"--diff", "fix", ":1994"}).exit_code, 1);
  EXPECT_EQ(Run({"--sheet", ":1994", "sheet.png"}).exit_code, 0);
  EXPECT_TRUE(fs::exists(dir / "sheet.png"));

  Write("fix.toml", FixtureText(TextFormat::Toml));
  // The text is a good one, so the name is the only reason to refuse it.
  const RunResult imported = Run({"--import", "fix.toml", ":1994"});
  EXPECT_EQ(imported.exit_code, 1);
  EXPECT_NE(imported.err.find(":1994 is the name of the built-in 1994 season"), std::string::npos) << imported.err;
  const RunResult created = Run({"/c", ":1994", "game", "names"});
  EXPECT_EQ(created.exit_code, 1);
  EXPECT_NE(created.err.find(":1994 is the name of the built-in 1994 season"), std::string::npos) << created.err;
  EXPECT_EQ(test::SortedEntries(dir / "data"), std::vector<std::string>{"fix.vlm"}) << "no season file made";
}

}  // namespace
}  // namespace vlm

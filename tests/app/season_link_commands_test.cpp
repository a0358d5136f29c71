// Season links on the command line: --link prints one, every command that
// takes a season takes one, and a bad link is one line, exit code 1 (2 for
// --diff, whose 1 means "they differ") and nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/season_fixture.h"
#include "season/season_code.h"
#include "season/season_link.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::RunResult;

// Every test starts with its own temporary folder, holding a copy of the program and one season,
// data/fix.vlm. The program is run as a separate process and judged from outside, by its exit
// code, its two outputs and the files it leaves in that folder.
class SeasonLinkCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(VELMARIN_BINARY, dir / test::ExecutableName("velmarin"));
    fs::create_directory(dir / "data");
    test::WriteSeason(dir / "data/fix.vlm", test::FixtureSeason());
  }
  RunResult Run(const std::vector<std::string>& args) {
    return test::RunProgram((dir / test::ExecutableName("velmarin")).string(), args, dir.path());
  }
  // Read back from the file the commands use, not built anew. The file must hold no more than one
  // image, since the copy goes by the file's length; WriteSeason writes exactly one.
  SeasonImage Fixture() const {
    const auto bytes = ReadBytes(dir / "data/fix.vlm");
    SeasonImage image{};
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return image;
  }
  // The link --link prints, its line end taken off.
  std::string LinkOf(const std::vector<std::string>& args) {
    RunResult result = Run(args);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(result.out.ends_with("\n")) << result.out;
    // EXPECT lets the test go on after a failure, so the output can still be empty here, and
    // pop_back on an empty string is undefined.
    if (!result.out.empty()) result.out.pop_back();
    return result.out;
  }
  // A directory is listed in no set order, so the names are sorted to let two listings be compared
  // with ==.
  std::vector<std::string> DataFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir / "data")) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Must stay above config: members are initialised in the order they are declared, and config's
  // value is built from dir.
  test::TempDir dir;
  // No settings file of the user's says which page links are for.
  test::ScopedVariable config{"XDG_CONFIG_HOME", (dir / "config").string()};
};

TEST_F(SeasonLinkCommands, LinkPrintsAShortLinkThatReadsBackAsTheSeason) {
  const std::string built_in = LinkOf({"--link", ":1994"});
  EXPECT_TRUE(built_in.starts_with("velmarind:")) << built_in;
  // The prefix is 10 characters, so the whole link may be at most 26: the built-in season has to
  // fit in a code of 16.
  EXPECT_LE(built_in.size(), std::string("velmarind:").size() + 16);
  const struct {
    std::vector<std::string> args;
    SeasonImage image;
    std::string name;
  } cases[] = {
      {{"--link", ":1994"}, BuiltInSeasonSaved(), ""},
      {{"--link", "fix"}, Fixture(), "fix"},
      {{"--link", "data/fix.vlm"}, Fixture(), "fix"},
      {{"--link", built_in}, BuiltInSeasonSaved(), ""},
  };
  // The name in a link is the file's name without folder or ending, so "fix" and "data/fix.vlm"
  // both give "fix", while the built-in season has none, even when its link is linked again.
  for (const auto& c : cases) {
    const std::string link = LinkOf(c.args);
    const SeasonCodeReading reading = ReadSeasonLink(link, false);
    ASSERT_TRUE(reading.ok) << link << ": " << reading.error;
    EXPECT_EQ(reading.image, c.image) << c.args[1];
    EXPECT_EQ(reading.name, c.name);
  }
  // A text season, and a link's name kept by --link of that link.
  ASSERT_EQ(Run({"--export", "fix", "mine.toml"}).exit_code, 0);
  const std::string from_text = LinkOf({"--link", "mine.toml"});
  EXPECT_EQ(ReadSeasonLink(from_text, false).image, Fixture());
  EXPECT_EQ(ReadSeasonLink(LinkOf({"--link", from_text}), false).name, "mine");
}

TEST_F(SeasonLinkCommands, PageLinksComeFromPageOrTheSettingsFile) {
  // "velmarind:" is 10 characters, so substr(10) leaves the bare code, which must be the same
  // behind every page address below.
  const std::string code = LinkOf({"--link", ":1994"}).substr(10);
  EXPECT_EQ(LinkOf({"--link", ":1994", "--page", "https://example.org/v/"}), "https://example.org/v/#" + code);
  // The option also works with = and ahead of --link, and a fragment already in the address is
  // replaced: "#old" gives way to "#" and the code.
  EXPECT_EQ(LinkOf({"--page=https://example.org/v/#old", "--link", ":1994"}), "https://example.org/v/#" + code);
  const RunResult bad_page = Run({"--link", ":1994", "--page", "example.org"});
  EXPECT_EQ(bad_page.exit_code, 1);
  EXPECT_NE(bad_page.err.find("--page takes a web page's address"), std::string::npos) << bad_page.err;
  // The address is a good one here; the command is refused because --page does not go with
  // --export.
  EXPECT_EQ(Run({"--export", "fix", "--page", "https://example.org/"}).exit_code, 1);
#ifndef _WIN32
  // Made only now, because the links above were expected without a page setting, and code was cut
  // on the strength of the "velmarind:" prefix.
  fs::create_directories(dir / "config/velmarind");
  const std::string settings = "[share]\npage = \"https://example.org/season/\"\n";
  test::WriteBytes(dir / "config/velmarind/velmarind.toml", {settings.begin(), settings.end()});
  EXPECT_EQ(LinkOf({"--link", ":1994"}), "https://example.org/season/#" + code);
  // --page "" asks for the program's own link whatever the file says.
  EXPECT_EQ(LinkOf({"--link", ":1994", "--page", ""}), "velmarind:" + code);
#endif
}

TEST_F(SeasonLinkCommands, EverySeasonInputTakesALink) {
  const std::string link = LinkOf({"--link", "fix"});
  const std::string page_link = LinkOf({"--link", "fix", "--page", "https://example.org/"});
  for (const std::string& l : {link, page_link}) {
    SCOPED_TRACE(l);
    ASSERT_EQ(Run({"--import", l, "copy"}).exit_code, 0);
    EXPECT_EQ(ReadBytes(dir / "data/copy.vlm"), ReadBytes(dir / "data/fix.vlm"));
    const RunResult diff = Run({"--diff", "fix", l});
    EXPECT_EQ(diff.exit_code, 0) << diff.out << diff.err;
    // The fixture and the built-in season differ, which shows that the 0 above comes from a real
    // comparison.
    EXPECT_EQ(Run({"--diff", l, ":1994"}).exit_code, 1);
    EXPECT_EQ(Run({"--export", l}).out, Run({"--export", "fix"}).out);
    ASSERT_EQ(Run({"--sheet", l, "sheet.png"}).exit_code, 0);
    // The comma runs --sheet for the file first and drops its result, then reads the picture, so
    // fix.png exists by the time it is read.
    EXPECT_EQ(ReadBytes(dir / "sheet.png"), (Run({"--sheet", "fix", "fix.png"}), ReadBytes(dir / "fix.png")));
  }
}

TEST_F(SeasonLinkCommands, ABadLinkIsOneLineAndWritesNothing) {
  const std::string code = LinkOf({"--link", "fix"}).substr(10);
  std::string changed = code;
  // Puts in a different character whatever was there: an 'x' becomes 'y', anything else becomes
  // 'x'. The code has to be longer than 12 characters.
  changed[12] = changed[12] == 'x' ? 'y' : 'x';
  const struct {
    std::string link, words;
  } links[] = {
      {"velmarind:" + code.substr(0, code.size() - 4), "cut short"},
      {"velmarind:" + changed, "a character of it is changed"},
      {"velmarind:D" + code.substr(1), "made by a newer Velmarind"},
      {"https://example.org/#top", "fragment is no season code"},
      {"https://example.org/", "no #CODE"},
      {"velmarind:" + std::string(20000, 'A'), "too long for a season link"},
  };
  // Listed after LinkOf has run, so that only what the bad links cause can make a difference.
  const auto before = DataFiles();
  for (const auto& l : links) {
    const struct {
      std::vector<std::string> args;
      int exit_code;
    } commands[] = {
        {{"--import", l.link, "new"}, 1},
        {{"--diff", "fix", l.link}, 2},
        {{"--sheet", l.link, "out.png"}, 1},
        {{"--export", l.link, "out.toml"}, 1},
        {{"--link", l.link}, 1},
        {{"--open", l.link}, 1},
        {{l.link}, 1},
    };
    // Each of the 6 links goes through all 7 commands, 42 runs in all, and the same words are
    // expected whichever command reads the link.
    for (const auto& c : commands) {
      SCOPED_TRACE(c.args[0] + " " + l.words);
      const RunResult result = Run(c.args);
      EXPECT_EQ(result.exit_code, c.exit_code);
      EXPECT_EQ(result.out, "");
      EXPECT_NE(result.err.find(l.words), std::string::npos) << result.err;
      EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
      // Keeps the message short even for the link with 20,000 characters after its prefix, which
      // therefore cannot be repeated in full.
      EXPECT_LT(result.err.size(), 200u);
    }
  }
  EXPECT_EQ(DataFiles(), before);
  // The sheet and the export would land beside the data folder, where DataFiles does not look.
  EXPECT_FALSE(fs::exists(dir / "out.png"));
  EXPECT_FALSE(fs::exists(dir / "out.toml"));
}

TEST_F(SeasonLinkCommands, ALinkAsLongAsTheSystemAllowsIsRefused) {
  VELMARIN_UNIX_ONLY("the longest argument is Linux's 128 KiB");
  // Linux takes no single argument longer than 32 pages, its zero included.
  const std::string link = "velmarind:" + std::string(131071 - 10, 'A');
  // The first element spells out its type so that the compiler can deduce the list's element type;
  // the bare braces after it could not supply one.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{link}, {"--open", link}, {"--import", link, "long"}}) {
    const RunResult result = Run(args);
    EXPECT_EQ(result.exit_code, 1);
    // 32 pages of 4,096 bytes are 131,072, less the closing zero 131,071. The prefix takes 10 of
    // these, so 131,061 letters follow it, and the message counts the whole link.
    EXPECT_NE(result.err.find("131,071 characters long, too long for a season link"), std::string::npos)
        << result.err.substr(0, 200);
  }
  EXPECT_FALSE(fs::exists(dir / "data/long.vlm"));
}

}  // namespace
}  // namespace vlm

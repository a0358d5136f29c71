// Save and Load on season files as users keep them: a data folder and files
// copied from DOS in capitals, names that differ only in case, season files
// reached through symbolic links, and a shell's file-size limit.
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "editor/dialogs.h"
#include "season/paths.h"
#include "season/season.h"
#include "support/test_support.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

constexpr int Save = 1, Load = 2;
constexpr int FieldX = 282, FieldY = 22, OkX = 282, OkY = 37;

class SeasonFileNamesTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ProgramDirectory = dir.path().string() + "/";
  }

  // A valid season file whose first team is `team`.
  static void WriteSeason(const fs::path& path, const std::string& team) {
    Season season;
    LoadBuiltInSeason(season);
    TextToField(team, season.Teams[1].TeamName);
    PackSeason(season);
    const SeasonImage image = MakeSeasonImage(season);
    WriteBytes(path, {image.begin(), image.end()});
  }

  void SaveAs(const std::string& name, bool asks) {
    host.Click(FieldX, FieldY);
    for (const char c : name) host.Key(static_cast<std::uint8_t>(c));
    host.Key(13);  // Enter is OK
    int alert = -1;
    host.Wait(100).Call([&] { alert = CountColour(5, 5, 40, 12, 2); });
    if (asks) host.Click(OkX, OkY);  // answers the overwrite question
    ASSERT_TRUE(Run([] { SeasonFileDialog(Save); }));
    EXPECT_EQ(alert > 0, asks) << "the overwrite question";
  }

  static std::vector<std::uint8_t> SavedImage() {
    const SeasonImage image = MakeSeasonImage(TheSeason);
    return {image.begin(), image.end()};
  }

  TempDir dir;
};

TEST_F(SeasonFileNamesTest, LoadFromADataFolderInCapitals) {
  fs::create_directory(dir / "DATA");
  WriteSeason(dir / "DATA/MINE.VLM", "Mine");
  host.Click(12, 8).Click(OkX, OkY);
  ASSERT_TRUE(Run([] { SeasonFileDialog(Load); }));
  EXPECT_EQ(FieldToText(TheSeason.Teams[1].TeamName), "Mine");
}

TEST_F(SeasonFileNamesTest, LoadOfATypedNameFindsTheFileIgnoringCase) {
  VELMARIN_UNIX_ONLY("Windows keeps no two names that differ only in case");
  struct Case {
    std::string typed;
    std::string loaded;  // the team the loaded file names, after its file
  } cases[] = {
      {"mine", "MINE.VLM"}, {"Twin", "TWIN.vlm"}, {"twin", "twin.vlm"}, {"TWIN", "TWIN.vlm"}, {"tWIN", "TWIN.vlm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    fs::remove_all(dir.path());
    fs::create_directories(dir / "DATA");
    SetUp();
    for (const char* file : {"MINE.VLM", "TWIN.vlm", "twin.vlm"}) WriteSeason(dir / "DATA" / file, file);
    host.Click(FieldX, FieldY);
    for (const char ch : c.typed) host.Key(static_cast<std::uint8_t>(ch));
    host.Key(13);  // Enter is OK
    ASSERT_TRUE(Run([] { SeasonFileDialog(Load); }));
    EXPECT_EQ(FieldToText(TheSeason.Teams[1].TeamName), c.loaded);
  }
}

TEST_F(SeasonFileNamesTest, SaveGoesToTheFileFoundIgnoringCaseAndANewOneKeepsTheTypedName) {
  VELMARIN_UNIX_ONLY("Windows keeps no two names that differ only in case");
  struct Case {
    const char* name;
    std::vector<std::string> files;  // below the data folder, before the save
    std::string folder;              // the data folder's spelling
    std::string typed;
    std::string written;  // the file that must hold the season afterwards
    bool asks;
  } cases[] = {
      {"an existing file in capitals", {"MINE.VLM"}, "data", "mine", "MINE.VLM", true},
      {"mixed case typed", {"mine.vlm"}, "data", "MiNe", "mine.vlm", true},
      {"two files differing in case, the exact one", {"TWIN.vlm", "twin.vlm"}, "data", "twin", "twin.vlm", true},
      {"two files differing in case, the first sorted", {"TWIN.vlm", "twin.vlm"}, "data", "Twin", "TWIN.vlm", true},
      {"a new file in a data folder in capitals", {"OTHER.VLM"}, "DATA", "Fresh", "Fresh.vlm", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir.path());
    fs::create_directories(dir / c.folder);
    SetUp();
    for (const std::string& file : c.files) WriteSeason(dir / c.folder / file, "Old");
    TextToField("Edited", TheSeason.Teams[1].TeamName);
    SaveAs(c.typed, c.asks);
    EXPECT_EQ(ReadBytes(dir / c.folder / c.written), SavedImage());
    std::vector<std::string> expected = c.files;
    if (!c.asks) expected.push_back(c.written);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SortedEntries(dir / c.folder), expected);  // no second file beside the one found
    EXPECT_EQ(SortedEntries(dir.path()), std::vector<std::string>{c.folder});
    for (const std::string& file : c.files) {
      if (file != c.written) {
        EXPECT_NE(ReadBytes(dir / c.folder / file), SavedImage()) << file;
      }
    }
  }
}

TEST_F(SeasonFileNamesTest, SaveThroughALinkWritesItsTargetAndKeepsTheLink) {
  VELMARIN_UNIX_ONLY("symbolic links");
  for (const bool dangling : {false, true}) {
    SCOPED_TRACE(dangling ? "dangling link" : "link");
    fs::remove_all(dir.path());
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "elsewhere");
    SetUp();
    if (!dangling) WriteSeason(dir / "elsewhere/real.vlm", "Old");
    fs::create_symlink("../elsewhere/real.vlm", dir / "data/linked.vlm");
    TextToField("Edited", TheSeason.Teams[1].TeamName);
    SaveAs("linked", !dangling);
    EXPECT_TRUE(fs::is_symlink(dir / "data/linked.vlm"));
    EXPECT_EQ(ReadBytes(dir / "elsewhere/real.vlm"), SavedImage());
    EXPECT_EQ(SortedEntries(dir / "elsewhere"), std::vector<std::string>{"real.vlm"});
  }
}

// Below a file-size limit (ulimit -f) smaller than a season, the save fails
// on the error panel and the editor goes on, instead of SIGXFSZ ending it
// with the edits lost.
TEST_F(SeasonFileNamesTest, SavePastTheFileSizeLimitShowsTheErrorPanel) {
#ifdef _WIN32
  GTEST_SKIP() << "Unix only: a file-size limit (ulimit -f)";
#else
  fs::create_directories(dir / "data");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limit = saved;
  limit.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  TextToField("Edited", TheSeason.Teams[1].TeamName);
  int title = -1;
  host.Click(FieldX, FieldY);
  for (const char c : std::string("big")) host.Key(static_cast<std::uint8_t>(c));
  host.Key(13).Wait(100).Call([&] { title = CountColour(5, 5, 40, 12, 2); }).Click(160, 30);
  const bool ran = Run([] { SeasonFileDialog(Save); });
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ASSERT_TRUE(ran);
  EXPECT_GT(title, 0);
  EXPECT_EQ(FieldToText(TheSeason.Teams[1].TeamName), "Edited");
  EXPECT_EQ(SortedEntries(dir / "data"), std::vector<std::string>{});
#endif
}

}  // namespace
}  // namespace vlm::test

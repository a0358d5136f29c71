#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "editor/dialogs.h"
#include "platform/files.h"
#include "season/paths.h"
#include "season/season.h"
#include "support/test_support.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

constexpr int Save = 1, Load = 2;
constexpr int FieldX = 282, FieldY = 22, OkX = 282, OkY = 37, CancelX = 282, CancelY = 52;
int SlotX(int slot) { return 4 + 75 * ((slot - 1) / 6) + 8; }
int SlotY(int slot) { return 4 + 9 * ((slot - 1) % 6) + 4; }

class SeasonFileDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ProgramDirectory = dir.path().string() + "/";
    fs::create_directories(Data());
    platform::ClearFaults();
  }
  void TearDown() override {
    platform::ClearFaults();
    DialogTest::TearDown();
  }

  fs::path Data() const { return dir / "data"; }

  // A valid season file whose first team is named after the file, or `team`.
  void WriteSeason(const std::string& file, const std::string& team = "") const {
    Season season;
    LoadBuiltInSeason(season);
    TextToField(team.empty() ? file.substr(0, file.find('.')) : team, season.Teams[1].TeamName);
    PackSeason(season);
    const SeasonImage image = MakeSeasonImage(season);
    WriteBytes(Data() / file, {image.begin(), image.end()});
  }

  void TypeName(const std::string& name) {
    host.Click(FieldX, FieldY);
    for (const char c : name) host.Key(static_cast<std::uint8_t>(c));
    host.Key(13);
  }

  static std::string FirstTeam() { return FieldToText(TheSeason.Teams[1].TeamName); }
  static std::vector<std::uint8_t> SavedImage() {
    const SeasonImage image = MakeSeasonImage(TheSeason);
    return {image.begin(), image.end()};
  }

  TempDir dir;
};

std::string UpToDot(const std::string& name) { return name.substr(0, name.find('.')); }

// "<prefix><n>.vlm", built step by step (GCC 12 warns falsely on a chain of + here).
std::string SeasonFileName(const char* prefix, int n) {
  std::string name = prefix;
  name += std::to_string(n);
  name += ".vlm";
  return name;
}

TEST_F(SeasonFileDialogTest, ListsAtMost18InDirectoryOrder) {
  for (int i = 1; i <= 20; ++i) WriteSeason(SeasonFileName("s", i * 37 % 101));
  const std::vector<std::string> order = platform::ListFiles(Data().string() + "/", ".vlm");
  ASSERT_EQ(order.size(), 20u);
  for (const int slot : {1, 6, 7, 12, 13, 18}) {
    SCOPED_TRACE(slot);
    SetUp();
    int stray_text = -1;
    host.Call([&] { stray_text = CountColour(229, 4, 247, 60, 0); }).Click(SlotX(slot), SlotY(slot)).Click(OkX, OkY);
    ASSERT_TRUE(Run([] { SeasonFileDialog(Load); }));
    EXPECT_EQ(FirstTeam(), UpToDot(order[static_cast<std::size_t>(slot - 1)]));
    EXPECT_EQ(stray_text, 0);  // no 19th name right of the third column
  }
}

// A file beyond the 18 listed is not shown, but a typed name still finds it.
TEST_F(SeasonFileDialogTest, UnlistedFileTypedWhenSavingIsOverwrittenOnlyAfterAsking) {
  for (int i = 1; i <= 20; ++i) WriteSeason(SeasonFileName("s", i));
  const std::vector<std::string> order = platform::ListFiles(Data().string() + "/", ".vlm");
  ASSERT_EQ(order.size(), 20u);
  const std::string unlisted = order.back();
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    SetUp();
    const auto old_bytes = ReadBytes(Data() / unlisted);
    TextToField("Edited", TheSeason.Teams[1].TeamName);
    int alert_title = -1;
    TypeName(UpToDot(unlisted));
    host.Click(OkX, OkY)
        .Call([&] { alert_title = CountColour(5, 5, 40, 12, 2); })
        .Click(ok ? OkX : CancelX, ok ? OkY : CancelY);
    ASSERT_TRUE(Run([] { SeasonFileDialog(Save); }));
    EXPECT_GT(alert_title, 0);
    EXPECT_EQ(ReadBytes(Data() / unlisted), ok ? SavedImage() : old_bytes);
  }
}

struct EdgeCase {
  int x, y;
  int slot;  // 0: nothing chosen
};

TEST_F(SeasonFileDialogTest, ListClicksAtTheEdges) {
  for (int i = 1; i <= 8; ++i) WriteSeason(SeasonFileName("f", i));
  const std::vector<std::string> order = platform::ListFiles(Data().string() + "/", ".vlm");
  const EdgeCase cases[] = {
      {0, 4, 1},  {68, 57, 6},  {10, 58, 0}, {69, 10, 0}, {79, 4, 0},
      {80, 4, 7}, {143, 13, 8}, {80, 22, 0}, {155, 4, 0}, {10, 3, 0},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    SetUp();
    const std::string unchanged = FirstTeam();
    host.Click(c.x, c.y).Click(OkX, OkY).Click(CancelX, CancelY);
    ASSERT_TRUE(Run([] { SeasonFileDialog(Load); }));
    EXPECT_EQ(FirstTeam(), c.slot == 0 ? unchanged : UpToDot(order[static_cast<std::size_t>(c.slot - 1)]));
  }
}

TEST_F(SeasonFileDialogTest, LongNameStaysInItsColumnAndLoadsWhole) {
  WriteSeason("a_season_with_a_long_name.vlm", "Long");
  int second_column_text = -1, past_the_field = -1;
  host.Call([&] { second_column_text = CountColour(76, 4, 150, 12, 0); })
      .Click(SlotX(1), SlotY(1))
      .Call([&] { past_the_field = CountColour(315, 16, 319, 28, 0); })  // the field's edge and the panel's
      .Click(OkX, OkY);
  ASSERT_TRUE(Run([] { SeasonFileDialog(Load); }));
  EXPECT_EQ(second_column_text, 0);
  EXPECT_EQ(past_the_field, 0);
  EXPECT_EQ(FirstTeam(), "Long");
}

// A file copied over from an old installation keeps its capital extension.
TEST_F(SeasonFileDialogTest, ExtensionInCapitalsIsTheSameFile) {
  for (const int mode : {Load, Save}) {
    SCOPED_TRACE(mode == Load ? "load" : "save");
    SetUp();
    WriteSeason("TEAM.VLM", "Capitals");
    const auto old_bytes = ReadBytes(Data() / "TEAM.VLM");
    TextToField("Edited", TheSeason.Teams[1].TeamName);
    host.Click(SlotX(1), SlotY(1)).Click(OkX, OkY);
    if (mode == Save) host.Wait(100).Click(OkX, OkY);  // answers the overwrite question
    ASSERT_TRUE(Run([mode] { SeasonFileDialog(mode); }));
    EXPECT_FALSE(fs::exists(Data() / "TEAM.vlm"));
    if (mode == Load) {
      EXPECT_EQ(FirstTeam(), "Capitals");
    } else {
      EXPECT_EQ(ReadBytes(Data() / "TEAM.VLM"), SavedImage());
      EXPECT_NE(ReadBytes(Data() / "TEAM.VLM"), old_bytes);
    }
    fs::remove(Data() / "TEAM.VLM");
  }
}

TEST_F(SeasonFileDialogTest, SaveUnderATypedNameDropsItsExtension) {
  TypeName("test.abc");
  host.Click(OkX, OkY);
  ASSERT_TRUE(Run([] { SeasonFileDialog(Save); }));
  ASSERT_TRUE(fs::exists(Data() / "test.vlm"));
  EXPECT_FALSE(fs::exists(Data() / "test.abc.vlm"));
  EXPECT_EQ(ReadBytes(Data() / "test.vlm"), SavedImage());
}

// A name that is empty without its extension, or that leads out of the data
// folder, would make a file the list never shows (data/.vlm) or one beside
// it: it is refused on the panel, and nothing is written anywhere.
TEST_F(SeasonFileDialogTest, NamesThatLeadNowhereAreRefused) {
  for (const char* name : {".hidden", "..", "../x", ".vlm", "a/b", "a\\b", "a..b", "x/../y"}) {
    SCOPED_TRACE(name);
    fs::remove_all(Data());
    SetUp();
    const Season before = TheSeason;
    TypeName(name);
    int title = -1;
    host.Click(OkX, OkY).Wait(100).Call([&] { title = CountColour(5, 5, 40, 12, 2); }).Click(160, 30);
    ASSERT_TRUE(Run([] { SeasonFileDialog(Save); }));
    EXPECT_GT(title, 0) << "the panel shows the error";
    EXPECT_EQ(TheSeason.Teams, before.Teams);
    EXPECT_TRUE(fs::is_empty(Data()));
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
      EXPECT_TRUE(entry.is_directory()) << entry.path();
    }
    EXPECT_EQ(Mouse().max_y, 199) << "back on the main screen";
  }
}

TEST_F(SeasonFileDialogTest, OverwriteAsksFirst) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    SetUp();
    WriteSeason("old.vlm");
    const auto old_bytes = ReadBytes(Data() / "old.vlm");
    TextToField("Edited", TheSeason.Teams[1].TeamName);
    int alert_title = -1;
    host.Click(SlotX(1), SlotY(1))
        .Click(OkX, OkY)
        .Call([&] { alert_title = CountColour(5, 5, 40, 12, 2); })
        .Click(ok ? OkX : CancelX, ok ? OkY : CancelY);
    ASSERT_TRUE(Run([] { SeasonFileDialog(Save); }));
    EXPECT_GT(alert_title, 0);
    EXPECT_EQ(ReadBytes(Data() / "old.vlm"), ok ? SavedImage() : old_bytes);
  }
}

TEST_F(SeasonFileDialogTest, OkDoesNothingWithoutANameOrWhenReleasedOutside) {
  host.Click(OkX, OkY);  // no name yet
  TypeName("fresh");
  host.Move(OkX, OkY).Down(Left).Move(100, 30).Up(Left).Wait(100);  // released outside
  host.Click(CancelX, CancelY);
  ASSERT_TRUE(Run([] { SeasonFileDialog(Save); }));
  EXPECT_TRUE(fs::is_empty(Data()));
}

TEST_F(SeasonFileDialogTest, LoadModeHasNoNameFieldToType) {
  WriteSeason("only.vlm");
  const std::string unchanged = FirstTeam();
  TypeName("only");
  host.Click(OkX, OkY).Click(CancelX, CancelY);
  ASSERT_TRUE(Run([] { SeasonFileDialog(Load); }));
  EXPECT_EQ(FirstTeam(), unchanged);
}

TEST_F(SeasonFileDialogTest, InvalidFileIsReportedAndSeasonKept) {
  WriteBytes(Data() / "bad.vlm", std::vector<std::uint8_t>(100, 7));
  const Season before = TheSeason;
  int title = -1;
  host.Click(SlotX(1), SlotY(1)).Click(OkX, OkY).Call([&] { title = CountColour(5, 5, 40, 12, 2); }).Click(160, 30);
  ASSERT_TRUE(Run([] { SeasonFileDialog(Load); }));
  EXPECT_GT(title, 0);
  EXPECT_EQ(TheSeason.Teams, before.Teams);
  EXPECT_EQ(Mouse().max_y, 199);
}

struct FailureCase {
  const char* what;
  int mode;
  bool remove_data;
  platform::FileOp op;
  int nth;  // 0: no fault
  int error;
};

// A failing save or load is shown on the panel and the editor goes on with
// its season and the old file as they were.
TEST_F(SeasonFileDialogTest, FailuresAreShownAndChangeNothing) {
  const FailureCase cases[] = {
      {"save into a missing data folder", Save, true, platform::FileOp::Open, 0, 0},
      {"save onto a full disk", Save, false, platform::FileOp::Write, 1, ENOSPC},
      {"save whose rename is refused", Save, false, platform::FileOp::Rename, 1, EACCES},
      {"load whose read fails", Load, false, platform::FileOp::Open, 2, EIO},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    WriteSeason("keep.vlm");
    const auto old_bytes = ReadBytes(Data() / "keep.vlm");
    if (c.remove_data) fs::remove_all(Data());
    TextToField("Edited", TheSeason.Teams[1].TeamName);
    const Season before = TheSeason;
    if (c.mode == Save) {
      TypeName("keep");
      host.Click(OkX, OkY);
      if (!c.remove_data) host.Click(OkX, OkY);  // answers the overwrite question
    } else {
      host.Click(SlotX(1), SlotY(1)).Click(OkX, OkY);
    }
    int title = -1;
    host.Wait(100).Call([&] { title = CountColour(5, 5, 40, 12, 2); }).Click(160, 30);
    if (c.nth != 0) platform::InjectFault(c.op, c.nth, c.error);
    ASSERT_TRUE(Run([&] { SeasonFileDialog(c.mode); }));
    platform::ClearFaults();
    EXPECT_GT(title, 0);
    EXPECT_EQ(TheSeason.Teams, before.Teams);
    if (!c.remove_data) {
      EXPECT_EQ(ReadBytes(Data() / "keep.vlm"), old_bytes);
    }
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
      if (entry.is_regular_file()) {
        EXPECT_EQ(entry.file_size(), 2920u) << entry.path();
      }
    }
  }
}

}  // namespace
}  // namespace vlm::test

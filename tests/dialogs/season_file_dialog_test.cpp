#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "editor/dialogs.h"
#include "editor/season_file_list.h"
#include "editor/session.h"
#include "platform/dos/files.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "season/paths.h"
#include "season/season.h"
#include "season/season_file.h"
#include "season/season_text.h"
#include "support/test_support.h"
#include "video/text.h"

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

  // The field takes keys from the start; the click on it changes nothing.
  void TypeName(const std::string& name) {
    host.Click(FieldX, FieldY);
    for (const char c : name) host.Key(static_cast<std::uint8_t>(c));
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

// "s01", "S02", "s03", ...: their byte order (capitals first) and the order
// a directory gives are not the order by name regardless of case.
std::string MixedCaseName(int n) {
  std::string name = n % 2 == 0 ? "S" : "s";
  if (n < 10) name += '0';
  name += std::to_string(n);
  return name;
}

struct ListCase {
  int files;
  int pages;
};

// Names equal but for case keep their own order, capitals first, and a
// shorter name comes before the longer ones it starts.
TEST(SeasonFileOrder, IgnoresCaseAndBreaksTiesByTheExactName) {
  EXPECT_EQ(SortedSeasonFiles({"b.vlm", "a1.vlm", "B.vlm", "a.vlm", "A.vlm", "Zz.vlm", "zZ.vlm"}),
            (std::vector<std::string>{"A.vlm", "a.vlm", "a1.vlm", "B.vlm", "b.vlm", "Zz.vlm", "zZ.vlm"}));
  EXPECT_TRUE(SortedSeasonFiles({}).empty());
}

// Sorted ignoring case, 18 to a page; PageDown and the wheel move a page on,
// PageUp and the wheel back, never past the first or the last; the markers
// show while pages come before or after.
TEST_F(SeasonFileDialogTest, ListsSortedByNameAndPages) {
  constexpr ListCase cases[] = {{0, 1}, {1, 1}, {18, 1}, {19, 2}, {60, 4}};
  for (const ListCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.files << " files");
    fs::remove_all(Data());
    fs::create_directories(Data());
    for (int n = c.files; n >= 1; --n) WriteSeason(MixedCaseName(n) + ".vlm");
    // Through every page by key and back by the wheel, the markers seen on each.
    for (const bool by_key : {true, false}) {
      SCOPED_TRACE(by_key ? "keys" : "wheel");
      SetUp();
      std::vector<int> earlier(static_cast<std::size_t>(c.pages + 1), -1), later = earlier;
      auto markers = [&](int page) {
        host.Call([&, page] {
          earlier[static_cast<std::size_t>(page)] = CountColour(226, 4, 246, 12, 0);
          later[static_cast<std::size_t>(page)] = CountColour(226, 49, 246, 57, 0);
        });
      };
      markers(0);
      for (int page = 1; page < c.pages; ++page) {
        if (by_key) {
          host.ExtendedKey(platform::ScanOf(platform::Key::PageDown));
        } else {
          host.Wheel(1);
        }
        markers(page);
      }
      // One more page on stays on the last; then the last slot shown is loaded.
      if (by_key) {
        host.ExtendedKey(platform::ScanOf(platform::Key::PageDown));
      } else {
        host.Wheel(3);
      }
      const int last_slot = c.files == 0 ? 1 : (c.files - 1) % 18 + 1;
      host.Click(SlotX(last_slot), SlotY(last_slot)).Click(OkX, OkY).Click(CancelX, CancelY);
      const std::string unchanged = FirstTeam();
      ASSERT_TRUE(Run([] { SeasonFileDialog(Load); }));
      EXPECT_EQ(FirstTeam(), c.files == 0 ? unchanged : MixedCaseName(c.files));
      for (int page = 0; page < c.pages; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page + 1);
        EXPECT_EQ(earlier[static_cast<std::size_t>(page)] > 0, page > 0);
        EXPECT_EQ(later[static_cast<std::size_t>(page)] > 0, page + 1 < c.pages);
      }
    }
    // Back from the last page to the first with PageUp (and once more), then every slot of it.
    for (int slot = 1; slot <= 18 && slot <= c.files; slot += 17) {
      SetUp();
      for (int page = 1; page < c.pages; ++page) host.Wheel(1);
      for (int page = 0; page < c.pages; ++page) host.ExtendedKey(platform::ScanOf(platform::Key::PageUp));
      host.Wheel(-2).Click(SlotX(slot), SlotY(slot)).Click(OkX, OkY);
      ASSERT_TRUE(Run([] { SeasonFileDialog(Load); }));
      EXPECT_EQ(FirstTeam(), MixedCaseName(slot));
    }
  }
}

TEST_F(SeasonFileDialogTest, NamesEqualButForCaseKeepByteOrder) {
  VELMARIN_UNIX_ONLY("Windows keeps no two names that differ only in case");
  for (const char* file : {"b.vlm", "a.vlm", "A.vlm", "B.vlm"}) WriteSeason(file);
  const char* expected[] = {"A", "a", "B", "b"};
  for (int slot = 1; slot <= 4; ++slot) {
    SCOPED_TRACE(slot);
    SetUp();
    host.Click(SlotX(slot), SlotY(slot)).Click(OkX, OkY);
    ASSERT_TRUE(Run([] { SeasonFileDialog(Load); }));
    EXPECT_EQ(FirstTeam(), expected[slot - 1]);
  }
}

// A file on a later page than the one shown is found by a typed name too.
TEST_F(SeasonFileDialogTest, FileOfALaterPageTypedWhenSavingIsOverwrittenOnlyAfterAsking) {
  for (int i = 1; i <= 20; ++i) WriteSeason(SeasonFileName("s", i));
  const std::string unlisted = "s9.vlm";  // the 20th by name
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
  const std::vector<std::string> order = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"};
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
    // Answers the overwrite question, or before the load the one about the edit.
    host.Wait(100).Click(OkX, OkY);
    ASSERT_TRUE(Run([mode] { SeasonFileDialog(mode); }));
    // (Windows' names are blind to case: there the two are one file anyway.)
    if (!OnWindows) {
      EXPECT_FALSE(fs::exists(Data() / "TEAM.vlm"));
    }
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

// A path from the root typed into Save is saved to, in the form its
// extension names, longer than a name may be; a folder is refused. The data
// folder is left alone.
TEST_F(SeasonFileDialogTest, SaveToATypedPathFromTheRoot) {
  const fs::path far = dir / "a folder with a name long enough to pass 31 letters";
  fs::create_directories(far);
  struct PathCase {
    const char* file;
    bool season_file;
  } cases[] = {{"out.json", false}, {"out.TOML", false}, {"out.vlm", true}, {"out", true}};
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.file);
    SetUp();
    TypeName((far / c.file).string());
    host.Click(OkX, OkY);
    ASSERT_TRUE(Run([] { SeasonFileDialog(Save); }));
    Season saved = TheSeason;
    PackSeason(saved);
    const SeasonImage image = MakeSeasonImage(saved);
    const auto written = ReadBytes(far / c.file);
    if (c.season_file) {
      EXPECT_EQ(written, std::vector<std::uint8_t>(image.begin(), image.end()));
    } else {
      const TextFormat format = std::string(c.file) == "out.json" ? TextFormat::Json : TextFormat::Toml;
      EXPECT_EQ(std::string(written.begin(), written.end()), SeasonToText(image, format));
    }
    EXPECT_EQ(ProposedSaveName(), (far / c.file).string());
    EXPECT_TRUE(fs::is_empty(Data()));
  }
  SetUp();
  TypeName(far.string());
  int title = -1;
  host.Click(OkX, OkY).Wait(100).Call([&] { title = CountColour(5, 5, 40, 12, 2); }).Click(160, 30);
  ASSERT_TRUE(Run([] { SeasonFileDialog(Save); }));
  EXPECT_GT(title, 0) << "the panel shows the error";
  EXPECT_TRUE(fs::is_directory(far));
}

// A name typed with letters beyond ASCII keeps them: the season file's name
// is the UTF-8 typed (the letters inside the season stay ASCII for the game).
TEST_F(SeasonFileDialogTest, ATypedNameKeepsItsLettersBeyondAscii) {
  const std::string name =
      "Stra\xC3\x9F"
      "e \xD0\x93\xD0\xBE\xD0\xBD\xD0\xBA\xD0\xB8";
  host.Click(FieldX, FieldY).Call([&] { platform::PushTypedText(name); });
  // Backspace takes the last letter whole, then it is typed again.
  host.Key(8).Call([] { platform::PushTypedText("\xD0\xB8"); });
  host.Click(OkX, OkY);
  ASSERT_TRUE(Run([] { SeasonFileDialog(Save); }));
  EXPECT_TRUE(fs::exists(Data() / FsPath(name + ".vlm")))
      << "saved as " << (SortedEntries(Data()).empty() ? "" : SortedEntries(Data())[0]);
  EXPECT_EQ(ProposedSaveName(), name);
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

// Load takes a typed name as Save does, the letter case of the name aside;
// a name that names no file is reported and changes nothing.
TEST_F(SeasonFileDialogTest, LoadTakesATypedName) {
  for (int i = 1; i <= 25; ++i) WriteSeason(SeasonFileName("s", i));
  WriteSeason("Later.vlm", "Typed");
  TypeName("later");
  host.Click(OkX, OkY);
  ASSERT_TRUE(Run([] { SeasonFileDialog(Load); }));
  EXPECT_EQ(FirstTeam(), "Typed");

  SetUp();
  const std::string unchanged = FirstTeam();
  int title = -1;
  TypeName("missing");
  host.Click(OkX, OkY).Wait(100).Call([&] { title = CountColour(5, 5, 40, 12, 2); }).Key(27);
  ASSERT_TRUE(Run([] { SeasonFileDialog(Load); }));
  EXPECT_GT(title, 0) << "Error: on the panel";
  EXPECT_EQ(FirstTeam(), unchanged);
}

// Esc is Cancel, also while a name is being typed; Enter is OK.
TEST_F(SeasonFileDialogTest, EscCancelsAndEnterIsOk) {
  WriteSeason("one.vlm");
  const auto old_bytes = ReadBytes(Data() / "one.vlm");
  TextToField("Edited", TheSeason.Teams[1].TeamName);
  host.Click(SlotX(1), SlotY(1)).Key(27);
  ASSERT_TRUE(Run([] { SeasonFileDialog(Save); }));
  EXPECT_EQ(ReadBytes(Data() / "one.vlm"), old_bytes);

  SetUp();
  host.Key('x').Key(27).Key('y').Key(13);
  ASSERT_TRUE(Run([] { SeasonFileDialog(Save); }));
  EXPECT_FALSE(fs::exists(Data() / "y.vlm"));
  EXPECT_FALSE(fs::exists(Data() / "xy.vlm"));

  SetUp();
  host.Key('y').Key(13);
  ASSERT_TRUE(Run([] { SeasonFileDialog(Save); }));
  EXPECT_TRUE(fs::exists(Data() / "y.vlm"));
}

// Save proposes the open season's name, selected: a character replaces it,
// Backspace or Del clears it, a move ends the selection, a click on the field
// leaves it (clicking the field before typing was once needed); Ins brings the
// proposed name back.
TEST_F(SeasonFileDialogTest, TheProposedNameIsSelectedUntilAKeyEditsIt) {
  using platform::ScanOf;
  using K = platform::Key;
  struct Key {
    bool extended;
    std::uint8_t code;  // extended 0: a click on the field
  };
  struct Case {
    std::vector<Key> keys;
    const char* saved;
  };
  const Key x{false, 'x'}, backspace{false, 8}, left{true, ScanOf(K::Left)}, end{true, ScanOf(K::End)},
      home{true, ScanOf(K::Home)}, del{true, ScanOf(K::Del)}, ins{true, ScanOf(K::Ins)};
  const Case cases[] = {
      {{}, "mine"},
      {{x}, "x"},
      {{backspace, x}, "x"},
      {{del, x}, "x"},
      {{end, x}, "minex"},
      {{left, left, x}, "minxe"},
      {{end, backspace}, "min"},
      {{home, del}, "ine"},
      {{x, ins}, "mine"},
      {{{true, 0}, x}, "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    fs::remove_all(Data());
    SetUp();
    SeasonStored("mine");
    for (const Key& key : c.keys) {
      if (key.extended && key.code == 0) {
        host.Click(FieldX, FieldY);
      } else if (key.extended) {
        host.ExtendedKey(key.code);
      } else {
        host.Key(key.code);
      }
    }
    host.Key(13);
    ASSERT_TRUE(Run([] { SeasonFileDialog(Save); }));
    EXPECT_EQ(SortedEntries(Data()), std::vector<std::string>{std::string(c.saved) + ".vlm"});
  }
}

TEST(SeasonFileList, LongNamesAreCutInTheMiddleKeepingTheirEnd) {
  constexpr int Column = 71;
  EXPECT_EQ(ShortenedInMiddle("short", Column), "short");
  // Names that differ only at their end stay apart.
  EXPECT_EQ(ShortenedInMiddle("season1950", Column), "season..50");
  EXPECT_EQ(ShortenedInMiddle("season1954", Column), "season..54");
  for (const std::string name : {"a_season_with_a_long_name", "WWWWWWWWWWWW", "abcdefghijklm"}) {
    SCOPED_TRACE(name);
    const std::string shown = ShortenedInMiddle(name, Column);
    ASSERT_GT(TextWidth(name), Column);
    EXPECT_LE(TextWidth(shown), Column);
    const std::size_t mark = shown.find("..");
    ASSERT_NE(mark, std::string::npos);
    EXPECT_EQ(shown.substr(mark + 2), name.substr(name.size() - 2)) << "the end kept";
    const std::string kept = shown.substr(0, mark);
    EXPECT_EQ(name.substr(0, kept.size()), kept);
    EXPECT_GT(TextWidth(name.substr(0, kept.size() + 1) + ".." + name.substr(name.size() - 2)), Column)
        << "as much of the start as fits";
  }
}

TEST(SeasonFileList, LongPathsAreCutAtTheLeftKeepingTheFileName) {
  constexpr int Width = 120;
  EXPECT_EQ(ShortenedAtLeft("data/a.vlm", Width), "data/a.vlm");
  const std::string path = "/home/someone/with/a/long/folder/name/data/championship.vlm";
  const std::string shown = ShortenedAtLeft(path, Width);
  ASSERT_GT(TextWidth(path), Width);
  EXPECT_LE(TextWidth(shown), Width);
  ASSERT_EQ(shown.substr(0, 2), "..");
  const std::string kept = shown.substr(2);
  EXPECT_EQ(path.substr(path.size() - kept.size()), kept);
  EXPECT_NE(kept.find("championship.vlm"), std::string::npos);
  EXPECT_GT(TextWidth(".." + path.substr(path.size() - kept.size() - 1)), Width) << "as much as fits";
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
// A folder that cannot be flushed after the rename: the season is in its
// file and counts as saved, and the panel says it may not survive a power cut.
TEST_F(SeasonFileDialogTest, AFolderThatCannotBeFlushedLeavesTheSeasonSavedAndSaysSo) {
  TextToField("Edited", TheSeason.Teams[1].TeamName);
  TypeName("flushed");
  host.Click(OkX, OkY);
  int heading = -1;
  host.Wait(100).Call([&] { heading = CountColour(5, 5, 40, 12, 2); }).Click(160, 30);
  platform::InjectFault(platform::FileOp::FlushFolder, 1, EIO);
  ASSERT_TRUE(Run([] { SeasonFileDialog(Save); }));
  platform::ClearFaults();
  EXPECT_GT(heading, 0) << "the panel is shown";
  Season saved;
  ReadSeasonFile(saved, (Data() / "flushed.vlm").string());
  EXPECT_EQ(saved.Teams, TheSeason.Teams);
  EXPECT_FALSE(SeasonUnsaved());
  EXPECT_EQ(WindowTitle(), "flushed - Velmarind");
}

TEST_F(SeasonFileDialogTest, FailuresAreShownAndChangeNothing) {
  const FailureCase cases[] = {
      {"save where a file stands in place of the data folder", Save, true, platform::FileOp::Open, 0, 0},
      {"save onto a full disk", Save, false, platform::FileOp::Write, 1, ENOSPC},
      {"save whose rename is refused", Save, false, platform::FileOp::Rename, 1, EACCES},
      {"load whose read fails", Load, false, platform::FileOp::Open, 3, EIO},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    WriteSeason("keep.vlm");
    const auto old_bytes = ReadBytes(Data() / "keep.vlm");
    // The data folder is made when it is missing, so only a file in its place
    // stops the save (as large as a season, for the check of the files below).
    if (c.remove_data) {
      fs::remove_all(Data());
      WriteBytes(Data(), std::vector<std::uint8_t>(2920, 0));
    }
    TextToField("Edited", TheSeason.Teams[1].TeamName);
    const Season before = TheSeason;
    if (c.mode == Save) {
      TypeName("keep");
      host.Click(OkX, OkY);
      if (!c.remove_data) host.Click(OkX, OkY);  // answers the overwrite question
    } else {
      // OK, then OK to the question about the edit.
      host.Click(SlotX(1), SlotY(1)).Click(OkX, OkY).Wait(100).Click(OkX, OkY);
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
    if (c.remove_data) fs::remove(Data());
  }
}

}  // namespace
}  // namespace vlm::test

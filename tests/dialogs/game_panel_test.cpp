// The Game panel's Write, Read and Restore against the commands: the same
// bytes as /m and /c, the originals kept once and put back, and every file as
// it was after bad input.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/game_panel_fixture.h"
#include "editor/history.h"
#include "editor/session.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "season/season.h"
#include "tables/game_layouts.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

// What /m writes for the season the editor holds, saved as a season file:
// game.exe and names.dat of a fresh work folder.
std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>> WrittenBySlashM(const Season& season) {
  Season saved = season;
  PackSeason(saved);
  const SeasonImage image = MakeSeasonImage(saved);
  GameWorkplace m;
  const ScopedVariable own_data(UserDataVariable, (m / "xdg").string());  // its lock apart from the panel's game
  WriteBytes(m / "data/s.vlm", {image.begin(), image.end()});
  const RunResult run = m.Run({"/m", "s", "game", "names.dat"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  return {ReadBytes(m / "game.exe"), ReadBytes(m / "names.dat")};
}

SeasonImage SeasonImageOf(const std::vector<std::uint8_t>& bytes) {
  SeasonImage image{};
  std::copy(bytes.begin(), bytes.end(), image.begin());
  return image;
}

struct SeasonCase {
  const char* name;
  std::function<void(Season&)> make;
};

TEST_F(GamePanelTest, WriteGivesTheGameAndNamesBytesOfSlashM) {
  const SeasonCase cases[] = {
      {"built-in", [](Season& s) { LoadBuiltInSeason(s); }},
      {"distinct, McLaren fourth", [](Season& s) { LoadSeasonImage(s, MakeSeasonImage(MakeDistinctSeason(4))); }},
      {"distinct, no McLaren", [](Season& s) { LoadSeasonImage(s, MakeSeasonImage(MakeDistinctSeason(0))); }},
      {"random bytes 1", [](Season& s) { LoadSeasonImage(s, SeasonImageOf(PatternBytes(2920, 11))); }},
      {"random bytes 2", [](Season& s) { LoadSeasonImage(s, SeasonImageOf(PatternBytes(2920, 12))); }},
      {"built-in, edited in the editor",
       [](Season& s) {
         LoadBuiltInSeason(s);
         s.PlayersHorsepower = 900;  // options and colours live outside the records until saved
         s.DrivingAids[3] = 1;
         s.WorkPalette[2] = {1, 2, 3};
         s.PlayerTeam = 7;  // a stale player team: a load of the saved file finds McLaren again
       }},
  };
  for (const SeasonCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    FreshFiles();
    c.make(TheSeason);
    const Season before = TheSeason;
    const auto expected = WrittenBySlashM(TheSeason);
    const auto original_game = ReadBytes(Game());
    const auto original_names = ReadBytes(Names());
    StepsOfWrite();
    EXPECT_TRUE(RunPanel());
    EXPECT_EQ(ReadBytes(Game()), expected.first);
    EXPECT_EQ(ReadBytes(Names()), expected.second);
    EXPECT_EQ(TheSeason, before) << "the write changes nothing of the season in the editor";
    // The originals, as they were, beside a note of where they came from.
    const auto kept = FilesBelow(Originals());
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].second, original_game);
    EXPECT_EQ(kept[1].second, original_names);
    EXPECT_NE(std::string(kept[2].second.begin(), kept[2].second.end()).find(fs::canonical(Game()).string()),
              std::string::npos);
    EXPECT_EQ(RememberedGame().exe, Game().string());
    EXPECT_EQ(RememberedGame().names, Names().string());
    TearDown();
  }
}

TEST_F(GamePanelTest, OriginalsAreKeptOnceAndRestoredWhole) {
  const auto original_game = ReadBytes(Game());
  const auto original_names = ReadBytes(Names());
  StepsOfWrite();
  ASSERT_TRUE(RunPanel());
  const auto kept = FilesBelow(Originals());
  const auto first_written = ReadBytes(Game());
  ASSERT_NE(first_written, original_game);

  // A second write, of another season: the kept files stay the first originals.
  SetUp();
  LoadSeasonImage(TheSeason, MakeSeasonImage(MakeDistinctSeason(2)));
  StepsOfWrite();
  ASSERT_TRUE(RunPanel());
  ASSERT_NE(ReadBytes(Game()), first_written);
  EXPECT_EQ(FilesBelow(Originals()), kept);

  SetUp();
  StepsOfRestore();
  EXPECT_TRUE(RunPanel());
  EXPECT_EQ(ReadBytes(Game()), original_game);
  EXPECT_EQ(ReadBytes(Names()), original_names);
  EXPECT_EQ(FilesBelow(Originals()), kept);
  EXPECT_EQ(w.Entries(), (std::vector<std::string>{"data", "game.exe", "names.dat", "xdg"}));
}

TEST_F(GamePanelTest, TheNamesFileIsPickedFromTheListPageByPage) {
  for (const char* other : {"a.dat", "B.DAT", "c.dat", "d.dat"}) WriteBytes(w / other, PatternBytes(1484, 2));
  WriteBytes(w / "long.dat", PatternBytes(1485, 2));  // not a names file: not listed
  const auto others = ReadBytes(w / "a.dat");
  const auto names = ReadBytes(Names());
  StepsOfWrite();  // five names files and none chosen yet: refused
  // a.dat B.DAT | c.dat d.dat | names.dat, two to a page
  host.ExtendedKey(platform::ScanOf(platform::Key::PageDown)).ExtendedKey(platform::ScanOf(platform::Key::PageDown));
  host.Click(100, 50);
  StepsOfWrite();
  EXPECT_TRUE(RunPanel());
  EXPECT_NE(ReadBytes(Names()), names);
  for (const char* other : {"a.dat", "B.DAT", "c.dat", "d.dat"}) EXPECT_EQ(ReadBytes(w / other), others) << other;
  EXPECT_EQ(RememberedGame().names, Names().string());
}

TEST_F(GamePanelTest, ThePathFieldEditsLikeTheEditorsTextEntries) {
  // Opened with nothing remembered, the field takes keys at once.
  for (const char c : w.dir.path().string() + "/gamX.exeZ") host.Key(static_cast<std::uint8_t>(c));
  for (int i = 0; i < 5; ++i) host.ExtendedKey(platform::ScanOf(platform::Key::Left));  // before ".exeZ"
  host.Key(8).Key('e');                                                                 // "gamX" becomes "game"
  host.ExtendedKey(platform::ScanOf(platform::Key::End)).Key(8);                        // the "Z" goes
  host.ExtendedKey(platform::ScanOf(platform::Key::Home))
      .ExtendedKey(platform::ScanOf(platform::Key::Del))
      .Key('/');  // the first "/" out and in again
  host.Key(13);
  const auto game = ReadBytes(Game());
  StepsOfWrite();
  EXPECT_TRUE(RunPanel(""));
  EXPECT_EQ(RememberedGame().exe, Game().string());
  EXPECT_NE(ReadBytes(Game()), game);
  // Esc empties the field and, on the empty field, closes the panel.
  SetUp();
  RememberedGame() = {};
  const auto written = ReadBytes(Game());
  host.Click(100, 8).Key('x').Key(27).Key(27);
  EXPECT_TRUE(RunPanel()) << "Esc on the emptied field closes the panel";
  EXPECT_EQ(ReadBytes(Game()), written);
}

TEST_F(GamePanelTest, RestoreWithoutOriginalsChangesNothing) {
  const auto game = ReadBytes(Game());
  StepsOfRestore();
  EXPECT_FALSE(RunPanel()) << "the panel stays open after the error";
  EXPECT_EQ(ReadBytes(Game()), game);
  EXPECT_FALSE(fs::exists(Originals()));
}

TEST_F(GamePanelTest, ReadGivesTheSeasonOfSlashCAsANewUnsavedSeason) {
  // A game with a season of its own in it, and the season file /c makes of it.
  WriteBytes(w / "data/d.vlm", SeasonFileBytes(MakeDistinctSeason(3)));
  ASSERT_EQ(w.Run({"/m", "d", "game", "names.dat"}).exit_code, 0);
  ASSERT_EQ(w.Run({"/c", "c", "game", "names.dat"}).exit_code, 0);
  const auto made_by_c = ReadBytes(w / "data/c.vlm");
  const Season built_in = TheSeason;

  StepsOfRead();
  EXPECT_TRUE(RunPanel());
  Season read = TheSeason;
  PackSeason(read);
  const SeasonImage image = MakeSeasonImage(read);
  EXPECT_EQ(std::vector<std::uint8_t>(image.begin(), image.end()), made_by_c);
  EXPECT_EQ(WindowTitle(), "*game (from the game) - Velmarind");
  EXPECT_TRUE(SeasonUnsaved());
  // Reading writes nothing (the state folder holds only the lock of /m).
  EXPECT_EQ(FilesBelow(Originals()), (std::vector<std::pair<std::string, std::vector<std::uint8_t>>>{}));
  EXPECT_EQ(SortedEntries(w / "data"), (std::vector<std::string>{"c.vlm", "d.vlm", "s.vlm"}));

  // One undo step takes it back, with the title it had; redo brings it again.
  ASSERT_TRUE(UndoChange());
  EXPECT_TRUE(SameSeasonData(TheSeason, built_in));
  EXPECT_EQ(WindowTitle(), "1994 (built-in) - Velmarind");
  EXPECT_FALSE(SeasonUnsaved());
  ASSERT_TRUE(RedoChange());
  EXPECT_EQ(WindowTitle(), "*game (from the game) - Velmarind");
}

TEST_F(GamePanelTest, ReadAsksBeforeDroppingUnsavedChanges) {
  TheSeason.Teams[2].Horsepower = 777;  // an edit not saved
  const Season edited = TheSeason;
  host.Click(282, 22).Key(27);  // Read, Cancel the question,
  host.Key(27);                 // then Esc closes the panel
  EXPECT_TRUE(RunPanel());
  EXPECT_EQ(TheSeason, edited);

  SetUp();
  TheSeason.Teams[2].Horsepower = 777;
  host.Click(282, 22).Key(13);  // Read, OK
  EXPECT_TRUE(RunPanel());
  EXPECT_NE(TheSeason.Teams[2].Horsepower, 777);
}

// Bad input: nothing is written and the editor goes on.
struct BadCase {
  const char* name;
  // The files and steps before the buttons; returns the path the panel opens on (empty: the game).
  std::function<std::string(GamePanelTest&)> prepare;
  // What the game is afterwards when the case changes it itself (empty: gone).
  std::optional<std::vector<std::uint8_t>> game_after = std::nullopt;
};

TEST_F(GamePanelTest, BadInputLeavesEveryFileAsItWas) {
  const BadCase cases[] = {
      {"no game there", [](GamePanelTest& t) { return (t.w / "nothing/game.exe").string(); }},
      {"a folder without game.exe", [](GamePanelTest& t) { return (t.w / "data").string(); }},
      {"no known version text",
       [](GamePanelTest& t) {
         WriteBytes(t.Game(), PatternBytes(SyntheticGameBytes, 3));
         return std::string();
       }},
      {"a game too short",
       [](GamePanelTest& t) {
         WriteBytes(t.Game(), PatternBytes(1000, 3));
         return std::string();
       }},
      {"names file missing",
       [](GamePanelTest& t) {
         fs::remove(t.Names());
         return std::string();
       }},
      {"names file of the wrong size",
       [](GamePanelTest& t) {
         WriteBytes(t.Names(), PatternBytes(1483, 4));
         return std::string();
       }},
      {"the game changed after the panel looked at it",
       [](GamePanelTest& t) {
         t.Host().Wait(50).Call([&t] { WriteBytes(t.Game(), PatternBytes(SyntheticGameBytes, 5)); });
         return std::string();
       },
       PatternBytes(SyntheticGameBytes, 5)},
      {"the game removed after the panel looked at it",
       [](GamePanelTest& t) {
         t.Host().Wait(50).Call([&t] { fs::remove(t.Game()); });
         return std::string();
       },
       std::vector<std::uint8_t>{}},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    FreshFiles();
    auto before = FilesBelow(w.dir.path());
    const std::string path = c.prepare(*this);
    if (path.empty()) before = FilesBelow(w.dir.path());
    StepsOfWrite();
    StepsOfRead();
    StepsOfRestore();
    const Season season = TheSeason;
    EXPECT_FALSE(RunPanel(path)) << "the panel stays open after each error";
    auto after = FilesBelow(w.dir.path());
    if (c.game_after) {
      std::erase_if(before, [](const auto& file) { return file.first == "game.exe"; });
      if (!c.game_after->empty()) before.emplace_back("game.exe", *c.game_after);
      std::sort(before.begin(), before.end());
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(TheSeason, season);
    EXPECT_FALSE(fs::exists(Originals()));
    if (fs::exists(Game())) fs::permissions(Game(), fs::perms::owner_all, fs::perm_options::add);
    if (fs::exists(Names())) fs::permissions(Names(), fs::perms::owner_all, fs::perm_options::add);
    TearDown();
  }
}

// A read-only game or names file is refused by Write, with every file as it
// was, and read by Read as /c reads it.
TEST_F(GamePanelTest, ReadOnlyFilesAreReadButNeverWritten) {
  const std::pair<const char*, fs::path (GamePanelTest::*)() const> cases[] = {
      {"a read-only game", &GamePanelTest::Game},
      {"a read-only names file", &GamePanelTest::Names},
      {"both read-only", nullptr},
  };
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(name);
    SetUp();
    FreshFiles();
    fs::remove(w / "data/c.vlm");
    WriteBytes(w / "data/d.vlm", SeasonFileBytes(MakeDistinctSeason(4)));
    ASSERT_EQ(w.Run({"/m", "d", "game", "names.dat"}).exit_code, 0);
    ASSERT_EQ(w.Run({"/c", "c", "game", "names.dat"}).exit_code, 0);
    const auto made_by_c = ReadBytes(w / "data/c.vlm");
    for (const fs::path& locked : file ? std::vector<fs::path>{(this->*file)()} : std::vector{Game(), Names()}) {
      fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
    }
    const auto before = FilesBelow(w.dir.path());
    const Season season = TheSeason;
    StepsOfWrite();
    EXPECT_FALSE(RunPanel()) << "the panel stays open after Write's error";
    EXPECT_EQ(FilesBelow(w.dir.path()), before);
    EXPECT_EQ(TheSeason, season);
    EXPECT_EQ(FilesBelow(Originals()), (std::vector<std::pair<std::string, std::vector<std::uint8_t>>>{}))
        << "nothing kept: the state folder holds only the lock of /m";

    SetUp();
    StepsOfRead();
    EXPECT_TRUE(RunPanel());
    Season read = TheSeason;
    PackSeason(read);
    const SeasonImage image = MakeSeasonImage(read);
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin(), image.end()), made_by_c);
    EXPECT_EQ(FilesBelow(w.dir.path()), before);
    fs::permissions(Game(), fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(Names(), fs::perms::owner_all, fs::perm_options::add);
    TearDown();
  }
}

// Keys and a press that reach the program in the same poll (a fast typist's
// last letters and the click on Cancel): every letter goes into the field
// before the press ends it.
TEST_F(GamePanelTest, KeysTypedBeforeAPressAreAllTaken) {
  const std::string path = Game().string();
  // The path's start key by key, then its last letters (as many as the
  // keyboard's buffer holds) together with the press.
  const std::size_t last = path.size() - 10;
  host.Move(282, 52);
  for (std::size_t i = 0; i < last; ++i) host.Key(static_cast<std::uint8_t>(path[i]));
  host.Call([&] {
    platform::PushTypedText(path.substr(last));
    platform::MouseButtonChanged(0, true);  // the left button
  });
  host.Wait(100).Up(Left);
  EXPECT_TRUE(Run([] { GamePanel(""); })) << "Cancel closed the panel";
  EXPECT_EQ(RememberedGame().exe, path) << "the whole path was taken";
}

TEST_F(GamePanelTest, AGameReplacedByAnotherVariantIsLookedAtAgainBeforeAWrite) {
  const auto names = ReadBytes(Names());
  host.Wait(50).Call([this] { WriteBytes(Game(), MakeSyntheticGame({2})); });
  StepsOfWrite();  // refused: the game is not what the panel showed
  EXPECT_FALSE(RunPanel());
  EXPECT_EQ(ReadBytes(Game()), MakeSyntheticGame({2}));
  EXPECT_EQ(ReadBytes(Names()), names);
  EXPECT_FALSE(fs::exists(Originals()));
  // The panel shows the new game now, and a second Write goes into it.
  SetUp();
  StepsOfWrite();
  EXPECT_TRUE(RunPanel());
  EXPECT_NE(ReadBytes(Game()), MakeSyntheticGame({2}));
}

TEST_F(GamePanelTest, TwoGameFilesThatDifferOnlyInCaseAreRefused) {
  VELMARIN_UNIX_ONLY("a folder holds GAME.EXE and game.exe only where names keep their case");
  WriteBytes(w / "GAME.EXE", MakeSyntheticGame({1}, SyntheticGameBytes, 2));
  const auto before = FilesBelow(w.dir.path());
  const auto lower = ReadBytes(Game()), upper = ReadBytes(w / "GAME.EXE");
  StepsOfWrite();
  EXPECT_FALSE(RunPanel(w.dir.path().string()));
  EXPECT_EQ(FilesBelow(w.dir.path()), before);
  // Named in full, the exact one is meant.
  SetUp();
  StepsOfWrite();
  EXPECT_TRUE(RunPanel((w / "GAME.EXE").string()));
  EXPECT_EQ(ReadBytes(Game()), lower);
  EXPECT_NE(ReadBytes(w / "GAME.EXE"), upper);
}

TEST_F(GamePanelTest, PathsBeyondAsciiWork) {
  const fs::path folder = w.dir.path() / FsPath("Spiele \xC3\x84rger \xE2\x80\x94 F1");
  fs::create_directory(folder);
  fs::rename(Game(), folder / "GAME.EXE");
  fs::rename(Names(), folder / "names.dat");
  const auto expected = WrittenBySlashM(TheSeason);
  StepsOfWrite();
  EXPECT_TRUE(RunPanel(folder.string()));
  EXPECT_EQ(ReadBytes(folder / "GAME.EXE"), expected.first);
  EXPECT_EQ(ReadBytes(folder / "names.dat"), expected.second);
  ASSERT_EQ(SortedEntries(Originals()).size(), 1u);
  // The kept folder is named after the game's folder, its letters beyond ASCII kept, blanks and signs as '_'.
  // (Read as UTF-8 whatever the system's code page.)
  const std::u8string name = fs::directory_iterator(Originals())->path().filename().u8string();
  const std::string kept(name.begin(), name.end());
  EXPECT_EQ(kept.rfind("Spiele_\xC3\x84rger_\xE2\x80\x94_F1-", 0), 0u) << kept;
}

}  // namespace
}  // namespace vlm::test

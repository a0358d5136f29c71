// Each dialog's look against a stored picture, taken while it is open on an
// empty screen (the pointer is not in video memory); support/golden.h
// compares, keeps a differing picture and refreshes.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "editor/dialogs.h"
#include "editor/dropped_file.h"
#include "editor/game_panel.h"
#include "editor/season_questions.h"
#include "editor/session.h"
#include "season/paths.h"
#include "season/season.h"
#include "support/game_fixture.h"
#include "support/golden.h"
#include "support/test_support.h"
#include "video/screen.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint32_t> ScreenArgb() {
  const platform::Adapter& adapter = platform::TheAdapter();
  std::vector<std::uint32_t> argb(platform::ScreenBytes);
  for (std::size_t i = 0; i < argb.size(); ++i) {
    const platform::DacEntry& c = adapter.dac[adapter.memory[i]];
    argb[i] = 0xFF000000u | static_cast<std::uint32_t>(platform::Dac6To8(c.red)) << 16 |
              static_cast<std::uint32_t>(platform::Dac6To8(c.green)) << 8 | platform::Dac6To8(c.blue);
  }
  return argb;
}

// The dialogs run in a scratch folder as the current directory, with the
// program directory empty, so the paths they show are the same on every run.
class DialogGoldenTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    if (old_cwd_.empty()) old_cwd_ = fs::current_path();
    fs::current_path(dir_.path());
    ProgramDirectory.clear();
    TheSeason.DrivingAids = {0, 1, 0, 0, 1, 0, 0};
    TheSeason.LoadedCustomColours[3] = {50, 20, 10};
    SetPaletteEntry(50, 20, 10, 197);
  }
  void TearDown() override {
    fs::current_path(old_cwd_);
    DialogTest::TearDown();
  }

  fs::path old_cwd_;
  TempDir dir_;
};

// The Game panel on a session of its own, with nothing remembered before.
void OpenGamePanel(const std::string& path) {
  StartSession({});
  if (!path.empty()) RememberedGame() = {};
  GamePanel(path);
}

// A game folder of its own, with one names file.
void WriteGameFiles() {
  fs::remove_all("f1");
  fs::create_directory("f1");
  WriteBytes("f1/game.exe", MakeSyntheticGame({1}));
  WriteBytes("f1/names.dat", std::vector<std::uint8_t>(1484, 0));
}

#ifndef _WIN32
// A game in a folder whose path is too long for a line of the panel.
constexpr const char* LongFolder = "a folder with a long name/of the racing game and all of its files";
void WriteGameFilesIn(const std::string& folder) {
  fs::create_directories(folder);
  WriteBytes(folder + "/GAME.EXE", MakeSyntheticGame({1}));
  WriteBytes(folder + "/names.dat", std::vector<std::uint8_t>(1484, 0));
}
#endif

// With the per-user data folder, where the originals go, in the scratch folder.
void OpenGamePanelKeepingOriginals() {
  const ScopedVariable data(UserDataVariable, (fs::current_path() / "user").string());
  OpenGamePanel("f1/game.exe");
}

struct GoldenCase {
  const char* name;
  std::function<void(StepHost&)> steps;  // files, then the steps up to the moment of the picture
  std::function<void()> dialog;
};

TEST_F(DialogGoldenTest, DialogsLookAsStored) {
  const GoldenCase cases[] = {
      {"options", [](StepHost&) {}, OptionsDialog},
      {"save_chosen", [](StepHost& h) { h.Click(12, 8); }, [] { SeasonFileDialog(1); }},
      {"load", [](StepHost&) {}, [] { SeasonFileDialog(2); }},
      {"overwrite", [](StepHost& h) { h.Click(12, 8).Click(282, 37); }, [] { SeasonFileDialog(1); }},
      {"invalid",
       [](StepHost& h) {
         WriteBytes("data/alpha.vlm", std::vector<std::uint8_t>(100, 0));
         h.Click(12, 8).Click(282, 37);
       },
       [] { SeasonFileDialog(2); }},
      {"save_failed",
       [](StepHost& h) {
         // A missing data folder is made: a file in its place fails the save.
         fs::remove_all("data");
         WriteBytes("data", {1});
         h.Key('x').Key(13);  // Enter is OK
       },
       [] { SeasonFileDialog(1); }},
      {"save_proposed",
       [](StepHost&) {
         // Names that differ at their end keep it in the list.
         for (const char* name : {"data/season1950.vlm", "data/season1954.vlm"}) fs::copy_file("data/alpha.vlm", name);
         SeasonStored("season1950");
       },
       [] { SeasonFileDialog(1); }},
      {"save_long_name",
       [](StepHost& h) {
         for (const char c : std::string("championship_of_1994")) h.Key(static_cast<std::uint8_t>(c));
       },
       [] { SeasonFileDialog(1); }},
      {"quit_question", [](StepHost&) { TextToField("Edited", TheSeason.Teams[1].TeamName); }, [] { MayQuit(); }},
      {"key_help", [](StepHost&) {}, KeyHelpPanel},
      {"key_help_2", [](StepHost& h) { h.Key(' '); }, KeyHelpPanel},
      {"key_help_3", [](StepHost& h) { h.Key(' ').Key(' '); }, KeyHelpPanel},
      {"key_help_4", [](StepHost& h) { h.Key(' ').Key(' ').Key(' '); }, KeyHelpPanel},
      {"key_help_5", [](StepHost& h) { h.Key(' ').Key(' ').Key(' ').Key(' '); }, KeyHelpPanel},
      {"key_help_6", [](StepHost& h) { h.Key(' ').Key(' ').Key(' ').Key(' ').Key(' '); }, KeyHelpPanel},
      {"drop_unknown", [](StepHost&) {}, [] { OpenDroppedFile("/home/someone/Downloads/notes.txt"); }},
      {"drop_text_error",
       [](StepHost&) {
         const std::string text = "velmarind_season = 1\n[options]\nplayers_horsepower = \"fast\"\n";
         WriteBytes("mine.toml", {text.begin(), text.end()});
       },
       [] { OpenDroppedFile("mine.toml"); }},
      {"palette_editor", [](StepHost& h) { h.Wait(20); }, [] { PaletteEditor(197); }},
      {"team_exchange", [](StepHost& h) { h.Move(150, 72); }, [] { TeamExchangeDialog(3); }},
      {"driver_exchange", [](StepHost& h) { h.Click(160, 160).Move(150, 120); }, [] { DriverExchangeDialog(5); }},
      {"game_panel",
       [](StepHost&) {
         WriteBytes("game.exe", MakeSyntheticGame({2}));
         for (const char* names : {"names.dat", "NAMES2.DAT", "b.dat", "old names.dat"})
           WriteBytes(names, std::vector<std::uint8_t>(1484, 0));
       },
       [] { OpenGamePanel("game.exe"); }},
      {"game_panel_question",
       [](StepHost& h) {
         WriteGameFiles();
         h.Wait(20).Click(282, 8);
       },
       [] { OpenGamePanelKeepingOriginals(); }},
#ifndef _WIN32
      // (Unix only: the pictures hold the path, whose last separator is the
      // system's own.)
      // A path too long for the question's lines: cut at its left, the
      // file's name and "?" kept, every line clear of OK and Cancel.
      {"game_panel_question_long",
       [](StepHost& h) {
         WriteGameFilesIn(LongFolder);
         h.Wait(20).Click(282, 8);
       },
       [] {
         const ScopedVariable data(UserDataVariable, (fs::current_path() / "user").string());
         OpenGamePanel(LongFolder);
       }},
      // A message about a long path: the path cut at its left on a line of
      // its own, the words whole after it.
      {"game_panel_read_only_long",
       [](StepHost& h) {
         WriteGameFilesIn(LongFolder);
         fs::permissions(std::string(LongFolder) + "/GAME.EXE", fs::perms::owner_read);
         h.Wait(20).Click(282, 8);
       },
       [] { OpenGamePanel(LongFolder); }},
#endif
      // Restore with nothing kept says so at once, before any question.
      {"game_panel_restore_none",
       [](StepHost& h) {
         WriteGameFiles();
         h.Wait(20).Click(282, 37);
       },
       [] { OpenGamePanelKeepingOriginals(); }},
      {"game_panel_written",
       [](StepHost& h) {
         WriteGameFiles();
         h.Wait(20).Click(282, 8).Key(13);
       },
       [] { OpenGamePanelKeepingOriginals(); }},
      {"game_panel_cursor",
       [](StepHost& h) {
         RememberedGame() = {};
         for (const char c : std::string("/a/long/folder/name/for/the/racing/game/and/its/files/GAME.EXE"))
           h.Key(static_cast<std::uint8_t>(c));
         h.ExtendedKey(71);                               // Home
         for (int i = 0; i < 30; ++i) h.ExtendedKey(77);  // Right
       },
       [] { OpenGamePanel(""); }},
      {"game_panel_gone",
       [](StepHost&) {
         RememberedGame() = {"/games/a long folder name/of the racing game/GAME.EXE", "names.dat"};
       },
       [] { OpenGamePanel(""); }},
      {"game_panel_typing",
       [](StepHost& h) {
         WriteBytes("game.exe", std::vector<std::uint8_t>(5000, 0));
         RememberedGame() = {};
         h.Wait(20).Click(100, 8);
         for (const char c : std::string("game.exe")) h.Key(static_cast<std::uint8_t>(c));
         h.Key(13).Click(150, 35).Key('x').Key('y');
       },
       [] { OpenGamePanel(""); }},
  };
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (!fs::exists("data")) fs::create_directory("data");
    Season season;
    LoadBuiltInSeason(season);
    const SeasonImage image = MakeSeasonImage(season);
    WriteBytes("data/alpha.vlm", {image.begin(), image.end()});
    std::vector<std::uint32_t> picture;
    c.steps(host);
    host.Wait(100).Call([&] { picture = ScreenArgb(); });
    Run(c.dialog);  // the dialog stays open until the steps run out
    ASSERT_EQ(picture.size(), static_cast<std::size_t>(platform::ScreenBytes));

    EXPECT_TRUE(MatchesGolden(GoldenPath("dialogs", c.name), picture));
    if (fs::is_regular_file("data")) fs::remove("data");
    TearDown();
  }
}

}  // namespace
}  // namespace vlm::test

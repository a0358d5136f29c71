// Files dropped onto the window (the replay script's `drop` step) and named by
// --open: season files from any folder, text seasons taken in unsaved, files
// that are neither reported on the panel, and the question before an unsaved
// season is given up, by a drop, a load or a quit, with its Save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/dialogs.h"
#include "editor/game_panel.h"
#include "editor/session.h"
#include "season/season.h"
#include "season/season_text.h"
#include "support/built_in_image.h"
#include "support/editor_session.h"
#include "support/game_fixture.h"
#include "support/test_support.h"
#include "support/unanswered_pipe.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPark = "move 160 192\nwait 300\n";
constexpr const char* kChange = "click 50 68\nkey Esc\ntype Lotus\nkey Enter\nwait 200\n";

// A season whose first team is `team`, as a season file's bytes.
std::vector<std::uint8_t> SeasonBytes(const std::string& team) {
  Season season;
  LoadBuiltInSeason(season);
  TextToField(team, season.Teams[1].TeamName);
  PackSeason(season);
  const SeasonImage image = MakeSeasonImage(season);
  return {image.begin(), image.end()};
}

std::string SeasonToml(const std::string& team) {
  Season season;
  LoadBuiltInSeason(season);
  TextToField(team, season.Teams[1].TeamName);
  PackSeason(season);
  return SeasonToText(MakeSeasonImage(season), TextFormat::Toml);
}

void WriteText(const fs::path& path, const std::string& text) { test::WriteBytes(path, {text.begin(), text.end()}); }

std::string FirstTeam() { return FieldToText(TheSeason.Teams[1].TeamName); }

std::string Drop(const fs::path& path) { return "drop " + path.string() + "\nwait 300\n"; }

struct OpenCase {
  const char* file;
  bool text;
};

// From any folder, whatever its extension's case, a read-only file too.
TEST(DroppedFile, SeasonFilesLoadAndTextSeasonsComeInUnsaved) {
  const OpenCase cases[] = {
      {"elsewhere/Mine.vlm", false}, {"elsewhere/SHOUT.VLM", false}, {"elsewhere/Saison-\xc3\xa9t\xc3\xa9.vlm", false},
      {"elsewhere/mine.toml", true}, {"elsewhere/mine.JSON", true},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.file);
    test::EditorSession session;
    const fs::path path = session.Dir() / test::FsPath(c.file);
    fs::create_directories(path.parent_path());
    if (!c.text) {
      test::WriteBytes(path, SeasonBytes("Dropped"));
      fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    } else if (path.extension() == ".toml") {
      WriteText(path, SeasonToml("Dropped"));
    } else {
      Season season;
      LoadBuiltInSeason(season);
      TextToField("Dropped", season.Teams[1].TeamName);
      PackSeason(season);
      WriteText(path, SeasonToText(MakeSeasonImage(season), TextFormat::Json));
    }
    // The file's name and stem as UTF-8 bytes (a path's narrow string is the
    // local code page on Windows).
    const std::string file = c.file;
    const std::string name = file.substr(file.rfind('/') + 1);
    ASSERT_EQ(session.Run("wait 10\n" + Drop(path)), 0);
    EXPECT_EQ(FirstTeam(), "Dropped");
    EXPECT_EQ(SeasonUnsaved(), c.text);
    // The title names the file and its folder; Save proposes the file itself.
    const std::string title = name + " (" + path.parent_path().string() + ") - Velmarind";
    EXPECT_EQ(WindowTitle(), c.text ? "*" + title : title);
    EXPECT_EQ(ProposedSaveName(), path.string());
    EXPECT_TRUE(session.ScriptDone());
  }
}

// Save proposes the file a season was opened from: Enter, and OK to the
// question, save it back there, a text season as text in its own form, a
// season file as a season file; the data folder is left alone. A plain name
// typed instead saves into the data folder. Undo takes the drop back.
TEST(DroppedFile, SaveGoesBackToTheFileOpened) {
  struct SaveCase {
    const char* file;
    std::optional<TextFormat> format;  // none: a season file
  } cases[] = {{"champ.toml", TextFormat::Toml}, {"champ.json", TextFormat::Json}, {"champ.vlm", std::nullopt}};
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.file);
    test::EditorSession session;
    const fs::path path = session.Dir() / "far" / c.file;
    fs::create_directories(path.parent_path());
    const auto dropped = SeasonBytes("Dropped");
    SeasonImage image{};
    std::copy(dropped.begin(), dropped.end(), image.begin());
    if (c.format) {
      WriteText(path, SeasonToText(image, *c.format));
    } else {
      test::WriteBytes(path, dropped);
    }
    ASSERT_EQ(session.Run("wait 10\n" + Drop(path) + kChange +
                          "key Ctrl+S\nwait 200\nkey Enter\nwait 200\nkey Enter\nwait 300\n"),
              0);
    ASSERT_EQ(FirstTeam(), "Lotus");
    // The file holds the editor's season as saved, in the file's own form.
    Season saved = TheSeason;
    PackSeason(saved);
    const SeasonImage now = MakeSeasonImage(saved);
    const auto written = test::ReadBytes(path);
    if (c.format) {
      EXPECT_EQ(std::string(written.begin(), written.end()), SeasonToText(now, *c.format));
    } else {
      EXPECT_EQ(written, std::vector<std::uint8_t>(now.begin(), now.end()));
    }
    EXPECT_FALSE(fs::exists(session.DataDir() / "champ.vlm"));
    EXPECT_EQ(WindowTitle(), std::string(c.file) + " (" + path.parent_path().string() + ") - Velmarind");
    EXPECT_FALSE(SeasonUnsaved());
  }
  // A plain name typed over the proposed path: the data folder, as before.
  test::EditorSession session;
  WriteText(session.Dir() / "champ.toml", SeasonToml("Dropped"));
  ASSERT_EQ(session.Run("wait 10\n" + Drop(session.Dir() / "champ.toml") +
                        "key Ctrl+S\nwait 200\ntype mine\nkey Enter\nwait 300\n"),
            0);
  EXPECT_EQ(test::ReadBytes(session.DataDir() / "mine.vlm"), SeasonBytes("Dropped"));
  EXPECT_EQ(WindowTitle(), "mine - Velmarind");
  const auto kept = test::ReadBytes(session.Dir() / "champ.toml");
  EXPECT_EQ(std::string(kept.begin(), kept.end()), SeasonToml("Dropped")) << "the opened file is left alone";

  ASSERT_EQ(session.Run("wait 10\n" + Drop(session.Dir() / "champ.toml") + "key Ctrl+Z\nwait 200\n"), 0);
  EXPECT_EQ(FirstTeam(), "Williams");
}

struct BadCase {
  const char* what;
  const char* file;
  std::string content;  // empty: no file at all
};

// Each is reported on the panel until a click; the click is not taken as a
// click on the main screen, and the season stays as it was.
TEST(DroppedFile, WhatCannotBeOpenedIsReportedAndChangesNothing) {
  const BadCase cases[] = {
      {"neither", "notes.txt", "hello"},
      {"no extension", "README", "hello"},
      {"missing", "gone.vlm", ""},
      {"season file of the wrong size", "short.vlm", "short"},
      {"text season with a wrong value", "bad.toml", "velmarind_season = 1\n[options]\nplayers_horsepower = \"x\"\n"},
      {"no season at all", "other.json", "{\"name\": 1}"},
      {"a text past the cap", "huge.toml", std::string(MaxSeasonTextBytes + 1, '#')},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditorSession session;
    const fs::path path = session.Dir() / c.file;
    if (!c.content.empty()) WriteText(path, c.content);
    ASSERT_EQ(session.Run(std::string("wait 10\n") + kChange + kPark + "shot before.png\n" + Drop(path) +
                          "shot shown.png\nclick 300 117\nwait 300\n" + kPark + "shot after.png\n"),
              0);
    EXPECT_NE(session.ShotColours("shown.png"), session.ShotColours("before.png")) << "the panel shows";
    // The palette panel back (the team view is drawn again over itself, as
    // after every dialog), the team not paged by the closing click.
    const auto after = session.ShotColours("after.png"), before = session.ShotColours("before.png");
    ASSERT_EQ(after.size(), before.size());
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + 61 * 320, before.begin())) << "the click only closed it";
    EXPECT_EQ(FirstTeam(), "Lotus");
    EXPECT_EQ(TheSeason.CurrentTeam, 1);
    EXPECT_TRUE(SeasonUnsaved());
  }
}

// An endless file is read only up to the text form's cap, then reported.
TEST(DroppedFile, AnEndlessTextIsReadOnlyUpToTheCap) {
  VELMARIN_UNIX_ONLY("/dev/zero");
  test::EditorSession session;
  const fs::path path = session.Dir() / "endless.toml";
  fs::create_symlink("/dev/zero", path);
  ASSERT_EQ(session.Run(std::string("wait 10\n") + kChange + kPark + "shot before.png\n" + Drop(path) +
                        "shot shown.png\nclick 300 117\nwait 300\n"),
            0);
  EXPECT_NE(session.ShotColours("shown.png"), session.ShotColours("before.png")) << "the panel shows";
  EXPECT_EQ(FirstTeam(), "Lotus");
  EXPECT_TRUE(SeasonUnsaved());
}

#ifndef _WIN32
// A named pipe dropped or given to --open is refused at once, whatever its
// name says it is: the editor never waits for a writer.
TEST(DroppedFile, APipeIsRefusedAtOnce) {
  for (const char* name : {"fifo.toml", "fifo.vlm"}) {
    for (const bool by_option : {false, true}) {
      SCOPED_TRACE(std::string(name) + (by_option ? " by --open" : " dropped"));
      test::EditorSession session;
      const fs::path path = session.Dir() / name;
      const test::UnansweredPipe pipe(path);
      ASSERT_TRUE(pipe.Made());
      const std::vector<std::string> args =
          by_option ? std::vector<std::string>{"--open", path.string()} : std::vector<std::string>{};
      // The refusal waits for its click, then the change is made after it.
      ASSERT_EQ(
          session.Run(std::string("wait 300\n") + (by_option ? "" : Drop(path)) + "click 160 30\nwait 200\n" + kChange,
                      args),
          0);
      EXPECT_FALSE(pipe.ReaderCame());
      EXPECT_EQ(FirstTeam(), "Lotus") << "the click closed the message, and the editor went on";
      EXPECT_EQ(WindowTitle(), "*1994 (built-in) - Velmarind");
    }
  }
}
#endif

// A game or its folder opens the Game panel on it; the panel's Read asks the
// same question before it replaces unsaved changes.
TEST(DroppedFile, AGameOrItsFolderOpensTheGamePanel) {
  for (const bool folder : {true, false}) {
    SCOPED_TRACE(folder ? "folder" : "game.exe");
    test::EditorSession session;
    RememberedGame() = {};
    const fs::path game = session.Dir() / "f1";
    fs::create_directories(game);
    test::WriteBytes(game / "game.exe", test::MakeSyntheticGame({1}));
    test::WriteBytes(game / "names.dat", test::PatternBytes(1484, 9));
    const std::string drop = Drop(folder ? game : game / "game.exe");
    // Read (282, 22), Esc to the question (the change stays) and Esc to the
    // panel; then Read again and OK.
    ASSERT_EQ(session.Run(std::string("wait 10\n") + kChange + drop +
                          "click 282 22\nwait 200\nkey Esc\nwait 200\nkey Esc\nwait 200\n"),
              0);
    EXPECT_EQ(RememberedGame().exe, (game / "game.exe").string()) << "the panel found the game";
    EXPECT_EQ(FirstTeam(), "Lotus");
    ASSERT_EQ(session.Run(std::string("wait 10\n") + kChange + drop + "click 282 22\nwait 200\nkey Enter\nwait 300\n"),
              0);
    EXPECT_NE(FirstTeam(), "Lotus") << "read from the game after the question";
    EXPECT_EQ(WindowTitle(), "*game (from the game) - Velmarind");
  }
}

// With the panel open (and its path field taking keys), a dropped names file
// goes into the names field and stays there when a game dropped next goes
// into the path field; a season dropped meanwhile opens once the panel is
// closed. A names file dropped with its game opens the panel on both.
TEST(DroppedFile, OntoTheOpenGamePanelGamesAndNamesFilesGoIntoItsFields) {
  test::EditorSession session;
  RememberedGame() = {};
  const fs::path game = session.Dir() / "f1";
  const fs::path names = session.Dir() / "elsewhere" / "my.nam";
  fs::create_directories(game);
  fs::create_directories(names.parent_path());
  test::WriteBytes(game / "game.exe", test::MakeSyntheticGame({1}));
  test::WriteBytes(names, test::PatternBytes(1484, 9));
  const fs::path season = session.Dir() / "elsewhere" / "Mine.vlm";
  test::WriteBytes(season, SeasonBytes("Dropped"));
  ASSERT_EQ(session.Run(std::string("wait 10\nkey F3\nwait 200\n") + Drop(names) + Drop(game / "game.exe")), 0);
  EXPECT_EQ(RememberedGame().exe, (game / "game.exe").string());
  EXPECT_EQ(RememberedGame().names, names.string());
  ASSERT_EQ(session.Run(std::string("wait 10\nkey F3\nwait 200\n") + Drop(season) + "key Esc\nwait 300\n"), 0);
  EXPECT_EQ(RememberedGame().names, names.string()) << "a season is not taken for a names file";
  EXPECT_EQ(FirstTeam(), "Dropped") << "the season opens once the panel is closed";

  // Dropped together onto the main screen (one gesture: no time between),
  // the names file before the game: the panel opens on the game with it.
  RememberedGame() = {};
  ASSERT_EQ(session.Run("wait 10\ndrop " + names.string() + "\nwait 0\ndrop " + (game / "game.exe").string() +
                        "\nwait 300\nkey Esc\nwait 300\n"),
            0);
  EXPECT_EQ(RememberedGame().exe, (game / "game.exe").string());
  EXPECT_EQ(RememberedGame().names, names.string());
}

struct QuestionCase {
  const char* answer;
  bool replaced;
  const char* saved_as;  // the season file the question's Save made, or null
};

// Unsaved changes are never dropped without the question, whether a file is
// dropped or a season loaded: OK replaces, Cancel and Esc keep, Save saves
// first (and keeps the season when the save is cancelled).
TEST(DroppedFile, AnUnsavedSeasonIsReplacedOnlyAfterTheQuestion) {
  const QuestionCase cases[] = {
      {"click 282 37", true, nullptr},
      {"key Enter", true, nullptr},
      {"click 282 52", false, nullptr},
      {"key Esc", false, nullptr},
      {"click 282 22\nwait 200\ntype kept\nkey Enter", true, "kept"},
      {"key Ctrl+S\nwait 200\ntype kept\nkey Enter", true, "kept"},
      {"click 282 22\nwait 200\nkey Esc", false, nullptr},
  };
  for (const bool by_load : {false, true}) {
    for (const QuestionCase& c : cases) {
      SCOPED_TRACE(testing::Message() << (by_load ? "load, " : "drop, ") << c.answer);
      test::EditorSession session;
      test::WriteBytes(session.DataDir() / "other.vlm", SeasonBytes("Other"));
      const std::string open = by_load ? "key Ctrl+O\nwait 200\nclick 12 8\nwait 100\nkey Enter\nwait 300\n"
                                       : Drop(session.DataDir() / "other.vlm");
      ASSERT_EQ(session.Run(std::string("wait 10\n") + kChange + open + "shot asked.png\n" + c.answer + "\nwait 300\n"),
                0);
      EXPECT_EQ(FirstTeam(), c.replaced ? "Other" : "Lotus");
      EXPECT_EQ(SeasonUnsaved(), !c.replaced);
      if (c.saved_as != nullptr) {
        EXPECT_EQ(test::ReadBytes(session.DataDir() / (std::string(c.saved_as) + ".vlm")), SeasonBytes("Lotus"));
      }
      EXPECT_EQ(fs::exists(session.DataDir() / "kept.vlm"), c.saved_as != nullptr);
    }
  }
}

// --no-confirm turns off the question before quitting, never the one before
// another season replaces unsaved changes.
TEST(DroppedFile, NoConfirmStillAsksBeforeReplacing) {
  test::EditorSession session;
  test::WriteBytes(session.DataDir() / "other.vlm", SeasonBytes("Other"));
  ASSERT_EQ(
      session.Run(std::string("wait 10\n") + kChange + Drop(session.DataDir() / "other.vlm") + "key Esc\nwait 300\n",
                  {"--no-confirm"}),
      0);
  EXPECT_EQ(FirstTeam(), "Lotus");
}

// The quit question's Save saves and then quits; a cancelled save goes on.
TEST(QuitQuestion, SaveSavesAndThenQuits) {
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "save cancelled" : "saved");
    test::EditorSession session;
    const std::string save = cancel ? "key Esc" : "type mine\nkey Enter";
    ASSERT_EQ(session.Run(std::string("wait 10\n") + kChange + "key Ctrl+Q\nwait 200\nclick 282 22\nwait 200\n" + save +
                          "\nwait 300\nclick 300 117\nwait 300\n"),
              0);
    EXPECT_EQ(fs::exists(session.DataDir() / "mine.vlm"), !cancel);
    EXPECT_EQ(session.ScriptDone(), cancel) << (cancel ? "went on" : "quit once saved");
  }
}

struct StartCase {
  const char* file;
  const char* title;
  bool unsaved;
};

// --open: the file opens as the editor's start, with nothing to undo; a file
// it cannot open leaves the built-in season, with the reason on the panel.
TEST(OpenOption, StartsTheEditorOnAFileByAnyPath) {
  const StartCase cases[] = {
      {"far/away/cup.vlm", "cup.vlm ({far}) - Velmarind", false},
      {"far/away/cup.toml", "*cup.toml ({far}) - Velmarind", true},
      {"far/away/cup.txt", "1994 (built-in) - Velmarind", false},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.file);
    test::EditorSession session;
    const fs::path path = session.Dir() / c.file;
    fs::create_directories(path.parent_path());
    if (path.extension() == ".vlm") {
      test::WriteBytes(path, SeasonBytes("Opened"));
    } else {
      WriteText(path, SeasonToml("Opened"));
    }
    const bool opens = path.extension() != ".txt";
    // A Ctrl+Z has nothing to undo; the message of a file not opened waits for the click.
    ASSERT_EQ(
        session.Run(std::string("wait 300\n") + (opens ? "" : "click 160 30\nwait 200\n") + "key Ctrl+Z\nwait 200\n",
                    {"--open", path.string()}),
        0);
    EXPECT_EQ(FirstTeam(), opens ? "Opened" : "Williams");
    // The title names the file in its folder, from the root.
    std::string title = c.title;
    if (const auto at = title.find("{far}"); at != std::string::npos)
      title.replace(at, 5, fs::canonical(path.parent_path()).string());
    EXPECT_EQ(WindowTitle(), title);
    EXPECT_EQ(SeasonUnsaved(), c.unsaved);
  }
  // A menu entry's "--open %f" started without a file: the built-in season.
  test::EditorSession session;
  ASSERT_EQ(session.Run("wait 10\n", {"--open"}), 0);
  EXPECT_EQ(WindowTitle(), "1994 (built-in) - Velmarind");
  EXPECT_EQ(session.Run("wait 10\n", {"--open", "a.vlm", "b.vlm"}), 1) << "one file at a time";
}

// A season dropped onto the program's icon comes as its path alone: opened as
// --open opens it. A path to no file is still no season name.
TEST(OpenOption, APathAloneOpensAsWithOpen) {
  test::EditorSession session;
  const fs::path path = session.Dir() / "far/away/cup.vlm";
  fs::create_directories(path.parent_path());
  test::WriteBytes(path, SeasonBytes("Dropped"));
  ASSERT_EQ(session.Run("wait 300\nkey Ctrl+Z\nwait 200\n", {path.string()}), 0);
  EXPECT_EQ(FirstTeam(), "Dropped");
  EXPECT_EQ(WindowTitle(), "cup.vlm (" + fs::canonical(path.parent_path()).string() + ") - Velmarind");
  EXPECT_EQ(ProposedSaveName(), fs::canonical(path).string());
  EXPECT_FALSE(SeasonUnsaved());
  EXPECT_EQ(session.Run("wait 10\n", {(session.Dir() / "far/away/none.vlm").string()}), 1);
}

// A file of the data folder itself, however it is named (the page starts its
// editor again on the season it ended on by its path), is that folder's
// season by its name, as Load would open it.
TEST(OpenOption, AFileOfTheDataFolderIsItsSeasonByName) {
  test::EditorSession session;
  fs::create_directories(session.DataDir());
  test::WriteBytes(session.DataDir() / "kept.vlm", SeasonBytes("Kept"));
  ASSERT_EQ(session.Run("wait 300\n", {"--open", (session.DataDir() / "kept.vlm").string()}), 0);
  EXPECT_EQ(FirstTeam(), "Kept");
  EXPECT_EQ(WindowTitle(), "kept - Velmarind");
  EXPECT_EQ(ProposedSaveName(), "kept");
  EXPECT_FALSE(SeasonUnsaved());
}

// F2 and Ctrl+H show the keys over the palette panel; Backspace (the same
// code as Ctrl+H) does not.
TEST(KeyHelp, F2AndCtrlHShowTheKeys) {
  test::EditorSession none;
  ASSERT_EQ(none.Run(std::string("wait 10\n") + kPark + "shot before.png\nkey Backspace\nwait 200\nshot after.png\n"),
            0);
  EXPECT_EQ(none.ShotColours("after.png"), none.ShotColours("before.png"));
  std::vector<std::uint32_t> pages[2];
  for (const char* key : {"F2", "Ctrl+H"}) {
    SCOPED_TRACE(key);
    test::EditorSession session;
    // A key turns each page; the one on the last page closes the help.
    std::string turns;
    for (int page = 2; page < KeyHelpPageCount(); ++page) turns += "key x\nwait 200\n";
    ASSERT_EQ(session.Run(std::string("wait 10\n") + kPark + "shot before.png\nkey " + key +
                          "\nwait 200\nshot first.png\nkey x\nwait 200\nshot second.png\n" + turns +
                          "shot last.png\nkey x\nwait 200\nshot closed.png\n"),
              0);
    EXPECT_NE(session.ShotColours("last.png"), session.ShotColours("before.png")) << "open until its last page";
    EXPECT_NE(session.ShotColours("first.png"), session.ShotColours("before.png"));
    EXPECT_NE(session.ShotColours("second.png"), session.ShotColours("first.png"));
    EXPECT_EQ(session.ShotColours("closed.png"), session.ShotColours("before.png"));
    pages[key[0] == 'F' ? 0 : 1] = session.ShotColours("first.png");
  }
  EXPECT_EQ(pages[0], pages[1]);
}

// Save proposes the open season's name, selected: Enter saves there again,
// typing replaces it; a name takes up to 31 characters.
TEST(SaveField, ProposesTheNameAndTakesThirtyOneCharacters) {
  test::EditorSession session;
  test::WriteBytes(session.DataDir() / "mine.vlm", SeasonBytes("Old"));
  ASSERT_EQ(session.Run(
                std::string("wait 10\n") + kChange + "key Ctrl+S\nwait 200\nkey Enter\nwait 200\nkey Enter\nwait 300\n",
                {"mine"}),
            0);
  EXPECT_EQ(test::ReadBytes(session.DataDir() / "mine.vlm"), SeasonBytes("Lotus")) << "saved again after the question";

  const std::string long_name(40, 'n');
  ASSERT_EQ(session.Run("wait 10\nkey Ctrl+S\nwait 200\ntype " + long_name + "\nkey Enter\nwait 300\n", {"mine"}), 0);
  EXPECT_TRUE(fs::exists(session.DataDir() / (std::string(31, 'n') + ".vlm")));
  EXPECT_EQ(WindowTitle(), std::string(31, 'n') + " - Velmarind");
}

}  // namespace
}  // namespace vlm

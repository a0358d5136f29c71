// The main screen's keys and the question before quitting, through the whole
// program: PageUp/PageDown and Ctrl+Left/Ctrl+Right page, Ctrl+S and Ctrl+O
// open Save and Load, Esc closes the photo view and the dialogs; Quit, Ctrl+Q
// and the close button ask first when something is unsaved, and the end of a
// script never asks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/session.h"
#include "season/season.h"
#include "support/editor_session.h"
#include "support/test_support.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// Drives whole editor sessions by key, by mouse and by the window's close button, and checks that
// the different ways lead to the same result. The pointer is parked at one spot before most shots,
// so that two pictures differ only by what the action did. ScriptDone tells whether the editor
// lasted to the end of its script, which is how the tests see whether it quit. WindowTitle and
// SeasonUnsaved show whether a change still counts as unsaved.
constexpr const char* kPark = "move 160 192\nwait 300\n";

struct PageCase {
  const char* keys;
  int team;
};

TEST(MainScreenKeys, PageThroughTheTeams) {
  // Each script starts on team 1, so one step back wraps to 18. The last row goes 2, 3, 4 and back
  // to 3.
  const PageCase cases[] = {
      {"key PageDown", 2},
      {"key PageUp", 18},
      {"key Ctrl+Right", 2},
      {"key Ctrl+Left", 18},
      {"key PageDown\nkey PageDown\nkey Ctrl+Right\nkey PageUp", 3},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.keys);
    test::EditorSession session;
    ASSERT_EQ(session.Run(std::string("wait 10\n") + c.keys + "\nwait 300\n"), 0);
    EXPECT_EQ(TheSeason.CurrentTeam, c.team);
  }
  // A key shows the team as ">>" does.
  test::EditorSession by_key, by_click;
  ASSERT_EQ(by_key.Run(std::string("wait 10\nkey PageDown\n") + kPark + "shot team.png\n"), 0);
  ASSERT_EQ(by_click.Run(std::string("wait 10\nclick 300 117\nwait 100\n") + kPark + "shot team.png\n"), 0);
  EXPECT_EQ(by_key.ShotColours("team.png"), by_click.ShotColours("team.png"));
}

TEST(MainScreenKeys, CtrlSSavesAndCtrlOLoads) {
  test::EditorSession session;
  ASSERT_EQ(session.Run("wait 10\nclick 50 68\nkey Esc\ntype Lotus\nkey Enter\nwait 200\n"
                        "key Ctrl+S\nwait 200\ntype mine\nkey Enter\nwait 300\n"),
            0);
  ASSERT_TRUE(fs::exists(session.DataDir() / "mine.vlm"));
  EXPECT_EQ(WindowTitle(), "mine - Velmarind") << "saved: no star";

  // The field takes keys at once: a typed name and Enter load it.
  ASSERT_EQ(session.Run("wait 10\nkey Ctrl+O\nwait 200\ntype mine\nkey Enter\nwait 300\n"), 0);
  EXPECT_EQ(FieldToText(TheSeason.Teams[1].TeamName), "Lotus");
  EXPECT_EQ(WindowTitle(), "mine - Velmarind");
}

struct EscCase {
  const char* name;
  const char* open;    // opens the view or dialog and changes what it can
  const char* cancel;  // its Cancel (the options dialog's OK, the photo view's right button)
  // Whether the season counts as unsaved after closing. Only the options dialog keeps what was
  // clicked in it, by either way out.
  bool season_changed;
};

// Esc closes each as its Cancel does (the options dialog as its OK does).
TEST(MainScreenKeys, EscClosesThePhotoViewAndEveryDialog) {
  const EscCase cases[] = {
      {"photo view", "click 130 192\nwait 300", "click 130 192 right", false},
      {"season file dialog", "click 262 70\nwait 200\nclick 12 8\nwait 100", "click 282 52", false},
      {"options dialog", "click 281 85\nwait 200\nclick 199 12\nwait 200", "click 282 52", true},
      {"colour editor", "click 54 47 right\nwait 200\nclick 195 68\nwait 200", "click 160 135", false},
      {"team exchange", "click 100 100 right\nwait 200\nmove 150 60\nwait 100", "click 226 160", false},
      {"driver exchange", "click 63 170 right\nwait 200\nmove 150 84\nwait 100", "click 226 160", false},
  };
  for (const EscCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint32_t> closed[2];
    // Each way of closing gets a session of its own, so the second can't inherit anything from the
    // first.
    for (const bool by_esc : {true, false}) {
      test::EditorSession session;
      ASSERT_EQ(session.Run(std::string("wait 10\n") + kPark + "shot before.png\n" + c.open + "\n" + kPark +
                            "shot open.png\n" + (by_esc ? "key Esc" : c.cancel) + "\nwait 300\n" + kPark +
                            "shot closed.png\nwait 100\n"),
                0);
      // Guards the comparisons below, which would say nothing if the first picture were missing.
      ASSERT_FALSE(session.ShotColours("before.png").empty());
      EXPECT_NE(session.ShotColours("open.png"), session.ShotColours("before.png")) << "it opened";
      EXPECT_NE(session.ShotColours("closed.png"), session.ShotColours("open.png")) << "it closed";
      EXPECT_EQ(SeasonUnsaved(), c.season_changed);
      // Esc must close only the view or dialog; had it also ended the editor, the script would
      // have been cut short.
      EXPECT_TRUE(session.ScriptDone());
      closed[by_esc ? 0 : 1] = session.ShotColours("closed.png");
    }
    EXPECT_EQ(closed[0], closed[1]) << "Esc leaves the screen as its Cancel does";
  }
}

struct QuitCase {
  const char* how;
  const char* answer;  // after the question, if one comes
  bool unsaved;
  bool quits;
};

// Renames team 1, the smallest change that makes the season unsaved. Esc clears the old name
// before typing.
constexpr const char* kChange = "click 50 68\nkey Esc\ntype Lotus\nkey Enter\nwait 200\n";

TEST(Quit, AsksFirstOnlyWithUnsavedChanges) {
  const QuitCase cases[] = {
      {"click 280 100", "", false, true},
      {"key Ctrl+Q", "", false, true},
      {"close", "", false, true},
      {"click 280 100", "click 282 37", true, true},  // OK
      {"click 280 100", "key Enter", true, true},
      {"click 280 100", "click 282 52", true, false},  // Cancel
      {"click 280 100", "key Esc", true, false},
      {"key Ctrl+Q", "click 282 37", true, true},
      {"key Ctrl+Q", "key Esc", true, false},
      {"close", "key Enter", true, true},
      {"close", "click 282 52", true, false},
  };
  for (const QuitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.how << ", " << c.answer << (c.unsaved ? ", unsaved" : ""));
    test::EditorSession session;
    // "before" is taken after the change, so "back as it was" includes the new name. The last
    // click is the test of life: an editor that goes on pages from team 1 to 2, while one that has
    // quit never reaches it.
    const std::string script = std::string("wait 10\n") + (c.unsaved ? kChange : "") + kPark + "shot before.png\n" +
                               c.how + "\nwait 300\nshot asked.png\n" + c.answer + "\nwait 300\n" + kPark +
                               "shot after.png\nclick 300 117\nwait 300\n";
    ASSERT_EQ(session.Run(script), 0);
    EXPECT_EQ(session.ScriptDone(), !c.quits) << (c.quits ? "quit" : "went on");
    const auto asked = session.ShotColours("asked.png");
    // Without a change the editor quits at once and the "asked" shot may never be taken, so it is
    // looked at only here.
    if (c.unsaved) {
      ASSERT_FALSE(asked.empty());
      EXPECT_NE(asked, session.ShotColours("before.png")) << "the question shows";
    }
    if (!c.quits) {
      EXPECT_EQ(session.ShotColours("after.png"), session.ShotColours("before.png")) << "back as it was";
      EXPECT_EQ(TheSeason.CurrentTeam, 2) << "the editor goes on (the last click paged)";
    }
  }
}

TEST(Quit, NoConfirmQuitsAtOnceAndAScriptsEndNeverAsks) {
  for (const char* how : {"click 280 100", "key Ctrl+Q", "close"}) {
    SCOPED_TRACE(how);
    test::EditorSession session;
    ASSERT_EQ(session.Run(std::string("wait 10\n") + kChange + how + "\nwait 300\nclick 300 117\nwait 300\n",
                          {"--no-confirm"}),
              0);
    EXPECT_FALSE(session.ScriptDone());
    // The click on ">>" after the quit was never played, so the team is still 1.
    EXPECT_EQ(TheSeason.CurrentTeam, 1);
  }
  test::EditorSession session;
  ASSERT_EQ(session.Run(std::string("wait 10\n") + kChange), 0);
  EXPECT_TRUE(session.ScriptDone());
  EXPECT_TRUE(SeasonUnsaved()) << "ended with the change unsaved, without a question";
}

// editor.confirm_quit = false in the settings file turns the question off, as
// --no-confirm does.
TEST(Quit, TheSettingsFileCanTurnTheQuestionOff) {
  VELMARIN_UNIX_ONLY("the settings file in XDG_CONFIG_HOME; Windows keeps it in %APPDATA%");
  // The run with true shows that the result follows the value in the file and not merely the file
  // being there.
  for (const bool confirm : {false, true}) {
    SCOPED_TRACE(confirm);
    test::EditorSession session;
    const std::string toml = std::string("[editor]\nconfirm_quit = ") + (confirm ? "true" : "false") + "\n";
    fs::create_directories(session.Dir() / "config/velmarind");
    test::WriteBytes(session.Dir() / "config/velmarind/velmarind.toml", {toml.begin(), toml.end()});
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The value is copied before the variable is changed, since the pointer from getenv may no
    // longer hold the old text afterwards. Later `old` is only compared with null.
    const std::string kept = old != nullptr ? old : "";
    test::SetEnvironment("XDG_CONFIG_HOME", (session.Dir() / "config").string().c_str());
    RunOptions options;
    options.settings_file = true;
    const int code = session.Run(
        std::string("wait 10\n") + kChange + "click 280 100\nwait 300\nclick 300 117\nwait 300\n", {}, options);
    // The variable is put back before the exit code is asserted, because a failing ASSERT leaves
    // the test at once and would pass the changed value on to later tests.
    test::SetEnvironment("XDG_CONFIG_HOME", old != nullptr ? kept.c_str() : nullptr);
    ASSERT_EQ(code, 0);
    // With the question on, the click on ">>" doesn't answer it, so the script runs to its end
    // with the editor still there. With it off, the editor has gone before that click.
    EXPECT_EQ(session.ScriptDone(), confirm) << (confirm ? "asked" : "quit at once");
  }
}

TEST(Title, NamesTheSeasonAndMarksItUnsaved) {
  test::EditorSession session;
  ASSERT_EQ(session.Run("wait 10\n"), 0);
  EXPECT_EQ(WindowTitle(), "1994 (built-in) - Velmarind");
  ASSERT_EQ(session.Run(std::string("wait 10\n") + kChange), 0);
  EXPECT_EQ(WindowTitle(), "*1994 (built-in) - Velmarind");
  // Saved as "b", changed, and that change undone: saved again.
  ASSERT_EQ(session.Run(std::string("wait 10\nclick 262 70\nwait 200\nclick 282 22\ntype b\nkey Enter\n"
                                    "wait 300\n") +
                        kChange + "key Ctrl+Z\nwait 200\n"),
            0);
  EXPECT_EQ(WindowTitle(), "b - Velmarind");
  // The season file "b" saved by the run above is still in the session's folder and is opened by
  // name here.
  ASSERT_EQ(session.Run(std::string("wait 10\n") + kChange, {"b"}), 0);
  EXPECT_EQ(WindowTitle(), "*b - Velmarind");
  ASSERT_EQ(session.Run("wait 10\n", {"--no-confirm", "b"}), 0);
  EXPECT_EQ(WindowTitle(), "b - Velmarind");
}

}  // namespace
}  // namespace vlm

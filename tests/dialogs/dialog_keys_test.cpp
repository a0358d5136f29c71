// The dialogs and panels by keys alone: the options dialog's and the colour
// editor's controls by Tab and Enter (Shift+Enter for steps of 10), the
// questions' buttons by Tab or their first letters, a report closing on any key
// and leaving a main-screen command to the main screen, and the photo view
// closing on any key.
#include <gtest/gtest.h>

#include <string>

#include "editor/session.h"
#include "season/season.h"
#include "support/editor_session.h"

namespace vlm {
namespace {

std::string Keys(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += "key " + key + "\n";
  return keys;
}

// Tab 9 times from the main screen's start focuses Options.
const std::string kOpenOptions = Keys("Tab", 9) + "key Enter\nwait 200\n";

struct OptionsCase {
  const char* what;
  std::string keys;  // in the dialog; its cursor starts on the horsepower's "<"
  int horsepower, grip;
  bool first_aid;
};

TEST(DialogKeys, OptionsByTabAndEnter) {
  const OptionsCase cases[] = {
      {"Enter steps down by one", "key Tab\nkey Enter\n", 715, 1, false},
      {"Shift+Enter steps up by ten", Keys("Tab", 3) + "key Shift+Enter\n", 726, 1, false},
      {"Enter on a value resets it", Keys("Tab", 3) + "key Enter\nkey Shift+Tab\nkey Enter\n", 716, 1, false},
      {"Space steps the grip up", Keys("Tab", 6) + "type  \n", 716, 2, false},
      {"Enter switches an aid", Keys("Tab", 7) + "key Enter\n", 716, 1, true},
      {"Shift+Tab from the start goes round to OK", "key Tab\nkey Shift+Tab\nkey Enter\nkey Tab\nkey Enter\n", 716, 1,
       false},
  };
  for (const OptionsCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditorSession session;
    // Esc closes the dialog as OK does; a key after it shows it has closed.
    ASSERT_EQ(session.Run("wait 10\n" + kOpenOptions + c.keys + "key Esc\nwait 200\n"), 0);
    EXPECT_EQ(TheSeason.PlayersHorsepower, c.horsepower);
    EXPECT_EQ(TheSeason.ComputerCarsGrip, c.grip);
    EXPECT_EQ(TheSeason.DrivingAids[1] != 0, c.first_aid) << "the built-in season has its first aid off";
  }
}

// Enter on OK closes the dialog: the next keys are the main screen's again.
TEST(DialogKeys, EnterOnOptionsOkCloses) {
  test::EditorSession session;
  ASSERT_EQ(session.Run("wait 10\n" + kOpenOptions + Keys("Tab", 13) + "key Enter\nwait 200\nkey PageDown\nwait 200\n"),
            0);
  EXPECT_EQ(TheSeason.CurrentTeam, 2);
}

TEST(DialogKeys, ColourEditorByKeys) {
  // The palette's custom colour 196 (row 6, column 4), then Shift+Enter opens its editor.
  const std::string open = "key Tab\n" + Keys("Down", 6) + Keys("Right", 4) + "key Shift+Enter\nwait 200\n";
  struct ColourCase {
    const char* what;
    std::string keys;
    bool changed;
  };
  const ColourCase cases[] = {
      {"Enter on OK keeps a stepped red", "key Tab\nkey Tab\nkey Shift+Enter\n" + Keys("Tab", 7) + "key Enter\n", true},
      {"Enter on Cancel puts it back", "key Tab\nkey Tab\nkey Shift+Enter\n" + Keys("Tab", 6) + "key Enter\n", false},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditorSession session;
    ASSERT_EQ(session.Run("wait 10\n" + open + c.keys + "wait 200\n"), 0);
    const Rgb now = TheSeason.WorkPaletteEntry(196);
    const Rgb loaded = TheSeason.LoadedCustomColours[2];
    EXPECT_EQ(now.red != loaded.red, c.changed);
    EXPECT_EQ(now.green, loaded.green);
  }
}

// With unsaved changes Quit asks; the buttons' first letters and Tab answer it.
TEST(DialogKeys, QuestionByLettersAndTab) {
  const std::string change = "key Tab\nkey Tab\ntype Lotus\nkey Enter\nwait 200\n";
  struct AnswerCase {
    const char* answer;
    bool quits;
  };
  const AnswerCase cases[] = {
      {"type c", false},
      {"type o", true},
      {"key Tab\nkey Tab\nkey Enter", true},               // Save, then OK focused
      {"key Tab\ntype  ", false},                          // Space on Save opens the Save dialog
      {"key Shift+Tab\nkey Shift+Tab\nkey Enter", false},  // Save, then Cancel before it
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.answer);
    test::EditorSession session;
    ASSERT_EQ(
        session.Run("wait 10\n" + change + "key Ctrl+Q\nwait 200\n" + c.answer + "\nwait 200\nkey Tab\nwait 200\n"), 0);
    EXPECT_EQ(session.ScriptDone(), !c.quits);
  }
}

// A report closes on any key; Ctrl+Q on it then quits.
TEST(DialogKeys, ReportClosesOnAnyKeyAndPassesCommandsOn) {
  // Saving as the built-in season's name is refused with an error on the panel.
  const std::string refused = "key Ctrl+S\nwait 200\nkey Esc\ntype :1994\nkey Enter\nwait 200\n";
  test::EditorSession closed;
  ASSERT_EQ(closed.Run("wait 10\n" + refused + "type x\nwait 200\nkey PageDown\nwait 200\n"), 0);
  EXPECT_EQ(TheSeason.CurrentTeam, 2) << "x closed the report, PageDown paged";
  test::EditorSession quit;
  ASSERT_EQ(quit.Run("wait 10\n" + refused + "key Ctrl+Q\nwait 300\nkey PageDown\nwait 200\n"), 0);
  EXPECT_FALSE(quit.ScriptDone()) << "Ctrl+Q closed the report and quit";
}

// The photo view closes on any key, as on the right button.
TEST(DialogKeys, PhotoViewClosesOnAnyKey) {
  test::EditorSession session;
  ASSERT_EQ(session.Run("wait 10\nmove 160 100\nwait 200\nshot before.png\n" + Keys("Tab", 18) +
                        "key Enter\nwait 200\nshot photo.png\ntype x\nwait 200\nkey Tab\nkey Shift+Tab\nwait 200\n"
                        "click 160 150\nwait 200\nmove 160 100\nwait 200\nshot after.png\n"),
            0);
  EXPECT_NE(session.ShotColours("photo.png"), session.ShotColours("before.png"));
  EXPECT_EQ(session.ShotColours("after.png"), session.ShotColours("before.png"));
}

}  // namespace
}  // namespace vlm

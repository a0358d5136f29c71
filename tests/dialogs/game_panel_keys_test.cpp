// The Game panel from the main screen: Ctrl+G and F3 open it, a remembered
// game that is gone is told on the panel (never an error at start), and a
// Write through the whole editor gives /m's bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "editor/game_panel.h"
#include "platform/os/os_paths.h"
#include "support/editor_session.h"
#include "support/game_fixture.h"

namespace vlm::test {
namespace {

TEST(GamePanelKeys, CtrlGAndF3OpenThePanelOnTheRememberedGame) {
  EditorSession session;
  RememberedGame() = {(session.Dir() / "gone/GAME.EXE").string(), ""};
  const int code =
      session.Run("wait 100\nshot main.png\nkey Ctrl+G\nshot ctrl_g.png\nkey Esc\nkey F3\nshot f3.png\nkey Esc\n");
  EXPECT_EQ(code, 0);
  const auto main = session.ShotColours("main.png");
  const auto ctrl_g = session.ShotColours("ctrl_g.png");
  ASSERT_EQ(main.size(), 320u * 200u);
  EXPECT_NE(ctrl_g, main);
  const auto f3 = session.ShotColours("f3.png");
  ASSERT_EQ(f3.size(), ctrl_g.size());
  EXPECT_TRUE(std::equal(ctrl_g.begin(), ctrl_g.begin() + 61 * 320, f3.begin())) << "F3 opens the same panel";
  // Below the dialog area the main screen stays as it was
  // (rows of the pointer, which the panel moves, left out).
  EXPECT_TRUE(std::equal(main.begin() + 130 * 320, main.end(), ctrl_g.begin() + 130 * 320));
  // The gone game, in the Error colour on the panel's line.
  int red = 0;
  for (int y = 19; y < 27; ++y) {
    for (int x = 5; x < 60; ++x) red += ctrl_g[static_cast<std::size_t>(y * 320 + x)] == ColourOf(2);
  }
  EXPECT_GT(red, 20);
  EXPECT_EQ(RememberedGame().exe, (session.Dir() / "gone/GAME.EXE").string());
}

TEST(GamePanelKeys, AWriteThroughTheEditorGivesTheBytesOfSlashM) {
  EditorSession session;
  RememberedGame() = {};
  WriteBytes(session.Dir() / "game.exe", MakeSyntheticGame({1}));
  WriteBytes(session.Dir() / "names.dat", PatternBytes(1484, 9));
  const ScopedVariable xdg(UserDataVariable, (session.Dir() / "xdg").string());
  // Ctrl+G with nothing remembered: the path field takes keys at once (the
  // keys of `type` come faster than any hand, so the click waits for them).
  const std::string script = "wait 100\nkey Ctrl+G\ntype " + session.Dir().string() +
                             "\nwait 200\nkey Enter\nclick 282 8\nkey Enter\nkey Enter\n";
  ASSERT_EQ(session.Run(script), 0);

  GameWorkplace m;  // the built-in season saved and written by /m
  Season built_in;
  LoadBuiltInSeason(built_in);
  WriteBytes(m / "data/s.vlm", SeasonFileBytes(built_in));
  ASSERT_EQ(m.Run({"/m", "s", "game", "names.dat"}).exit_code, 0);
  EXPECT_EQ(ReadBytes(session.Dir() / "game.exe"), ReadBytes(m / "game.exe"));
  EXPECT_EQ(ReadBytes(session.Dir() / "names.dat"), ReadBytes(m / "names.dat"));
  EXPECT_EQ(RememberedGame().exe, (session.Dir() / "game.exe").string());
}

// A click straight after typing (a fast typist's, or a script's without a
// wait) comes after the letters: the whole path is taken, then the click.
TEST(GamePanelKeys, AClickStraightAfterTypingKeepsEveryLetter) {
  EditorSession session;
  RememberedGame() = {};
  const std::filesystem::path game = session.Dir() / "a long folder for the game" / "fresh";
  std::filesystem::create_directories(game);
  WriteBytes(game / "game.exe", MakeSyntheticGame({1}));
  WriteBytes(game / "names.dat", PatternBytes(1484, 9));
  const ScopedVariable xdg(UserDataVariable, (session.Dir() / "xdg").string());
  // Ctrl+G with nothing remembered: the path field takes the keys at once;
  // the click on Write follows the last letter without a wait.
  ASSERT_EQ(
      session.Run("wait 100\nkey Ctrl+G\ntype " + game.string() + "\nclick 282 8\nwait 300\nkey Enter\nkey Enter\n"),
      0);
  EXPECT_EQ(RememberedGame().exe, (game / "game.exe").string());
  EXPECT_NE(ReadBytes(game / "game.exe"), MakeSyntheticGame({1})) << "written";
}

// A path typed with letters beyond ASCII (a German sharp s, a dash, Cyrillic)
// is kept exactly as typed: the game in that folder is found and written, and
// the field draws the letters it lacks as their closest ASCII over a dotted line.
TEST(GamePanelKeys, APathTypedWithLettersBeyondAsciiIsKeptAsTyped) {
  EditorSession session;
  RememberedGame() = {};
  const std::string folder =
      "Gro\xC3\x9F"
      "er Preis \xE2\x80\x93 \xD0\x93\xD0\xBE\xD0\xBD\xD0\xBA\xD0\xB8";
  const std::filesystem::path game = session.Dir() / FsPath(folder);
  std::filesystem::create_directories(game);
  WriteBytes(game / "GAME.EXE", MakeSyntheticGame({1}));
  WriteBytes(game / "names.dat", PatternBytes(1484, 9));
  const ScopedVariable xdg(UserDataVariable, (session.Dir() / "xdg").string());
  const std::string typed = session.Dir().string() + "/" + folder;
  ASSERT_EQ(session.Run("wait 100\nkey Ctrl+G\ntype " + typed + "\nwait 200\nshot typed.png\nkey Enter\nwait 100\n" +
                        "shot found.png\nclick 282 8\nkey Enter\nkey Enter\n"),
            0);
  EXPECT_EQ(RememberedGame().exe, typed + platform::os::PathSeparator + "GAME.EXE");
  EXPECT_NE(ReadBytes(game / "GAME.EXE"), MakeSyntheticGame({1})) << "written";
  // The field's text ends in "Gonki" over dots: the row under the letters
  // holds pixels of the text colour, every other one.
  const auto shot = session.ShotColours("found.png");
  ASSERT_EQ(shot.size(), 320u * 200u);
  int dots = 0;
  for (int x = 53; x < 240; ++x) dots += shot[static_cast<std::size_t>(13 * 320 + x)] == ColourOf(0);
  EXPECT_GT(dots, 5) << "the dotted line under the letters the font lacks";
}

}  // namespace
}  // namespace vlm::test

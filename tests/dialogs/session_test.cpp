// A whole editing session through the replay runner, then /m: the game's
// bytes change exactly where the session's edit belongs.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "support/test_support.h"
#include "tables/game_layouts.h"

namespace vlm::test {
namespace {

// Save as "plain", raise the players' horsepower by ten in Options, save as
// "edited", quit.
constexpr const char* kSession = R"(wait 100
# save unchanged
click 262 70
click 282 22
type plain
key Enter
click 282 37
# options: players' horsepower up by ten, then OK
click 281 85
click 199 12 right
wait 200
click 282 52
# save edited
click 262 70
click 282 22
type edited
key Enter
click 282 37
# quit
click 281 100
)";

TEST(Session, EditSaveAndWriteIntoTheGame) {
  GameWorkplace w(MakeDistinctSeason(4, 1000));
  const std::string script = (w / "session.txt").string();
  std::ofstream(script) << kSession;
  const RunResult edit = RunProgram(VELMARIN_REPLAY_BINARY, {"--argv0", w.Argv0(), script, "s"}, w.dir.path());
  ASSERT_EQ(edit.exit_code, 0) << edit.err;
  ASSERT_EQ(ReadBytes(w / "data/plain.vlm").size(), 2920u);
  ASSERT_EQ(ReadBytes(w / "data/edited.vlm").size(), 2920u);

  const auto game = ReadBytes(w / "game.exe");
  const auto names = ReadBytes(w / "names.dat");
  ASSERT_EQ(w.Run({"/m", "plain", "game", "names.dat"}).exit_code, 0);
  const auto plain_game = ReadBytes(w / "game.exe");
  const auto plain_names = ReadBytes(w / "names.dat");
  WriteBytes(w / "game.exe", game);
  WriteBytes(w / "names.dat", names);
  ASSERT_EQ(w.Run({"/m", "edited", "game", "names.dat"}).exit_code, 0);
  const auto edited_game = ReadBytes(w / "game.exe");

  EXPECT_EQ(ReadBytes(w / "names.dat"), plain_names);
  ASSERT_EQ(edited_game.size(), plain_game.size());
  const auto at = static_cast<std::size_t>(GameLayouts[1].playersHorsepowerOffset);
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < edited_game.size(); ++i) {
    if (edited_game[i] != plain_game[i]) changed.push_back(i);
  }
  for (const std::size_t i : changed) EXPECT_TRUE(i == at || i == at + 1) << "byte " << i << " changed";
  // The game keeps the players' horsepower as the word 22 x value + 632.
  EXPECT_EQ(edited_game[at] | edited_game[at + 1] << 8, 22 * 1010 + 632);
  EXPECT_EQ(plain_game[at] | plain_game[at + 1] << 8, 22 * 1000 + 632);
  EXPECT_EQ(changed.size(), 2u);
}

}  // namespace
}  // namespace vlm::test

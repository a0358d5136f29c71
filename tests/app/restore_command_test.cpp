// velmarin --restore GAME NAMES: the originals the editor kept put back, and
// a clear error where none are kept.
#include <gtest/gtest.h>

#include "season/originals.h"
#include "support/game_fixture.h"

namespace vlm::test {
namespace {

TEST(RestoreCommand, PutsTheKeptOriginalsBack) {
  GameWorkplace w;
  // Set before anything is kept or run, so that the copies land inside the workplace and the
  // command looks for them there.
  const ScopedVariable xdg(UserDataVariable, (w / "xdg").string());
  const auto game = ReadBytes(w / "game.exe"), names = ReadBytes(w / "names.dat");
  const KeptOriginals kept = KeepOriginals((w / "game.exe").string(), (w / "names.dat").string());
  ASSERT_TRUE(kept.game && kept.names);
  ASSERT_EQ(w.Run({"/m", "s", "game", "names.dat"}).exit_code, 0);
  // Unless /m really changed the game, the comparisons after the restore would prove nothing.
  ASSERT_NE(ReadBytes(w / "game.exe"), game);

  const RunResult r = w.Run({"--restore", "game", "names.dat"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "game.exe restored.\nnames.dat restored.\n");
  EXPECT_EQ(ReadBytes(w / "game.exe"), game);
  EXPECT_EQ(ReadBytes(w / "names.dat"), names);
  // The exact listing also rules out temporary files left beside the restored ones; xdg is the
  // folder for kept copies set above.
  EXPECT_EQ(w.Entries(), (std::vector<std::string>{"data", "game.exe", "names.dat", "xdg"}));
  EXPECT_EQ(ReadBytes(kept.folder + "game.exe"), game) << "the kept copy stays";
}

TEST(RestoreCommand, SaysSoWhereNothingIsKept) {
  GameWorkplace w;
  // A folder of its own, with no KeepOriginals call before the command, makes the outcome
  // independent of copies kept elsewhere on the machine.
  const ScopedVariable xdg(UserDataVariable, (w / "xdg").string());
  const auto game = ReadBytes(w / "game.exe");
  const RunResult none = w.Run({"--restore", "game", "names.dat"});
  EXPECT_EQ(none.exit_code, 1);
  EXPECT_NE(none.err.find("Error: no original of game.exe is kept in "), std::string::npos) << none.err;
  // A game that can't be found gets its own message, distinct from one that has no kept original.
  const RunResult missing = w.Run({"--restore", "nothing", "names.dat"});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.err, "Error: nothing not found.\n");
  const RunResult usage = w.Run({"--restore", "game"});
  EXPECT_EQ(usage.exit_code, 1);
  EXPECT_NE(usage.err.find("--restore GAME NAMES"), std::string::npos);
  // None of the failed commands may have touched the game.
  EXPECT_EQ(ReadBytes(w / "game.exe"), game);
  EXPECT_NE(w.Run({"--help"}).out.find("velmarin --restore GAME NAMES"), std::string::npos);
}

}  // namespace
}  // namespace vlm::test

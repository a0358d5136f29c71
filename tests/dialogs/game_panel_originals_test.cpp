// The Game panel's Write and Restore with the game's state: a damaged kept
// original named and written over only after "Write anyway?", refused by
// Restore; an interrupted write undone when the panel opens on the game; a
// second writer holding the game.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogs/game_panel_fixture.h"
#include "platform/dos/file_lock.h"
#include "platform/pc/key_table.h"
#include "season/originals.h"
#include "season/sha256.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

class GamePanelOriginals : public GamePanelTest {
 protected:
  std::string State() const { return OriginalsFolderOf(Game().string()); }
  std::string KeptNames() const { return KeptNamesPath(State(), fs::canonical(Names()).string()); }
  // The panel's first write, which keeps the originals.
  void WriteOnce() {
    FreshFiles();
    StepsOfWrite();
    ASSERT_TRUE(RunPanel());
    SetUp();
  }
};

TEST_F(GamePanelOriginals, ADamagedOriginalIsWrittenOverOnlyAfterWriteAnyway) {
  WriteOnce();
  const auto written = ReadBytes(Game());
  const std::string kept = State() + "game.exe";
  WriteBytes(kept, std::vector<std::uint8_t>(1000, 7));

  // Write, its question, the damage said, then Esc on "Write anyway?": nothing is written.
  host.Click(282, 8).Key(13).Key(13).Key(27);
  EXPECT_FALSE(RunPanel());
  EXPECT_EQ(ReadBytes(Game()), written);

  // Restore refuses, whatever is pressed.
  SetUp();
  StepsOfRestore();
  EXPECT_FALSE(RunPanel());
  EXPECT_EQ(ReadBytes(Game()), written);

  SetUp();
  TheSeason.Teams[2].Horsepower = 901;  // another season to write
  host.Click(282, 8).Key(13).Key(13).Key(13).Key(13);
  EXPECT_TRUE(RunPanel());
  EXPECT_NE(ReadBytes(Game()), written);
  EXPECT_EQ(ReadBytes(kept), std::vector<std::uint8_t>(1000, 7)) << "the damaged copy is left as it is";
}

// A write that ended between the two renames (the game new, the names file
// old), its journal as that write left it: the panel opening on the game
// puts both back.
TEST_F(GamePanelOriginals, OpeningOnAGameUndoesAnInterruptedWrite) {
  WriteOnce();
  const auto old_game = ReadBytes(Game()), old_names = ReadBytes(Names());
  TheSeason.Teams[3].Horsepower = 777;
  StepsOfWrite();
  ASSERT_TRUE(RunPanel());
  const auto new_game = ReadBytes(Game());
  ASSERT_NE(new_game, old_game);
  WriteBytes(Names(), old_names);
  const std::string state = State();
  WriteBytes(state + "journal-game.old", old_game);
  WriteBytes(state + "journal-names.old", old_names);
  const std::string journal = "game " + fs::canonical(Game()).string() + "\ngame-old " + Sha256Hex(old_game) +
                              "\ngame-new " + Sha256Hex(new_game) + "\ngame-kept " + state +
                              "journal-game.old\nnames " + fs::canonical(Names()).string() + "\nnames-old " +
                              Sha256Hex(old_names) + "\nnames-new " + Sha256Hex(PatternBytes(1484, 3)) +
                              "\nnames-kept " + state + "journal-names.old\n";
  WriteBytes(state + "journal.txt", std::vector<std::uint8_t>(journal.begin(), journal.end()));

  SetUp();
  host.Key(13).Key(27);  // the note, then the panel closed
  RunPanel();
  EXPECT_EQ(ReadBytes(Game()), old_game);
  EXPECT_EQ(ReadBytes(Names()), old_names);
  for (const char* gone : {"journal.txt", "journal-game.old", "journal-names.old"}) {
    EXPECT_FALSE(fs::exists(state + gone)) << gone;
  }
}

TEST_F(GamePanelOriginals, ASecondWriterIsRefusedAfterItsWait) {
  WriteOnce();
  const auto written = ReadBytes(Game());
  auto held = platform::FileLock::Take(State() + "lock", 0);
  ASSERT_TRUE(held.has_value());
  StepsOfWrite();
  EXPECT_FALSE(RunPanel()) << "the panel stays open after the refusal";
  EXPECT_EQ(ReadBytes(Game()), written);
  held.reset();
  SetUp();
  TheSeason.Teams[2].Horsepower = 902;
  StepsOfWrite();
  EXPECT_TRUE(RunPanel());
  EXPECT_NE(ReadBytes(Game()), written);
}

// Restore with a history: the write to put back is picked, the originals
// first, then the writes newest first.
TEST_F(GamePanelOriginals, RestorePicksAWriteOfTheHistory) {
  WriteOnce();
  const auto first = std::pair{ReadBytes(Game()), ReadBytes(Names())};
  TheSeason.Teams[4].Horsepower = 888;
  StepsOfWrite();
  ASSERT_TRUE(RunPanel());
  const auto second = std::pair{ReadBytes(Game()), ReadBytes(Names())};
  ASSERT_NE(first, second);

  const std::uint8_t right = platform::RowOf(platform::Key::Right).scan;
  SetUp();
  host.Click(282, 37).ExtendedKey(right).ExtendedKey(right).Key(13).Key(13);  // the originals, write 2, write 1
  EXPECT_TRUE(RunPanel());
  EXPECT_EQ(std::pair(ReadBytes(Game()), ReadBytes(Names())), first);

  SetUp();
  host.Click(282, 37).ExtendedKey(right).Key(27);  // Esc: nothing
  EXPECT_FALSE(RunPanel());
  EXPECT_EQ(std::pair(ReadBytes(Game()), ReadBytes(Names())), first);
}

#ifndef _WIN32
// The panel's Write and Restore ended as by a kill before each call of the
// file layer (in a child process), then the panel opened again on the game:
// the pair is both old or both new once it has opened, and the kept
// originals are whole.
TEST_F(GamePanelOriginals, AKillBeforeAnyCallIsUndoneWhenThePanelOpens) {
  WriteOnce();
  const auto original = std::pair{ReadBytes(State() + "game.exe"), ReadBytes(KeptNames())};
  const auto first = std::pair{ReadBytes(Game()), ReadBytes(Names())};
  struct Action {
    const char* name;
    void (GamePanelTest::*steps)();
  };
  for (const Action& action :
       {Action{"Write", &GamePanelTest::StepsOfWrite}, Action{"Restore", &GamePanelTest::StepsOfRestore}}) {
    // The files before the action, and after it when nothing stops it.
    auto start = [&] {
      SetUp();
      WriteBytes(Game(), first.first);
      WriteBytes(Names(), first.second);
      TheSeason.Teams[5].Horsepower = 911;
      (this->*action.steps)();
    };
    start();
    ASSERT_TRUE(RunPanel());
    const auto after = std::pair{ReadBytes(Game()), ReadBytes(Names())};
    ASSERT_NE(after, first);
    int kills = 0;
    for (int nth = 1; nth < 200; ++nth) {
      SCOPED_TRACE(std::string(action.name) + ", killed before call " + std::to_string(nth));
      start();
      const pid_t child = fork();
      if (child == 0) {
        platform::ClearFaults();
        platform::InjectEnd(nth);
        RunPanel();
        ::_exit(0);
      }
      int status = 0;
      ::waitpid(child, &status, 0);
      if (!WIFSIGNALED(status)) break;
      ++kills;
      // The panel opened again (a note, if any, then Esc).
      SetUp();
      host.Key(13).Key(27);
      RunPanel();
      const auto now = std::pair{ReadBytes(Game()), ReadBytes(Names())};
      EXPECT_TRUE(now == first || now == after) << "the game and the names file do not match";
      EXPECT_FALSE(fs::exists(State() + "journal.txt"));
      EXPECT_EQ(ReadBytes(State() + "game.exe"), original.first);
      EXPECT_EQ(ReadBytes(KeptNames()), original.second);
    }
    EXPECT_GT(kills, 10) << action.name;
  }
}
#endif

}  // namespace
}  // namespace vlm::test

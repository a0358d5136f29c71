// The Game panel's Write and Restore with the game's state: a damaged kept
// original named and written over only after "Write anyway?", refused by
// Restore; an interrupted write undone when the panel opens on the game; a
// second writer holding the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/game_panel_fixture.h"
#include "platform/dos/file_lock.h"
#include "platform/pc/key_table.h"
#include "season/originals.h"
#include "season/sha256.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

class GamePanelOriginals : public GamePanelTest {
 protected:
  std::string State() const { return OriginalsFolderOf(Game().string()); }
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

}  // namespace
}  // namespace vlm::test

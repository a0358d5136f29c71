// The Game panel's Find: the last games and the games found below the
// places it is given, one to a page in the names files' place; a pick takes
// the game as its typed path would; Esc stops the search, leaves the list,
// and only then closes the panel.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/game_panel_fixture.h"
#include "platform/pc/keyboard.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

constexpr int FindX = 224, FindY = 21, ListX = 100, ListY = 50;

class GamePanelFindTest : public GamePanelTest {
 protected:
  // Two games below the search folder, the nearer found first.
  void SetUp() override {
    GamePanelTest::SetUp();
    fs::create_directories(w / "search/a/b");
    fs::create_directories(w / "search/c");
    WriteBytes(w / "search/a/b/GAME.EXE", MakeSyntheticGame({2}));
    WriteBytes(w / "search/c/game.exe", MakeSyntheticGame({1}));
    WriteBytes(w / "search/c/names.dat", PatternBytes(NamesBytes, 3));
    const std::string root = (w / "search").string();
    FindGamesIn() = [root] { return std::vector<std::string>{root}; };
  }
  std::string Near() const { return fs::canonical(w / "search/c/game.exe").string(); }
  std::string Deep() const { return fs::canonical(w / "search/a/b/GAME.EXE").string(); }
  void PageDown(int times) {
    for (int i = 0; i < times; ++i) host.ExtendedKey(platform::ScanOf(platform::Key::PageDown));
  }
};

TEST_F(GamePanelFindTest, TheLastGamesComeFirstThenTheGamesFoundAndAPickTakesOne) {
  struct Case {
    int pages;   // PageDown before the pick
    int picked;  // 0 the panel's own game (the last one used), 1 the nearer found, 2 the deeper
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{5, 2}}) {
    SCOPED_TRACE(c.pages);
    SetUp();
    host.Click(FindX, FindY);
    PageDown(c.pages);
    host.Click(ListX, ListY).Key(27);
    EXPECT_TRUE(RunPanel()) << "Esc after the pick closes the panel";
    const std::string picked = c.picked == 0 ? Game().string() : c.picked == 1 ? Near() : Deep();
    EXPECT_EQ(RememberedGame().exe, picked);
    ASSERT_FALSE(RememberedGame().recent.empty());
    EXPECT_EQ(RememberedGame().recent.front(), picked) << "the pick is the latest game";
    if (c.picked != 0) {
      EXPECT_EQ(RememberedGame().recent[1], Game().string());
    }
    TearDown();
  }
}

// Picked as its path typed: the names file chosen by its name
// ("names.dat") is the one beside the picked game, and a Write goes into
// that game and that names file alone.
TEST_F(GamePanelFindTest, APickedGameIsWrittenWithTheNamesFileBesideIt) {
  const auto near_game = ReadBytes(w / "search/c/game.exe");
  const auto near_names = ReadBytes(w / "search/c/names.dat");
  const auto own_game = ReadBytes(Game());
  const auto own_names = ReadBytes(Names());
  host.Click(FindX, FindY);
  PageDown(1);
  host.Click(ListX, ListY);
  StepsOfWrite();
  EXPECT_TRUE(RunPanel());
  EXPECT_EQ(RememberedGame().exe, Near());
  EXPECT_EQ(RememberedGame().names, (fs::path(Near()).parent_path() / "names.dat").string());
  EXPECT_NE(ReadBytes(w / "search/c/game.exe"), near_game);
  EXPECT_NE(ReadBytes(w / "search/c/names.dat"), near_names);
  EXPECT_EQ(ReadBytes(Game()), own_game);
  EXPECT_EQ(ReadBytes(Names()), own_names);
}

TEST_F(GamePanelFindTest, EscLeavesTheListBeforeItClosesThePanel) {
  WriteBytes(w / "a.dat", PatternBytes(NamesBytes, 4));
  // Esc on the list: the names files again, and a click there picks a names file, not a game.
  host.Click(FindX, FindY).Key(27);
  host.Click(ListX, ListY);
  EXPECT_FALSE(RunPanel()) << "the first Esc only leaves the list";
  EXPECT_EQ(RememberedGame().exe, Game().string());
  EXPECT_EQ(RememberedGame().names, (w / "a.dat").string());
  SetUp();
  host.Click(FindX, FindY).Key(27).Key(27);
  EXPECT_TRUE(RunPanel());
}

// Esc while the search runs stops it: only the last games are offered.
TEST_F(GamePanelFindTest, EscStopsTheSearch) {
  for (const bool esc : {false, true}) {
    SCOPED_TRACE(esc);
    SetUp();
    host.Click(FindX, FindY);
    if (esc) host.Key(27);
    PageDown(1);
    host.Click(ListX, ListY);
    EXPECT_FALSE(RunPanel());
    EXPECT_EQ(RememberedGame().exe, esc ? Game().string() : Near());
    TearDown();
  }
}

// By keys alone: Tab reaches Find after the path field, Enter runs it, and
// Tab then Enter on the list picks the game shown.
TEST_F(GamePanelFindTest, FindAndTheListAreReachedByKeys) {
  constexpr std::uint8_t tab = 9;
  host.Key(tab).Key(tab).Key(13);
  PageDown(1);
  host.Key(tab).Key(tab).Key(13);
  EXPECT_FALSE(RunPanel());
  EXPECT_EQ(RememberedGame().exe, Near());
}

}  // namespace
}  // namespace vlm::test

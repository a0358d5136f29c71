// The player's games found without a typed path: the folders that the DOS
// emulators' configuration files mount, in their usual places, and the home,
// each walked to a depth of 4.
#include "season/game_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "support/test_support.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

TEST(MountedFolders, TakesEachMountLineWithHomeAndRelativeFoldersResolved) {
  const struct {
    const char* line;
    std::vector<std::string> folders;
  } cases[] = {
      {"mount c ~/dos", {"/home/ann/dos"}},
      {"mount c ~", {"/home/ann"}},
      {"MOUNT D \"my games\" -t dir", {"/etc/emu/my games"}},
      {"mount e games/f1", {"/etc/emu/games/f1"}},
      {"@mount c: /srv/dos", {"/srv/dos"}},
      {"  mount c C:\\GAMES\r", {"C:\\GAMES"}},
      {"mount c \"C:/GOG Games/F1\" -freesize 1024", {"C:/GOG Games/F1"}},
      {"mount -u c", {}},
      {"mount c", {}},
      {"mount cd /srv/dos", {}},
      {"imgmount d /srv/f1.iso -t iso", {}},
      {"# mount c /srv/dos", {}},
      {"c:", {}},
      {"[autoexec]\nmount c ~/a\nc:\nmount d b\n", {"/home/ann/a", "/etc/emu/b"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MountedFolders(c.line, "/etc/emu/dosbox.conf", "/home/ann"), c.folders) << c.line;
  }
  EXPECT_TRUE(MountedFolders("mount c ~/dos", "/etc/emu/dosbox.conf", "").empty()) << "no home, no ~";
}

class GameSearchTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& below) const { return (dir / below).string(); }
  void Game(const std::string& below, int variant) {
    fs::create_directories((dir / below).parent_path());
    WriteBytes(dir / below, MakeSyntheticGame({variant}));
  }
  void Text(const std::string& below, const std::string& text) {
    fs::create_directories((dir / below).parent_path());
    WriteBytes(dir / below, {text.begin(), text.end()});
  }
  std::vector<std::string> Found(const GameSearch& search) const {
    std::vector<std::string> found;
    for (const FoundGame& game : search.games) found.push_back(fs::relative(game.exe, dir.path()).generic_string());
    std::sort(found.begin(), found.end());
    return found;
  }
  TempDir dir;
};

// A configuration of each emulator in its usual place, each mounting a folder
// of its own (by ~, relatively, absolutely); games in the home and below it.
TEST_F(GameSearchTest, FindsTheGamesOfEveryEmulatorsMountsAndOfTheHome) {
  Text("home/.dosbox/dosbox-0.74-3.conf", "[autoexec]\nmount c ~/../dos074\nc:\n");
  Text("home/.config/dosbox/dosbox-staging.conf", "[autoexec]\nmount c staging\n");
  Text("home/.config/dosbox-x/dosbox-x.conf", "[autoexec]\nmount c \"" + Path("dos x") + "\"\n");
  Text("home/Library/Preferences/DOSBox 0.74-3 Preferences", "[autoexec]\nMOUNT C ~/../mac\n");
  Text("lad/DOSBox-X/dosbox-x.conf", "[autoexec]\nmount c ..\\..\\win -t dir\nmount c ../../win\n");
  Text("home/.config/dosbox/notes.txt", "mount c ~/../never\n");
  Game("dos074/F1/GAME.EXE", 1);
  Game("home/.config/dosbox/staging/games/f1/game.exe", 2);
  Game("dos x/Game.Exe", 3);
  Game("mac/GP/GAME.EXE", 1);
  Game("win/F1/GAME.EXE", 2);
  Game("never/GAME.EXE", 1);
  // In the home: at depth 4 found, at 5 not; a hidden folder and a file that
  // is no game are passed over.
  Game("home/a/b/c/d/GAME.EXE", 3);
  Game("home/a/b/c/d/e/GAME.EXE", 3);
  Game("home/.hidden/GAME.EXE", 1);
  Text("home/other/GAME.EXE", "no game");
  Game("home/ok/f1.exe", 1);

  const GamePlaces places = UsualGamePlaces(Path("home"), Path("lad"));
  EXPECT_EQ(places.configurations.size(), 5u);
  const GameSearch search = SearchGames(places.folders, [] { return false; });
  EXPECT_FALSE(search.cut_short);
  EXPECT_EQ(Found(search), (std::vector<std::string>{"dos x/Game.Exe", "dos074/F1/GAME.EXE",
                                                     "home/.config/dosbox/staging/games/f1/game.exe",
                                                     "home/a/b/c/d/GAME.EXE", "mac/GP/GAME.EXE", "win/F1/GAME.EXE"}));
  for (const FoundGame& game : search.games) EXPECT_TRUE(game.Recognised()) << game.exe;
}

// A folder mounted and also below the home, or reached through a link, is
// walked once and its game listed once.
TEST_F(GameSearchTest, AGameReachedTwiceIsListedOnce) {
  Game("home/dos/F1/GAME.EXE", 1);
  Text("home/.dosbox/dosbox.conf", "mount c ~/dos\nmount d ~/dos/F1\n");
  if (!OnWindows) fs::create_directory_symlink(dir / "home/dos", dir / "home/again");
  const GamePlaces places = UsualGamePlaces(Path("home"), "");
  const GameSearch search = SearchGames(places.folders, [] { return false; });
  EXPECT_EQ(Found(search), std::vector<std::string>{"home/dos/F1/GAME.EXE"});
}

// A mount deep inside an earlier mount's folder is walked to its own full
// depth, though the earlier walk reached it at the end of its own.
TEST_F(GameSearchTest, AMountDeepInsideAnEarlierOneIsWalkedToItsOwnDepth) {
  Game("home/dos/cd/a/b/disc/F1/GAME.EXE", 2);
  Text("home/.dosbox/dosbox.conf", "mount c ~/dos\nmount d ~/dos/cd/a/b\n");
  const GamePlaces places = UsualGamePlaces(Path("home"), "");
  const GameSearch search = SearchGames(places.folders, [] { return false; });
  EXPECT_EQ(Found(search), std::vector<std::string>{"home/dos/cd/a/b/disc/F1/GAME.EXE"});
}

// Stopped (the time is up, Esc): what was found so far, and said to be cut short.
TEST_F(GameSearchTest, AStopEndsTheSearchWithWhatWasFound) {
  Game("home/a/GAME.EXE", 1);
  Game("home/b/GAME.EXE", 1);
  int asked = 0;
  const GameSearch stopped = SearchGames({Path("home")}, [&] { return ++asked > 2; });
  EXPECT_TRUE(stopped.cut_short);
  EXPECT_EQ(stopped.folders, 2);
  EXPECT_EQ(Found(stopped), std::vector<std::string>{"home/a/GAME.EXE"});
  EXPECT_TRUE(SearchGames({Path("home")}, [] { return true; }).games.empty());
  EXPECT_TRUE(SearchGames({Path("missing")}, [] { return false; }).games.empty());
}

}  // namespace
}  // namespace vlm::test

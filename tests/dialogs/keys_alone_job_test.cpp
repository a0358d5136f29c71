// A whole job with keys alone, through replay scripts of `key` and `type`
// steps only: rename team 3, set its horsepower, paint a part of its car and of
// a helmet, step a rating, change an option, Save under a new name, and Write
// into a game from the Game panel. The saved season equals what the same job
// by mouse saves, and the game's files equal what /m writes from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/game_panel.h"
#include "editor/pictures.h"
#include "support/editor_session.h"
#include "support/game_fixture.h"
#include "support/test_support.h"
#include "tables/screen_regions.h"
#include "video/screen.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

std::string Keys(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += "key " + key + "\n";
  return keys;
}

struct Point {
  int x = -1, y = -1;
};

// The first pixel of `region` (in reading order) showing the lowest slot of
// the slot map that can be painted there: the part the focus cursor takes
// first in that picture.
Point FirstPartIn(Region region, int least_paintable, int not_paintable) {
  TakePictures();
  BuildSlotMap();
  const HitRegion& r = RegionOf(region);
  int best = 16;
  Point at;
  for (int y = r.centreY - r.halfHeight; y <= r.centreY + r.halfHeight; ++y) {
    for (int x = r.centreX - r.halfWidth; x <= r.centreX + r.halfWidth; ++x) {
      const int slot = SlotAt(x, y);
      if (slot < least_paintable || slot == not_paintable || slot >= best) continue;
      best = slot;
      at = {x, y};
    }
  }
  ReleasePictures();
  return at;
}

struct JobResult {
  std::vector<std::uint8_t> season, game, names;
};

JobResult RunJob(const std::string& steps) {
  EditorSession session;
  const fs::path game_dir = session.Dir() / "game";
  fs::create_directories(game_dir);
  WriteBytes(game_dir / "game.exe", MakeSyntheticGame({1}));
  WriteBytes(game_dir / "names.dat", PatternBytes(1484, 9));
  const ScopedVariable own_data(UserDataVariable, (session.Dir() / "xdg").string());
  std::string script = steps;
  for (std::size_t at; (at = script.find("GAME")) != std::string::npos;) {
    script.replace(at, 4, (game_dir / "game.exe").string());
  }
  RememberedGame() = {};  // each job finds its game by the path it types
  EXPECT_EQ(session.Run("wait 10\n" + script + "wait 300\n"), 0);
  return {ReadBytes(session.DataDir() / "keyjob.vlm"), ReadBytes(game_dir / "game.exe"),
          ReadBytes(game_dir / "names.dat")};
}

TEST(KeysAlone, AWholeJobSavesAndWritesWhatTheMouseJobDoes) {
  const Point car = FirstPartIn(Region::SideView, 1, 10);
  const Point helmet = FirstPartIn(Region::FirstHelmet, 2, -1);
  ASSERT_GE(car.x, 0);
  ASSERT_GE(helmet.x, 0);

  const std::string by_keys = Keys("PageDown", 2) +                                  // team 3
                              Keys("Tab", 2) + "type Zeta\nkey Enter\nwait 100\n" +  // its name, typed over
                              Keys("Tab", 2) + "type 777\nkey Enter\nwait 100\n" +   // its horsepower
                              Keys("Shift+Tab", 3) + "key Right\n" +                 // colour 1 of the palette
                              Keys("Tab", 4) + "key Enter\n" +                       // the car's first part
                              Keys("Tab", 10) + "key Enter\n" +                      // the first helmet's first part
                              "key Tab\nkey Up\n" +                                  // the first rating raised
                              Keys("Shift+Tab", 7) + "key Enter\nwait 200\n" +       // Options
                              Keys("Tab", 3) + "key Enter\nkey Esc\nwait 200\n" +    // players' horsepower up
                              "key Ctrl+S\nwait 200\ntype keyjob\nkey Enter\nwait 300\n" +  // saved under a new name
                              // The Game panel: Shift+Tab ends the path's entry and goes back round to
                              // Cancel, then over Restore and Read to Write.
                              "key Ctrl+G\nwait 200\ntype GAME\nkey Shift+Tab\n" + Keys("Shift+Tab", 3) +
                              "key Enter\nwait 200\nkey Enter\nwait 300\nkey Enter\nwait 300\n";
  const std::string by_mouse =
      "click 300 117\nwait 300\nclick 300 117\nwait 300\n"
      "click 50 68\nkey Esc\ntype Zeta\nkey Enter\nwait 100\n"
      "click 225 68\nkey Esc\ntype 777\nkey Enter\nwait 100\n"
      "click 14 5\nwait 100\n"
      "click " +
      std::to_string(car.x) + " " + std::to_string(car.y) + "\nwait 100\n" + "click " + std::to_string(helmet.x) + " " +
      std::to_string(helmet.y) + "\nwait 100\n" +
      "click 151 147\nwait 300\n"
      "click 281 85\nwait 200\nclick 199 12\nwait 300\nclick 282 52\nwait 200\n"
      "key Ctrl+S\nwait 200\ntype keyjob\nkey Enter\nwait 300\n"
      "key Ctrl+G\nwait 200\ntype GAME\nkey Enter\nwait 200\nclick 282 8\nwait 200\nkey Enter\nwait 300\n"
      "key Enter\nwait 300\n";
  // The job by keys has key, type and wait steps only.
  for (std::size_t line = 0; line < by_keys.size(); line = by_keys.find('\n', line) + 1) {
    const std::string step = by_keys.substr(line, by_keys.find(' ', line) - line);
    EXPECT_TRUE(step == "key" || step == "type" || step == "wait") << step;
  }
  const JobResult keys = RunJob(by_keys);
  const JobResult mouse = RunJob(by_mouse);
  ASSERT_EQ(keys.season.size(), 2920u) << "the job by keys saved keyjob.vlm";
  EXPECT_EQ(keys.season, mouse.season);

  // What /m writes from the saved season into fresh copies of the same files.
  GameWorkplace m;
  const ScopedVariable own_data(UserDataVariable, (m / "xdg").string());
  WriteBytes(m / "data/s.vlm", keys.season);
  const RunResult run = m.Run({"/m", "s", "game", "names.dat"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(keys.game, ReadBytes(m / "game.exe"));
  EXPECT_EQ(keys.names, ReadBytes(m / "names.dat"));
  EXPECT_NE(keys.game, MakeSyntheticGame({1})) << "the game was written";
  EXPECT_NE(mouse.game, MakeSyntheticGame({1})) << "the mouse job wrote the game";
  EXPECT_EQ(keys.game, mouse.game);
}

}  // namespace
}  // namespace vlm::test

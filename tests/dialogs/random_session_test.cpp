// Random replay scripts that open every dialog and click, drag and type at
// random inside them: the editor never crashes, writes nothing outside its
// data folder, and never leaves a season file that is not 2,920 bytes long.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/game_fixture.h"
#include "support/test_support.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  int Below(int n) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<int>(state_ % static_cast<std::uint32_t>(n));
  }

 private:
  std::uint32_t state_;
};

// The clicks that open the dialogs: Save (with a name typed in its field, as
// the dialog drops keys typed while no field is open), Load, Options, an
// editable swatch, the car, both helmets; and F1 for the probe.
constexpr const char* kOpeners[] = {
    "click 262 70\nclick 282 22\ntype new\nkey Enter",
    "click 301 70",
    "click 281 85",
    "click 62 47 right",
    "click 100 100 right",
    "click 63 170 right",
    "click 225 170 right",
    "key F1",
};

// The buttons that close them, so that a script goes on to the next one.
constexpr const char* kClosers[] = {
    "click 282 52", "click 282 37", "click 162 150", "click 162 135", "click 226 160", "key Esc", "click 300 20 right",
};

std::string RandomScript(std::uint32_t seed) {
  Random r(seed);
  std::ostringstream s;
  s << "wait 100\n";
  for (int round = 0; round < 12; ++round) {
    s << kOpeners[r.Below(8)] << "\nwait 50\n";
    for (int step = r.Below(10); step > 0; --step) {
      const int x = r.Below(320), y = r.Below(200);
      switch (r.Below(7)) {
        case 0:
          s << "click " << x << ' ' << y << "\n";
          break;
        case 1:
          s << "click " << x << ' ' << y << " right\n";
          break;
        case 2:
          s << "move " << x << ' ' << y << "\n";
          break;
        case 3:
          s << (r.Below(2) ? "down left\n" : "up left\n");
          break;
        case 4:
          s << "type "
            << "ab./c:x"[r.Below(7)] << "data" << r.Below(100) << "\n";
          break;
        case 5:
          s << (r.Below(3) ? "key Enter\n" : "key Esc\n");
          break;
        default:
          s << "wait " << r.Below(400) << "\n";
          break;
      }
    }
    s << "up left\nup right\nwait 50\n" << kClosers[r.Below(7)] << "\nwait 250\n";
  }
  s << "click 281 100\n";
  return s.str();
}

TEST(RandomSession, NoCrashNoStrayFileNoShortSeason) {
  int saved_anew = 0;  // runs whose Save dialog wrote a new season file
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    TempDir dir;
    fs::create_directory(dir / "data");
    WriteBytes(dir / "data/s.vlm", SeasonFileBytes(MakeDistinctSeason(4)));
    WriteBytes(dir / "data/t.vlm", SeasonFileBytes(MakeDistinctSeason(9, 450, 100, 0x3F)));
    fs::create_directory(dir / "run");
    const fs::path script = dir / "run/script.txt";
    std::ofstream(script) << RandomScript(seed);

    const RunResult r =
        RunProgram(VELMARIN_REPLAY_BINARY, {"--argv0", (dir / "velmarin").string(), script.string(), "s"}, dir / "run");
    ASSERT_EQ(r.exit_code, 0) << r.err << "\n" << ReadText(script);

    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
      if (!entry.is_regular_file()) continue;
      const fs::path relative = fs::relative(entry.path(), dir.path());
      if (relative == fs::path("run/script.txt")) continue;
      EXPECT_EQ(*relative.begin(), fs::path("data")) << relative << " written outside data/";
      EXPECT_EQ(entry.file_size(), 2920u) << relative;
      if (relative != fs::path("data/s.vlm") && relative != fs::path("data/t.vlm")) ++saved_anew;
    }
  }
  EXPECT_GT(saved_anew, 0) << "no script reached a save";
}

}  // namespace
}  // namespace vlm::test

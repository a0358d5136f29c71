// velmarin itself in a real window under Xvfb, driven by xdotool: a colour
// picked in the grid paints a part of the car where it was clicked, typing
// renames the team in place, and Quit ends the program with exit code 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "platform/adapter.h"
#include "support/test_support.h"
#include "tables/tables.h"
#include "window/x_session.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

// What palette entry `index` of the start-up palette looks like on screen.
std::uint32_t StartupColour(int index) {
  const std::size_t at = static_cast<std::size_t>(3 * index);
  return (std::uint32_t{platform::Dac6To8(StartupPalette[at])} << 16) |
         (std::uint32_t{platform::Dac6To8(StartupPalette[at + 1])} << 8) | platform::Dac6To8(StartupPalette[at + 2]);
}

bool Near(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > 8 || d < -8) return false;
  }
  return true;
}

class MainScreenWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x_.Available()) GTEST_SKIP() << "Xvfb is not available";
    // Started through a link in our folder, so that its data folder is ours.
    const fs::path program = fs::path(WINDOW_PROBE_BINARY).parent_path() / "velmarin";
    ASSERT_TRUE(fs::exists(program));
    fs::create_directory(dir_ / "data");
    fs::create_symlink(program, dir_ / "velmarin");
    ASSERT_TRUE(editor_.Start({(dir_ / "velmarin").string()},
                              {"DISPLAY=" + x_.display(), "SDL_VIDEODRIVER=x11",
                               std::string("LSAN_OPTIONS=suppressions=") + WINDOW_LSAN_SUPPRESSIONS},
                              dir_.path(), dir_ / "out", dir_ / "err"));
    const auto found = x_.Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Velmarind$"});
    ASSERT_TRUE(found.has_value()) << "no window titled Velmarind";
    std::istringstream ids(*found);
    ids >> window_;
    ASSERT_FALSE(window_.empty());
    ASSERT_TRUE(WaitUntil([&] {
      const auto geometry = x_.Xdotool({"getwindowgeometry", "--shell", window_});
      return geometry && geometry->find("WIDTH=960\nHEIGHT=720") != std::string::npos;
    }));
    // The main screen stands once the title box's second is over.
    ASSERT_TRUE(Showing(34, 5, StartupColour(3), 10s)) << "no palette grid";
  }

  // Picture pixel (x, y) in the 960 x 720 window, near the middle of its cell.
  static int WindowX(int x) { return x * 3 + 1; }
  static int WindowY(int y) { return (y * 36 + 18) / 10; }

  void MoveTo(int x, int y) {
    ASSERT_TRUE(x_.Xdotool({"mousemove", "--window", window_, std::to_string(WindowX(x)), std::to_string(WindowY(y))}));
    std::this_thread::sleep_for(100ms);
  }

  // Held for a moment, as a hand would: the editor polls the buttons.
  void Click(int x, int y) {
    MoveTo(x, y);
    ASSERT_TRUE(x_.Xdotool({"mousedown", "1"}));
    std::this_thread::sleep_for(120ms);
    ASSERT_TRUE(x_.Xdotool({"mouseup", "1"}));
    std::this_thread::sleep_for(300ms);
  }

  // Waits until the window shows `colour` at picture pixel (x, y).
  bool Showing(int x, int y, std::uint32_t colour, std::chrono::milliseconds timeout = 5s) {
    return WaitUntil(
        [&] {
          last_ = CaptureWindow(x_, window_, dir_.path());
          return last_ && WindowX(x) < last_->width && WindowY(y) < last_->height &&
                 Near(last_->At(WindowX(x), WindowY(y)), colour);
        },
        timeout);
  }

  XSession x_;
  TempDir dir_;
  Child editor_;
  std::string window_;
  std::optional<Picture> last_;
};

TEST_F(MainScreenWindow, PaintsTypesAndQuits) {
  // Picture pixel (120, 95) is a part of team 1's car; colour 111 is not in it.
  ASSERT_FALSE(Showing(120, 95, StartupColour(111), 200ms));
  Click(155, 25);  // the swatch of colour 111
  Click(120, 95);
  MoveTo(10, 190);  // the pointer off the car
  EXPECT_TRUE(Showing(120, 95, StartupColour(111))) << "the clicked part takes the colour";
  EXPECT_TRUE(Showing(10, 100, StartupColour(12))) << "the car panel around it stays";

  // The team name typed in place over "Williams" at (6, 65): in the glyphs'
  // top row, column 5 is set in "W" but not in "i", column 2 the other way round.
  ASSERT_TRUE(Showing(6 + 5, 65, StartupColour(0))) << "W of Williams";
  ASSERT_TRUE(Showing(6 + 2, 65, StartupColour(43)));
  Click(50, 68);
  ASSERT_TRUE(x_.Xdotool({"key", "--delay", "60", "Escape"}));
  ASSERT_TRUE(x_.Xdotool({"type", "--delay", "60", "i"}));
  ASSERT_TRUE(x_.Xdotool({"key", "--delay", "60", "Return"}));
  EXPECT_TRUE(Showing(6 + 5, 65, StartupColour(43))) << "the old name is gone";
  EXPECT_TRUE(Showing(6 + 2, 65, StartupColour(0))) << "the typed i stands in its place";

  Click(281, 100);  // "Quit"
  const auto code = editor_.Wait(10s);
  ASSERT_TRUE(code.has_value()) << ReadText(dir_ / "err");
  EXPECT_EQ(*code, 0) << ReadText(dir_ / "err");
}

}  // namespace
}  // namespace vlm::test

// The settings file with velmarin in a real window under Xvfb (and openbox):
// the window's size, place and fullscreen state come back on the next start,
// a settings file that does not parse is left as it was, and one that cannot
// be written leaves the editor working.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <thread>

#include "platform/sdl/letterbox.h"
#include "support/test_support.h"
#include "window/editor_in_window.h"
#include "window/x_session.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;
using platform::window::PictureRect;
using platform::window::Rect;

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Geometry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Geometry& g) {
  return out << g.width << "x" << g.height << "+" << g.x << "+" << g.y;
}

class SettingsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x_.Available()) GTEST_SKIP() << "Xvfb is not available";
    const fs::path program = fs::path(WINDOW_PROBE_BINARY).parent_path() / "velmarin";
    fs::create_directory(dir_ / "data");
    fs::create_symlink(program, dir_ / "velmarin");
  }

  fs::path SettingsPath() const { return dir_ / "config/velmarind/velmarind.toml"; }

  // Starts the editor and waits for its main screen.
  void Start(const std::vector<std::string>& options = {}) {
    std::vector<std::string> argv = {(dir_ / "velmarin").string()};
    argv.insert(argv.end(), options.begin(), options.end());
    ASSERT_TRUE(editor_.Start(
        argv,
        {"DISPLAY=" + x_.display(), "SDL_VIDEODRIVER=x11", "XDG_CONFIG_HOME=" + (dir_ / "config").string(),
         std::string("LSAN_OPTIONS=print_suppressions=0:suppressions=") + WINDOW_LSAN_SUPPRESSIONS},
        dir_.path(), dir_ / "out", dir_ / "err"));
    const auto found = x_.Xdotool({"search", "--sync", "--onlyvisible", "--name", "Velmarind$"});
    ASSERT_TRUE(found.has_value()) << "no window titled Velmarind: " << ReadText(dir_ / "err");
    std::istringstream ids(*found);
    ids >> window_;
    ASSERT_FALSE(window_.empty());
    // The main screen stands once colour 3's swatch shows in the palette grid.
    ASSERT_TRUE(WaitUntil([&] { return PictureShows(34, 5, StartupColour(3)); }, 15s)) << ReadText(dir_ / "err");
  }

  Geometry Now() const {
    const auto shell = x_.Xdotool({"getwindowgeometry", "--shell", window_});
    if (!shell) return {};
    std::map<std::string, int> values;
    std::istringstream lines(*shell);
    for (std::string line; std::getline(lines, line);) {
      const auto equals = line.find('=');
      if (equals != std::string::npos) values[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
    }
    return {values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
  }

  bool Becomes(const Geometry& wanted) {
    return WaitUntil([&] { return Now() == wanted; }, 10s);
  }

  // Window coordinates of the middle of picture pixel (x, y) at the window's size now.
  std::pair<int, int> WindowPoint(int x, int y) const {
    const Geometry g = Now();
    const Rect area = PictureRect(g.width, g.height);
    return {area.x + (2 * x + 1) * area.w / 640, area.y + (2 * y + 1) * area.h / 400};
  }

  bool PictureShows(int x, int y, std::uint32_t colour) {
    const auto picture = CaptureWindow(x_, window_, dir_.path());
    if (!picture) return false;
    const auto [wx, wy] = WindowPoint(x, y);
    return wx < picture->width && wy < picture->height && Near(picture->At(wx, wy), colour);
  }

  // "Quit", and the editor's end with exit code 0.
  void Quit() {
    const auto [x, y] = WindowPoint(281, 100);
    ASSERT_TRUE(x_.Xdotool({"mousemove", "--window", window_, std::to_string(x), std::to_string(y)}));
    std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(x_.Xdotool({"mousedown", "1"}));
    std::this_thread::sleep_for(120ms);
    ASSERT_TRUE(x_.Xdotool({"mouseup", "1"}));
    const auto code = editor_.Wait(10s);
    ASSERT_TRUE(code.has_value()) << ReadText(dir_ / "err");
    EXPECT_EQ(*code, 0) << ReadText(dir_ / "err");
  }

  XSession x_;
  TempDir dir_;
  Child editor_;
  std::string window_;
};

// Under a window manager, which puts a frame round the window: its place must
// not creep by the frame from one run to the next.
TEST_F(SettingsWindow, TheWindowComesBackWhereAndAsLargeAsItWas) {
  ASSERT_TRUE(x_.StartWindowManager()) << "openbox did not start";
  Start();
  EXPECT_EQ(Now().width, 960);
  EXPECT_EQ(Now().height, 720);
  ASSERT_TRUE(x_.Xdotool({"windowsize", "--sync", window_, "800", "560"}));
  ASSERT_TRUE(x_.Xdotool({"windowmove", "--sync", window_, "150", "120"}));
  std::this_thread::sleep_for(300ms);
  const Geometry placed = Now();
  EXPECT_EQ(placed.width, 800);
  EXPECT_EQ(placed.height, 560);
  ASSERT_NO_FATAL_FAILURE(Quit());
  const std::string saved = ReadText(SettingsPath());
  EXPECT_NE(saved.find("width = 800"), std::string::npos) << saved;
  EXPECT_NE(saved.find("fullscreen = false"), std::string::npos) << saved;

  Start();
  EXPECT_TRUE(Becomes(placed)) << Now() << " instead of " << placed << "\n" << saved;
  ASSERT_NO_FATAL_FAILURE(Quit());

  // Smaller than the smallest window: held at 320 x 240.
  Start();
  ASSERT_TRUE(x_.Xdotool({"windowsize", "--sync", window_, "200", "100"}));
  std::this_thread::sleep_for(300ms);
  EXPECT_GE(Now().width, 320);
  EXPECT_GE(Now().height, 240);
  ASSERT_NO_FATAL_FAILURE(Quit());
  EXPECT_EQ(ReadText(dir_ / "err"), "");
}

TEST_F(SettingsWindow, FullscreenIsRememberedWithTheWindowBehindIt) {
  ASSERT_TRUE(x_.StartWindowManager()) << "openbox did not start";
  Start();
  ASSERT_TRUE(x_.Xdotool({"windowsize", "--sync", window_, "640", "480"}));
  std::this_thread::sleep_for(300ms);
  const Geometry windowed = Now();
  ASSERT_TRUE(x_.Xdotool({"key", "--window", window_, "F11"}));
  ASSERT_TRUE(WaitUntil([&] { return Now().width == 1280 && Now().height == 1024; }, 10s)) << Now();
  ASSERT_NO_FATAL_FAILURE(Quit());
  EXPECT_NE(ReadText(SettingsPath()).find("fullscreen = true"), std::string::npos) << ReadText(SettingsPath());

  Start();
  EXPECT_TRUE(WaitUntil([&] { return Now().width == 1280 && Now().height == 1024; }, 10s)) << Now();
  ASSERT_TRUE(x_.Xdotool({"key", "--window", window_, "F11"}));
  EXPECT_TRUE(WaitUntil([&] { return Now().width == windowed.width && Now().height == windowed.height; }, 10s))
      << Now() << " instead of " << windowed;
  ASSERT_NO_FATAL_FAILURE(Quit());
  EXPECT_NE(ReadText(SettingsPath()).find("fullscreen = false"), std::string::npos) << ReadText(SettingsPath());

  // --fullscreen is for one run: the file keeps its window.
  Start({"--fullscreen"});
  EXPECT_TRUE(WaitUntil([&] { return Now().width == 1280 && Now().height == 1024; }, 10s)) << Now();
  ASSERT_NO_FATAL_FAILURE(Quit());
  EXPECT_NE(ReadText(SettingsPath()).find("fullscreen = false"), std::string::npos) << ReadText(SettingsPath());
}

TEST_F(SettingsWindow, AFileThatDoesNotParseIsLeftByteForByte) {
  const std::vector<std::uint8_t> garbage = {'[', 'w', 'i', 'n', 'd', 'o', 'w', '\n', 'w', '=', '=', 0xFF, '\n'};
  fs::create_directories(SettingsPath().parent_path());
  WriteBytes(SettingsPath(), garbage);
  Start();
  EXPECT_EQ(Now().width, 960);
  ASSERT_NO_FATAL_FAILURE(Quit());
  EXPECT_EQ(ReadBytes(SettingsPath()), garbage);
  const std::string err = ReadText(dir_ / "err");
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(err.rfind("velmarin: " + SettingsPath().string() + ":", 0), 0u) << err;
}

// A settings file may ask for any size up to 16384 x 16384 and any place:
// the window opens on the 1280 x 1024 screen whole, no larger than it.
TEST_F(SettingsWindow, AWindowLargerThanTheScreenOpensWithinIt) {
  fs::create_directories(SettingsPath().parent_path());
  const std::string asked = "[window]\nwidth = 16384\nheight = 16384\nx = 1000\ny = 900\n";
  WriteBytes(SettingsPath(), std::vector<std::uint8_t>(asked.begin(), asked.end()));
  Start();
  EXPECT_TRUE(Becomes({0, 0, 1280, 1024})) << Now();
  ASSERT_NO_FATAL_FAILURE(Quit());
  EXPECT_EQ(ReadText(dir_ / "err"), "");
}

TEST_F(SettingsWindow, ASettingsFolderThatCannotBeWrittenLeavesTheEditorWorking) {
  fs::create_directories(dir_ / "config");
  WriteBytes(dir_ / "config/velmarind", {'x'});  // a file where the folder should be
  Start({"--window", "640x480"});
  EXPECT_TRUE(Becomes({Now().x, Now().y, 640, 480})) << Now();
  ASSERT_NO_FATAL_FAILURE(Quit());
  EXPECT_EQ(ReadText(dir_ / "err"),
            "velmarin: settings not saved: " + (dir_ / "config/velmarind").string() + ": Not a directory\n");
  EXPECT_EQ(ReadBytes(dir_ / "config/velmarind"), std::vector<std::uint8_t>{'x'});
}

}  // namespace
}  // namespace vlm::test

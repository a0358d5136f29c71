// The probe program in a real window under Xvfb, driven by real X events from
// xdotool: where clicks land at several window sizes and in the letter-box
// bars, the pointer drawn over the picture, the keys as BIOS codes, F12
// screenshots, fullscreen and closing.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <sstream>

#include "platform/sdl/cursor_image.h"
#include "support/test_support.h"
#include "tables/tables.h"
#include "window/x_session.h"

namespace vlm::test {
namespace {

constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t BackgroundRgb = 0x4996FF;  // palette entry 128, 12253F: 18, 37, 63 become 73, 150, 255

// Starts the probe and ends the test there when it could not be started
// (or was skipped for want of Xvfb).
#define START_PROBE(window_manager)                      \
  do {                                                   \
    ASSERT_NO_FATAL_FAILURE(StartProbe(window_manager)); \
    if (IsSkipped()) return;                             \
  } while (false)

class ProbeWindow : public ::testing::Test {
 protected:
  void StartProbe(bool window_manager) {
    VELMARIN_REQUIRE_X(x_);
    if (window_manager) {
      ASSERT_TRUE(x_.StartWindowManager()) << "openbox did not start";
    }
    out_ = dir_ / "probe.out";
    ASSERT_TRUE(probe_.Start({WINDOW_PROBE_BINARY},
                             {"DISPLAY=" + x_.display(), "SDL_VIDEODRIVER=x11",
                              std::string("LSAN_OPTIONS=suppressions=") + WINDOW_LSAN_SUPPRESSIONS},
                             dir_.path(), out_, dir_ / "probe.err"));
    ASSERT_TRUE(WaitForLine("ready")) << ReadText(dir_ / "probe.err");
    const auto found = x_.Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Velmarind$"});
    ASSERT_TRUE(found.has_value()) << "no window titled Velmarind";
    std::istringstream ids(*found);
    ids >> window_;
    ASSERT_FALSE(window_.empty());
    ASSERT_TRUE(WaitForSize(960, 720));
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(std::filesystem::exists(out_) ? ReadText(out_) : std::string());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Waits for `line` among the lines after those already consumed, and
  // consumes everything up to and including it.
  bool WaitForLine(const std::string& line) {
    return WaitUntil([&] {
      const std::vector<std::string> lines = Lines();
      for (std::size_t i = consumed_; i < lines.size(); ++i) {
        if (lines[i] == line) {
          consumed_ = i + 1;
          return true;
        }
      }
      return false;
    });
  }

  // Whether `line` came after those consumed (consumes nothing).
  bool SawLine(const std::string& line) const {
    const std::vector<std::string> lines = Lines();
    return std::find(lines.begin() + static_cast<std::ptrdiff_t>(std::min(consumed_, lines.size())), lines.end(),
                     line) != lines.end();
  }

  // The lines after those consumed, up to and including the first that starts
  // with `prefix`, which must come within the timeout.
  std::vector<std::string> LinesUntil(const std::string& prefix) {
    std::vector<std::string> taken;
    WaitUntil([&] {
      const std::vector<std::string> lines = Lines();
      for (std::size_t i = consumed_; i < lines.size(); ++i) {
        if (lines[i].rfind(prefix, 0) == 0) {
          taken.assign(lines.begin() + static_cast<long>(consumed_), lines.begin() + static_cast<long>(i) + 1);
          consumed_ = i + 1;
          return true;
        }
      }
      return false;
    });
    return taken;
  }

  bool WaitForSize(int width, int height) {
    const std::string wanted = "WIDTH=" + std::to_string(width) + "\nHEIGHT=" + std::to_string(height);
    return WaitUntil([&] {
      const auto geometry = x_.Xdotool({"getwindowgeometry", "--shell", window_});
      return geometry && geometry->find(wanted) != std::string::npos;
    });
  }

  void Resize(int width, int height) {
    ASSERT_TRUE(x_.Xdotool({"windowsize", window_, std::to_string(width), std::to_string(height)}));
    ASSERT_TRUE(WaitForSize(width, height));
  }

  // Clicks at a window position; the picture pixel the probe read at the press.
  // The button goes up only once the probe has seen it down.
  std::string ClickAt(int x, int y) {
    EXPECT_TRUE(x_.Xdotool({"mousemove", "--window", window_, std::to_string(x), std::to_string(y), "mousedown", "1"}));
    const std::vector<std::string> down = LinesUntil("buttons 1 at ");
    EXPECT_TRUE(x_.Xdotool({"mouseup", "1"}));
    EXPECT_FALSE(LinesUntil("buttons 0 at ").empty());
    return down.empty() ? std::string("(no click)") : down.back().substr(std::string("buttons 1 at ").size());
  }

  void Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> args = {"key", "--delay", "30"};
    args.insert(args.end(), keys.begin(), keys.end());
    ASSERT_TRUE(x_.Xdotool(args));
  }

  // The key lines the probe printed up to the sentinel key 'z'.
  std::vector<std::string> KeyLinesUntilSentinel() {
    std::vector<std::string> keys;
    for (const std::string& line : LinesUntil("key 122")) {
      if (line.rfind("key ", 0) == 0) keys.push_back(line);
    }
    return keys;
  }

  // Waits until the captured window shows `colour` at a window pixel.
  std::optional<Picture> CaptureShowing(int x, int y, std::uint32_t colour) {
    std::optional<Picture> picture;
    WaitUntil([&] {
      picture = CaptureWindow(x_, window_, dir_.path());
      return picture && x < picture->width && y < picture->height && Near(picture->At(x, y), colour);
    });
    return picture;
  }

  XSession x_;
  TempDir dir_;
  Child probe_;
  std::filesystem::path out_;
  std::size_t consumed_ = 0;
  std::string window_;
};

struct ClickCase {
  const char* what;
  int width, height;  // the window
  int x, y;           // the click, in window pixels
  const char* pixel;  // the picture pixel the program reads
};

// Picture areas: 960 x 720 and 640 x 480 fill the window; 800 x 480 has bars of
// 80 left and right; 640 x 600 has bars of 60 above and below.
constexpr ClickCase kClicks[] = {
    {"opening size", 960, 720, 301, 181, "100 50"},  // 301 / 3 = 100.3, 181 / 3.6 = 50.3
    {"opening size, last pixel", 960, 720, 959, 719, "319 199"},
    {"half the opening size", 640, 480, 401, 241, "200 100"},  // 401 / 2 = 200.5, 241 / 2.4 = 100.4
    {"wide window", 800, 480, 281, 121, "100 50"},             // (281 - 80) / 2 = 100.5
    {"left bar, clamped", 800, 480, 10, 300, "0 125"},         // 300 / 2.4 = 125
    {"right bar, clamped", 800, 480, 790, 12, "319 5"},        // 12 / 2.4 = 5
    {"top bar, clamped", 640, 600, 320, 20, "160 0"},
    {"bottom bar, clamped", 640, 600, 321, 590, "160 199"},
};

TEST_F(ProbeWindow, ClicksLandOnThePicturePixelUnderThemAndClampInTheBars) {
  START_PROBE(false);
  for (const ClickCase& c : kClicks) {
    SCOPED_TRACE(c.what);
    Resize(c.width, c.height);
    EXPECT_EQ(ClickAt(c.x, c.y), c.pixel);
  }
}

// xdotool's click sends the press and the release at once, as a touchpad tap
// does: both reach the window before the program polls again, and the program
// must still see the button go down.
TEST_F(ProbeWindow, AQuickClickIsSeenPressed) {
  START_PROBE(false);
  EXPECT_TRUE(x_.Xdotool({"mousemove", "--window", window_, "481", "361", "click", "1"}));
  const std::vector<std::string> down = LinesUntil("buttons 1 at ");
  ASSERT_FALSE(down.empty());
  EXPECT_EQ(down.back(), "buttons 1 at 160 100");
  EXPECT_FALSE(LinesUntil("buttons 0 at ").empty());
}

// The pointer is the system's cursor in the pointer's shape and colours, a
// picture pixel a block of 3 x 3.6 window pixels, so the picture under it
// stays as it is; it changes with the shape. A shape with a pixel that
// inverts the picture is composed into the picture instead.
TEST_F(ProbeWindow, ShowsThePointerAsTheSystemCursorInEveryShape) {
  START_PROBE(false);
  // Pixel (160, 100) is the hot spot; at 960 x 720 picture pixel (px, py)
  // covers window x 3px..3px+2 and y 3.6py..3.6py+3.6.
  EXPECT_EQ(ClickAt(481, 361), "160 100");
  const auto window_x = [](int px) { return 3 * px + 1; };
  const auto window_y = [](int py) { return (py * 36 + 18) / 10; };
  const auto cursor_of = [](const platform::PointerMask& shape) {
    return platform::window::MakeCursorImage(shape, 960, 720, Black, White);
  };
  EXPECT_TRUE(WaitUntil([&] { return CursorIs(x_, cursor_of(ArrowPointer)); })) << "no arrow cursor";
  // The picture under it: row 1's white column and its black outline are the cursor's.
  auto picture = CaptureShowing(window_x(162), window_y(101), BackgroundRgb);
  ASSERT_TRUE(picture.has_value());
  EXPECT_TRUE(Near(picture->At(window_x(161), window_y(101)), BackgroundRgb));
  EXPECT_TRUE(Near(picture->At(window_x(160), window_y(101)), BackgroundRgb));
  Keys({"F1"});
  ASSERT_TRUE(WaitForLine("shape probe"));
  EXPECT_TRUE(WaitUntil([&] { return CursorIs(x_, cursor_of(ProbePointer)); })) << "no probe cursor";
  // Inverting pixels: composed (the background 128 becomes 127 under them),
  // the system's cursor hidden over the picture.
  Keys({"n"});
  ASSERT_TRUE(WaitForLine("shape inverting"));
  EXPECT_TRUE(CaptureShowing(window_x(161), window_y(101), White).has_value()) << "the arrow is not composed";
  EXPECT_TRUE(WaitUntil([&] {
    picture = CaptureWindow(x_, window_, dir_.path());
    return picture && picture->width > window_x(165) && !Near(picture->At(window_x(165), window_y(113)), BackgroundRgb);
  })) << "the inverted block is not composed";
  EXPECT_TRUE(WaitUntil([&] {
    const auto cursor = CursorShown(x_);
    return cursor &&
           std::all_of(cursor->pixels.begin(), cursor->pixels.end(), [](std::uint32_t p) { return (p >> 24) == 0; });
  })) << "the system's cursor still shows over the picture";
}

TEST_F(ProbeWindow, KeysArriveAsBiosCodesOncePerPress) {
  START_PROBE(false);
  ClickAt(480, 360);  // the pointer over the window, so the keys go to it
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"a", "key 97"},        {"A", "key 65"},        {"exclam", "key 33"}, {"space", "key 32"}, {"Return", "key 13"},
      {"KP_Enter", "key 13"}, {"BackSpace", "key 8"}, {"Escape", "key 27"}, {"Tab", "key 9"},    {"F1", "key 0 59"},
      {"Left", "key 0 75"},   {"Right", "key 0 77"},  {"Home", "key 0 71"}, {"End", "key 0 79"}, {"Delete", "key 0 83"},
      {"Insert", "key 0 82"}, {"Up", "key 0 72"},     {"Down", "key 0 80"},
  };
  std::vector<std::string> names, expected;
  for (const auto& [name, line] : keys) {
    names.push_back(name);
    expected.push_back(line);
  }
  names.push_back("z");
  expected.push_back("key 122");
  Keys(names);
  EXPECT_EQ(KeyLinesUntilSentinel(), expected);
}

TEST_F(ProbeWindow, MovingThePointerFromTheProgramMovesTheRealOneAndRangesConfineIt) {
  START_PROBE(false);
  ClickAt(480, 600);
  Keys({"c"});
  ASSERT_TRUE(WaitForLine("area"));
  // Pixel (160, 30) is centred at window (481.5, 109.8): the real pointer goes there.
  EXPECT_TRUE(WaitUntil([&] {
    const auto location = x_.Xdotool({"getmouselocation", "--shell"});
    const auto geometry = x_.Xdotool({"getwindowgeometry", "--shell", window_});
    if (!location || !geometry) return false;
    auto value = [](const std::string& text, const std::string& name) {
      const std::size_t at = text.find(name + "=");
      return at == std::string::npos ? -1 : std::stoi(text.substr(at + name.size() + 1));
    };
    return value(*location, "X") - value(*geometry, "X") == 481 && value(*location, "Y") - value(*geometry, "Y") == 109;
  }));
  // Below the range (y 0..60), a click counts on its last row.
  EXPECT_EQ(ClickAt(301, 600), "100 60");
}

TEST_F(ProbeWindow, F12WritesTheNextFreeScreenshotAndIsNotPassedOn) {
  START_PROBE(false);
  WriteBytes(dir_ / "velmarin-000.png", {'k', 'e', 'e', 'p'});
  EXPECT_EQ(ClickAt(481, 361), "160 100");
  Keys({"F12", "z"});
  EXPECT_EQ(KeyLinesUntilSentinel(), std::vector<std::string>{"key 122"});
  EXPECT_EQ(ReadBytes(dir_ / "velmarin-000.png"), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p'}));
  ASSERT_TRUE(std::filesystem::exists(dir_ / "velmarin-001.png"));
  const auto shot = ReadPng(dir_ / "velmarin-001.png");
  ASSERT_TRUE(shot.has_value());
  ASSERT_EQ(shot->width, 1280);
  ASSERT_EQ(shot->height, 960);
  // Picture pixel (x, y) at the middle of its block of the 1280 x 960 picture.
  auto at = [&](int x, int y) { return shot->At(4 * x + 2, (y * 960 + 480) / 200); };
  EXPECT_EQ(at(161, 101), White);  // the pointer is in the picture
  EXPECT_EQ(at(160, 101), Black);
  EXPECT_EQ(at(175, 101), BackgroundRgb);
  EXPECT_EQ(ReadText(dir_ / "probe.err"), "velmarin: screenshot written to ./velmarin-001.png\n");
}

TEST_F(ProbeWindow, F11AndAltEnterToggleFullscreenWithTheBarsClamped) {
  START_PROBE(true);
  ClickAt(480, 360);
  Keys({"F11"});
  ASSERT_TRUE(WaitForSize(1280, 1024));
  // 1280 x 1024 shows the picture at 1280 x 960, with bars of 32 above and below.
  EXPECT_EQ(ClickAt(640, 10), "160 0");
  EXPECT_EQ(ClickAt(2, 1020), "0 199");
  EXPECT_EQ(ClickAt(641, 32 + 480), "160 100");
  Keys({"F11"});
  ASSERT_TRUE(WaitForSize(960, 720));
  Keys({"alt+Return"});
  ASSERT_TRUE(WaitForSize(1280, 1024));
  Keys({"z"});
  EXPECT_EQ(KeyLinesUntilSentinel(), std::vector<std::string>{"key 122"});
}

TEST_F(ProbeWindow, ClosingTheWindowEndsTheProgram) {
  START_PROBE(true);
  ClickAt(480, 360);
  // openbox's close: the window manager asks the window to close. A window
  // manager that has only just started may not hold its key bindings yet and
  // lets the key through to the program ("key 0 62"); then press it again.
  ASSERT_TRUE(x_.Xdotool({"windowactivate", "--sync", window_}));
  bool closed = false;
  for (int attempt = 0; attempt < 5 && !closed; ++attempt) {
    Keys({"alt+F4"});
    closed = WaitUntil([&] { return SawLine("closed"); }, 3s);
    if (!closed && !SawLine("key 0 62")) break;  // neither closed nor let through: give up
  }
  EXPECT_TRUE(closed);
  EXPECT_EQ(probe_.Wait(20s), std::optional<int>(0)) << ReadText(dir_ / "probe.err");
}

}  // namespace
}  // namespace vlm::test

/*
 * Runs the editor as a child process on the test's X display and drives it from outside: xdotool
 * sends the input, and window captures, the title and the exit code show what came of it. SetUp
 * must succeed first, because it finds the window id that the other steps pass to xdotool and to
 * the captures. Coordinates stay in the 320 x 200 picture until WindowX and WindowY turn them into
 * window pixels. Checks poll until they hold or their time runs out.
 */
#include "window/editor_in_window.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/pc/adapter.h"
#include "platform/sdl/cursor_image.h"
#include "tables/tables.h"

namespace vlm::test {

namespace fs = std::filesystem;

std::uint32_t StartupColour(int index) {
  // Entries are three bytes each, so colour 3 is read from bytes 9, 10 and 11, red first.
  const std::size_t at = static_cast<std::size_t>(3 * index);
  return (std::uint32_t{platform::Dac6To8(StartupPalette[at])} << 16) |
         (std::uint32_t{platform::Dac6To8(StartupPalette[at + 1])} << 8) | platform::Dac6To8(StartupPalette[at + 2]);
}

void EditorInWindow::SetUp() {
  VELMARIN_REQUIRE_X(x_);
  const fs::path program = fs::path(WINDOW_PROBE_BINARY).parent_path() / "velmarin";
  ASSERT_TRUE(fs::exists(program));
  fs::create_directory(dir_ / "data");
  fs::create_symlink(program, dir_ / "velmarin");
  ASSERT_TRUE(editor_.Start({(dir_ / "velmarin").string()},
                            {"DISPLAY=" + x_.display(), "SDL_VIDEODRIVER=x11",
                             // The settings file of the test's own, never the user's.
                             "XDG_CONFIG_HOME=" + (dir_ / "config").string(),
                             std::string("LSAN_OPTIONS=suppressions=") + WINDOW_LSAN_SUPPRESSIONS},
                            WorkingFolder(), dir_ / "out", dir_ / "err"));
  // The search waits for a visible window, and the $ ties the name to the title's end, since the
  // season's name stands before it.
  const auto found = x_.Xdotool({"search", "--sync", "--onlyvisible", "--name", "Velmarind$"});
  ASSERT_TRUE(found.has_value()) << "no window whose title ends in Velmarind";
  // The search may print several ids; the first is taken.
  std::istringstream ids(*found);
  ids >> window_;
  ASSERT_FALSE(window_.empty());
  // WindowX and WindowY hold only for a 960 x 720 window, so no pixel is looked at before it has
  // that size.
  ASSERT_TRUE(WaitUntil([&] {
    const auto geometry = x_.Xdotool({"getwindowgeometry", "--shell", window_});
    return geometry && geometry->find("WIDTH=960\nHEIGHT=720") != std::string::npos;
  }));
  // The main screen stands once the title box's second is over: colour 3's
  // swatch in the palette grid.
  ASSERT_TRUE(Showing(34, 5, StartupColour(3), 10s)) << "no palette grid";
}

void EditorInWindow::MoveTo(int x, int y) {
  // Where the pointer is composed into the picture, a repeated move changes nothing, and the wait
  // below would run out.
  if (pointer_ == std::pair{x, y}) return;
  const Picture before = Capture();
  ASSERT_TRUE(x_.Xdotool({"mousemove", "--window", window_, std::to_string(WindowX(x)), std::to_string(WindowY(y))}));
  // The pointer is the system's cursor in one of the editor's shapes, or it
  // is composed into the picture, 16 x 16 pixels from its hot spot.
  const auto cursor_of = [](const platform::PointerMask& shape) {
    return platform::window::MakeCursorImage(shape, 960, 720, StartupColour(0), StartupColour(255));
  };
  const auto arrow = cursor_of(ArrowPointer), probe = cursor_of(ProbePointer);
  // Cut at the picture's edge: at x = 310 the box ends at 319, not 325, which would lie outside
  // the window.
  const Box box{x, y, std::min(x + 15, 319), std::min(y + 15, 199)};
  // The inner timeout is 0 ms so that the outer wait does the polling and checks the cursor shapes
  // again each round.
  EXPECT_TRUE(
      WaitUntil([&] { return CursorIs(x_, arrow) || CursorIs(x_, probe) || ChangedFrom(before, box, 0ms); }, 10s))
      << "the pointer is not shown at " << x << ", " << y;
  pointer_ = {x, y};
}

void EditorInWindow::Click(int x, int y, int button, std::chrono::milliseconds hold) {
  MoveTo(x, y);
  ASSERT_TRUE(x_.Xdotool({"mousedown", std::to_string(button)}));
  std::this_thread::sleep_for(hold);
  ASSERT_TRUE(x_.Xdotool({"mouseup", std::to_string(button)}));
}

void EditorInWindow::QuickClick(int x, int y, int button) {
  MoveTo(x, y);
  ASSERT_TRUE(x_.Xdotool({"click", std::to_string(button)}));
}

void EditorInWindow::Type(const std::string& text) {
  TypeText(text);
  ASSERT_TRUE(x_.Xdotool({"key", "Return"}));
}

void EditorInWindow::TypeText(const std::string& text) { ASSERT_TRUE(x_.Xdotool({"type", "--delay", "60", text})); }

void EditorInWindow::Key(const std::string& key) { ASSERT_TRUE(x_.Xdotool({"key", "--delay", "60", key})); }

std::string EditorInWindow::Title() {
  const auto name = x_.Xdotool({"getwindowname", window_});
  if (!name) return "(no title)";
  // The output ends in a line break, which would spoil comparison with an expected title.
  std::string title = *name;
  while (!title.empty() && (title.back() == '\n' || title.back() == '\r')) title.pop_back();
  return title;
}

bool EditorInWindow::TitleBecomes(const std::string& title) {
  return WaitUntil([&] { return Title() == title; }, 5s);
}

Picture EditorInWindow::Capture() {
  std::optional<Picture> picture;
  EXPECT_TRUE(WaitUntil([&] {
    picture = CaptureWindow(x_, window_, dir_.path());
    return picture && picture->width >= WindowX(319) && picture->height >= WindowY(199);
  })) << "the window cannot be captured";
  // After a failed wait the caller still gets the last capture, or an empty picture if there was
  // none.
  return picture ? *picture : Picture{};
}

bool EditorInWindow::ChangedFrom(const Picture& before, Box box, std::chrono::milliseconds timeout) {
  return WaitUntil(
      [&] {
        last_ = CaptureWindow(x_, window_, dir_.path());
        // A failed capture or one of another size counts as unchanged, so the wait goes on and
        // both pictures are read at matching positions.
        if (!last_ || last_->width != before.width || last_->height != before.height) return false;
        for (int y = box.top; y <= box.bottom; ++y) {
          for (int x = box.left; x <= box.right; ++x) {
            // One sample per picture pixel is compared, not all the window pixels it covers.
            if (last_->At(WindowX(x), WindowY(y)) != before.At(WindowX(x), WindowY(y))) return true;
          }
        }
        return false;
      },
      timeout);
}

bool EditorInWindow::Showing(int x, int y, std::uint32_t colour, std::chrono::milliseconds timeout) {
  return WaitUntil(
      [&] {
        last_ = CaptureWindow(x_, window_, dir_.path());
        return last_ && WindowX(x) < last_->width && WindowY(y) < last_->height &&
               Near(last_->At(WindowX(x), WindowY(y)), colour);
      },
      timeout);
}

// Looks at the frame's left edge: index 111 is column 15, row 3, so the point is (150, 23).
bool EditorInWindow::SwatchSelected(int index) {
  // The frame is palette entry 9, round the swatch's 10 x 8 cell.
  return Showing(10 * (index % 32), 7 * (index / 32) + 2, StartupColour(9));
}

void EditorInWindow::ExpectExitCodeZero() {
  // Without an exit code in 10 s the test stops before reading the empty optional.
  const auto code = editor_.Wait(10s);
  ASSERT_TRUE(code.has_value()) << ReadText(dir_ / "err");
  EXPECT_EQ(*code, 0) << ReadText(dir_ / "err");
}

}  // namespace vlm::test

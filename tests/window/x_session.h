// What the window tests need around the program: a virtual X display of their
// own (Xvfb, on a display number it picks itself), optionally a window manager,
// the probe program running in it with its output in a file, xdotool, and
// screen captures.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vlm::test {

using namespace std::chrono_literals;

// A child process, ended (SIGTERM, then SIGKILL) and reaped when the object goes.
class Child {
 public:
  Child() = default;
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  // Starts argv with the given extra environment and working directory;
  // standard output and error go to the files when given, else /dev/null.
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
             const std::filesystem::path& cwd, const std::filesystem::path& out = {},
             const std::filesystem::path& err = {});
  // Waits for the child to end; its exit code, or none when it is still running
  // at the deadline or died of a signal.
  std::optional<int> Wait(std::chrono::milliseconds timeout);
  void Signal(int signal_number) const;
  void Stop();
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

class XSession {
 public:
  // Starts Xvfb with a 1280 x 1024 screen; Available() says whether it came up.
  XSession();
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;
  bool Available() const { return !display_.empty(); }
  const std::string& display() const { return display_; }
  // Starts openbox and waits until it manages the screen.
  bool StartWindowManager();

  // What a window manager's close button does: a WM_DELETE_WINDOW message to
  // the window (given as xdotool's decimal id).
  bool SendCloseRequest(const std::string& window) const;

  // Runs xdotool with the arguments; its standard output, or none on failure.
  std::optional<std::string> Xdotool(const std::vector<std::string>& args) const;

 private:
  pid_t server_pid_ = -1;
  Child window_manager_;
  std::string display_;
};

// Ends the current test when Xvfb could not be started: skipped on a
// developer's machine without it, failed under CI (CI=true), where a window
// test that does not run must not pass for one that did.
#define VELMARIN_REQUIRE_X(session)                                               \
  do {                                                                            \
    if (!(session).Available()) {                                                 \
      if (::vlm::test::UnderCi()) FAIL() << "Xvfb is not available (CI is true)"; \
      GTEST_SKIP() << "Xvfb is not available";                                    \
    }                                                                             \
  } while (false)
bool UnderCi();

// A picture read back from the screen or a file: 0xRRGGBB per pixel.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The cursor the X server shows now (XFixes): where the pointer is on the
// screen, its hot spot, and its image as 0xAARRGGBB pixels.
struct ShownCursor {
  int x = 0, y = 0, hot_x = 0, hot_y = 0;
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};
std::optional<ShownCursor> CursorShown(const XSession& x);
// Whether the X server shows `image` (0xAARRGGBB) as its cursor now, hot
// spot at its top-left, each pixel as opaque or transparent and where
// opaque as near in colour.
bool CursorIs(const XSession& x, const std::vector<std::uint32_t>& image, int width, int height);
template <typename Image>
bool CursorIs(const XSession& x, const Image& image) {
  return CursorIs(x, image.pixels, image.width, image.height);
}

// The window's contents as ImageMagick's import captures them.
std::optional<Picture> CaptureWindow(const XSession& x, const std::string& window, const std::filesystem::path& dir);
std::optional<Picture> ReadPng(const std::filesystem::path& path);

// Whether two 0xRRGGBB colours differ by at most 8 in each channel (what a
// capture may add by scaling and rounding).
bool Near(std::uint32_t a, std::uint32_t b);

// Polls `condition` every 20 ms until it holds or the timeout passes.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds timeout = 20s);

}  // namespace vlm::test

#include <thread>

template <typename Condition>
bool vlm::test::WaitUntil(Condition condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

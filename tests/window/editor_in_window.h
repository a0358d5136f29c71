// velmarin itself in a real window under Xvfb, for tests that drive the editor
// with xdotool: started through a link in a scratch folder (so its data folder
// is the test's own; the window module is found beside the real program), and
// ready once the main screen stands after the title box.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "support/test_support.h"
#include "window/x_session.h"

namespace vlm::test {

// What palette entry `index` of the start-up palette looks like on screen.
std::uint32_t StartupColour(int index);

// A rectangle of picture pixels, edges included.
struct Box {
  int left, top, right, bottom;
};

class EditorInWindow : public ::testing::Test {
 protected:
  void SetUp() override;
  // The folder the editor is started in.
  virtual std::filesystem::path WorkingFolder() { return dir_.path(); }

  // Picture pixel (x, y) in the 960 x 720 window, near the middle of its cell.
  static int WindowX(int x) { return x * 3 + 1; }
  static int WindowY(int y) { return (y * 36 + 18) / 10; }

  // Moves the pointer and waits until the window draws it there.
  void MoveTo(int x, int y);
  // A click on picture pixel (x, y), held for a moment as a hand would.
  void Click(int x, int y, int button = 1, std::chrono::milliseconds hold = 120ms);
  // A click on picture pixel (x, y) whose press and release are sent at
  // once, as a touchpad tap or `xdotool click` sends them.
  void QuickClick(int x, int y, int button = 1);
  // Types the text and Enter; the text alone.
  void Type(const std::string& text);
  void TypeText(const std::string& text);
  // One key as xdotool names it ("ctrl+z"); the caller waits for what it does.
  void Key(const std::string& key);
  // The window's title now, and a wait until it is `title`.
  std::string Title();
  bool TitleBecomes(const std::string& title);

  // The window's picture now (fails the test when it cannot be captured).
  Picture Capture();
  // Waits until the window's picture inside `box` differs from `before`.
  bool ChangedFrom(const Picture& before, Box box, std::chrono::milliseconds timeout = 10s);
  // Does `action`, then waits until the picture inside `box` has changed.
  template <typename Action>
  bool Changes(Box box, Action action, std::chrono::milliseconds timeout = 10s) {
    const Picture before = Capture();
    action();
    return ChangedFrom(before, box, timeout);
  }
  // Waits until the palette grid frames colour `index` as the selected one.
  bool SwatchSelected(int index);
  // Waits until the window shows `colour` at picture pixel (x, y).
  bool Showing(int x, int y, std::uint32_t colour, std::chrono::milliseconds timeout = 10s);
  // Waits for the editor to end; its exit code, with standard error on failure.
  void ExpectExitCodeZero();

  XSession x_;
  TempDir dir_;
  Child editor_;
  std::string window_;
  std::optional<Picture> last_;
  std::optional<std::pair<int, int>> pointer_;  // where MoveTo left the pointer
};

}  // namespace vlm::test

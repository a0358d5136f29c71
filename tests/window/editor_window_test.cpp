// velmarin itself in a real window under Xvfb, driven by xdotool: a colour
// picked in the grid paints a part of the car where it was clicked, typing
// renames the team in place, and Quit, after OK to quitting without saving,
// ends the program with exit code 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "window/editor_in_window.h"

namespace vlm::test {
namespace {

using MainScreenWindow = EditorInWindow;

TEST_F(MainScreenWindow, PaintsTypesAndQuits) {
  // Picture pixel (120, 95) is a part of team 1's car; colour 111 is not in it.
  ASSERT_FALSE(Showing(120, 95, StartupColour(111), 200ms));
  Click(155, 25);  // the swatch of colour 111
  ASSERT_TRUE(SwatchSelected(111));
  Click(120, 95);
  MoveTo(10, 190);  // the pointer off the car
  EXPECT_TRUE(Showing(120, 95, StartupColour(111))) << "the clicked part takes the colour";
  EXPECT_TRUE(Showing(10, 100, StartupColour(12))) << "the car panel around it stays";

  // The team name typed in place over "Williams" at (6, 65): in the glyphs'
  // top row, column 5 is set in "W" but not in "i", column 2 the other way round.
  ASSERT_TRUE(Showing(6 + 5, 65, StartupColour(0))) << "W of Williams";
  ASSERT_TRUE(Showing(6 + 2, 65, StartupColour(43)));
  ASSERT_TRUE(Changes({0, 62, 206, 74}, [&] { Click(50, 68); })) << "no editing in the name field";
  ASSERT_TRUE(x_.Xdotool({"key", "--delay", "60", "Escape"}));
  ASSERT_TRUE(x_.Xdotool({"type", "--delay", "60", "i"}));
  ASSERT_TRUE(x_.Xdotool({"key", "--delay", "60", "Return"}));
  EXPECT_TRUE(Showing(6 + 5, 65, StartupColour(43))) << "the old name is gone";
  EXPECT_TRUE(Showing(6 + 2, 65, StartupColour(0))) << "the typed i stands in its place";

  Click(281, 100);  // "Quit": the name is unsaved, so it asks first
  // The alert panel covers the palette grid, colour 111's swatch too.
  ASSERT_TRUE(Showing(155, 25, StartupColour(12))) << "the question shows";
  ASSERT_TRUE(x_.Xdotool({"key", "Return"}));  // OK
  ExpectExitCodeZero();
}

// F12 when the folder the editor was started in has been removed: the
// screenshot cannot be written, which is said on standard error, and the
// editor goes on as before.
class WorkingFolderGone : public EditorInWindow {
 protected:
  std::filesystem::path WorkingFolder() override {
    std::filesystem::create_directory(dir_ / "work");
    return dir_ / "work";
  }
};

TEST_F(WorkingFolderGone, F12IsReportedAndTheEditorGoesOn) {
  std::filesystem::remove_all(dir_ / "work");
  ASSERT_TRUE(x_.Xdotool({"key", "--delay", "60", "F12"}));
  EXPECT_TRUE(WaitUntil([&] { return ReadText(dir_ / "err").find("screenshot not written") != std::string::npos; }))
      << ReadText(dir_ / "err");
  Click(155, 25);  // the swatch of colour 111
  EXPECT_TRUE(SwatchSelected(111)) << "the editor still answers";
  Click(281, 100);  // "Quit"
  ExpectExitCodeZero();
}

}  // namespace
}  // namespace vlm::test

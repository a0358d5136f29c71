// velmarin in a real window under Xvfb: the window's title names the season
// and marks it unsaved (read with xdotool getwindowname), and Ctrl+Q and the
// window's close button ask before dropping unsaved changes; F12's note
// stands in the title for two seconds.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "window/editor_in_window.h"

namespace vlm::test {
namespace {

class QuitAndTitleWindow : public EditorInWindow {
 protected:
  void RenameTeam(const std::string& name) {
    Click(50, 68);
    Key("Escape");
    Type(name);
  }
  // The alert panel covers the palette grid: colour 111's swatch shows the panel's face.
  bool Asking() { return Showing(155, 25, StartupColour(12)); }
  bool OnTheMainScreen() { return Showing(155, 25, StartupColour(111)); }
  // The window's close button, as a window manager passes it on.
  void CloseButton() { ASSERT_TRUE(x_.SendCloseRequest(window_)); }
};

TEST_F(QuitAndTitleWindow, TitleNamesTheSeasonAndMarksItUnsaved) {
  EXPECT_TRUE(TitleBecomes("1994 (built-in) - Velmarind")) << Title();
  RenameTeam("Lotus");
  EXPECT_TRUE(TitleBecomes("*1994 (built-in) - Velmarind")) << Title();

  Click(262, 70);  // "Save": its field takes the name, Enter is OK
  Type("mine");
  EXPECT_TRUE(TitleBecomes("mine - Velmarind")) << "saved: " << Title();

  RenameTeam("Brabham");
  EXPECT_TRUE(TitleBecomes("*mine - Velmarind")) << Title();
  Key("ctrl+z");
  EXPECT_TRUE(TitleBecomes("mine - Velmarind")) << "undone to the saved state: " << Title();
  Key("ctrl+shift+z");
  EXPECT_TRUE(TitleBecomes("*mine - Velmarind")) << "redone: " << Title();
  Key("ctrl+z");
  EXPECT_TRUE(TitleBecomes("mine - Velmarind")) << Title();
  Key("ctrl+y");
  EXPECT_TRUE(TitleBecomes("*mine - Velmarind")) << "redone: " << Title();
  Key("ctrl+z");
  EXPECT_TRUE(TitleBecomes("mine - Velmarind")) << Title();

  // Nothing unsaved: the close button closes at once.
  CloseButton();
  ExpectExitCodeZero();
}

// F12 says in the window which file it wrote: its name stands in the title
// for two seconds, then the season's title is back.
TEST_F(QuitAndTitleWindow, F12NamesTheScreenshotInTheTitleForTwoSeconds) {
  ASSERT_TRUE(TitleBecomes("1994 (built-in) - Velmarind")) << Title();
  const auto pressed = std::chrono::steady_clock::now();
  Key("F12");
  EXPECT_TRUE(TitleBecomes("Screenshot saved: velmarin-000.png")) << Title();
  EXPECT_TRUE(std::filesystem::exists(dir_ / "velmarin-000.png"));
  EXPECT_TRUE(TitleBecomes("1994 (built-in) - Velmarind")) << Title();
  EXPECT_GE(std::chrono::steady_clock::now() - pressed, 1900ms);
  CloseButton();
  ExpectExitCodeZero();
}

TEST_F(QuitAndTitleWindow, CtrlQAndTheCloseButtonAskBeforeDroppingChanges) {
  RenameTeam("Lotus");
  ASSERT_TRUE(TitleBecomes("*1994 (built-in) - Velmarind")) << Title();

  Key("ctrl+q");
  ASSERT_TRUE(Asking()) << "Ctrl+Q asks";
  Click(282, 52);  // "Cancel"
  EXPECT_TRUE(OnTheMainScreen()) << "the editor goes on";

  CloseButton();
  ASSERT_TRUE(Asking()) << "the close button asks";
  Key("Escape");  // Cancel
  EXPECT_TRUE(OnTheMainScreen()) << "the editor goes on";

  CloseButton();
  ASSERT_TRUE(Asking());
  Key("Return");  // OK
  ExpectExitCodeZero();
}

// The wheel turns the Load list's pages: the first name of the second page
// is loaded, and the title names it.
TEST_F(QuitAndTitleWindow, TheWheelTurnsTheSeasonList) {
  Click(262, 70);  // "Save" as "mine"
  Type("mine");
  ASSERT_TRUE(TitleBecomes("mine - Velmarind")) << Title();
  for (int n = 1; n <= 20; ++n) {
    const std::string name = (n < 10 ? "a0" : "a") + std::to_string(n);
    std::filesystem::copy_file(dir_ / "data/mine.vlm", dir_ / "data" / (name + ".vlm"));
  }
  Click(301, 70);  // "Load"
  MoveTo(100, 30);
  ASSERT_TRUE(x_.Xdotool({"click", "5"}));  // the wheel towards the user
  std::this_thread::sleep_for(300ms);
  Click(12, 8);    // the first name shown
  Click(282, 37);  // "OK"
  EXPECT_TRUE(TitleBecomes("a19 - Velmarind")) << Title();
}

}  // namespace
}  // namespace vlm::test

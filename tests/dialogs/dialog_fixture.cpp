/*
 * Gives each dialog test a freshly reset machine, a scripted host and the built-in season with
 * team 1 current, and lets it inspect the screen's memory. The host is in place before graphics
 * mode is entered, and the buttons are laid out before the session starts.
 */
#include "dialogs/dialog_fixture.h"

#include "editor/buttons.h"
#include "editor/session.h"
#include "platform/pc/host.h"
#include "platform/pc/machine.h"
#include "season/season.h"
#include "tables/tables.h"
#include "video/mouse.h"
#include "video/screen.h"

namespace vlm::test {

void DialogTest::SetUp() {
  host = StepHost();
  platform::ResetMachine();
  platform::SetHost(&host);
  EnterGraphicsMode();
  SetPaletteBlock(StartupPalette.data(), 0, 256);
  TakePictures();
  // The table afresh: a whole editor run before this test leaves it laid out.
  ButtonTable = BuiltInButtonTable;
  LayoutButtons();
  LoadBuiltInSeason(TheSeason);
  TheSeason.CurrentTeam = 1;
  StartSession({});  // the built-in season, nothing unsaved
  ShowPointer();
}

void DialogTest::TearDown() {
  EndSession();
  // The machine holds a pointer to this fixture's own member, which must not outlive the test.
  platform::SetHost(nullptr);
  ReleasePictures();
}

// A copy, so a test can compare the screen before and after a step.
std::vector<std::uint8_t> DialogTest::Screen() {
  const auto& memory = platform::TheAdapter().memory;
  return {memory.begin(), memory.end()};
}

// Both corners belong to the rectangle: 0, 0, 1, 1 covers four pixels.
int DialogTest::CountColour(int x1, int y1, int x2, int y2, int colour) {
  int count = 0;
  const auto& memory = platform::TheAdapter().memory;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (memory[static_cast<std::size_t>(y * platform::ScreenWidth + x)] == colour) ++count;
    }
  }
  return count;
}

}  // namespace vlm::test

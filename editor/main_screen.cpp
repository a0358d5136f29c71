// The editor's start and the main screen: graphics on, the title box, the
// screen composed off-screen and shown in one piece, and graphics off again
// when the event loop ends.
#include "editor/main_screen.h"

#include <algorithm>

#include "editor/buttons.h"
#include "editor/dropped_file.h"
#include "editor/event_loop.h"
#include "editor/photo.h"
#include "editor/pictures.h"
#include "editor/recovery.h"
#include "editor/session.h"
#include "editor/share_link.h"
#include "editor/team_view.h"
#include "platform/pc/host.h"
#include "season/season.h"
#include "tables/button_table.h"
#include "tables/tables.h"
#include "video/mouse.h"
#include "video/screen.h"

namespace vlm {

namespace {

constexpr int CustomColourDriver = 40;  // its helmet bytes 0..14 hold the five custom colours

void ShowCustomColour(int entry, Rgb colour) { SetPaletteEntry(colour.red, colour.green, colour.blue, entry); }

// The graphics switch and the start-up palette replaced entries 195..199:
// take them from the season again.
void LoadCustomColours() {
  const auto& stored = TheSeason.Drivers[CustomColourDriver].HelmetColours;
  for (int c = 1; c <= 5; ++c) {
    const std::size_t at = static_cast<std::size_t>(3 * (c - 1));
    const Rgb colour{stored[at], stored[at + 1], stored[at + 2]};
    TheSeason.LoadedCustomColours[static_cast<std::size_t>(c)] = colour;
    TheSeason.WorkPaletteEntry(FirstCustomEntry - 1 + c) = colour;
    ShowCustomColour(FirstCustomEntry - 1 + c, colour);
  }
}

void ComposeScreen() {
  DrawTarget = SaveBuffer;
  ClearSurface(0);
  DrawPaletteGrid();
  TheSeason.CurrentTeam = 1;
  DrawTeamView(1);
  DrawTarget = ScreenSurface();
  std::copy(SaveBuffer, SaveBuffer + SurfaceBytes, ScreenSurface());
}

}  // namespace

void RunMainScreen(const EditorStart& start) {
  // Every run starts the editor's state afresh.
  ButtonTable = BuiltInButtonTable;
  SelectedColour = 0;
  TheSeason.CurrentTeam = 1;
  SetCustomColourSink(ShowCustomColour);
  SetSharePage(start.share_page);
  try {
    StartSession(start);  // before the window shows, so that it shows with its title
    StartRecovery(start.recovery_file, start.left_recovery_files);
    EnterGraphicsMode();
    SetPaletteBlock(StartupPalette.data(), 0, 256);
    SetPaletteEntry(63, 63, 63, 255);
    ShowTitleBox();
    LoadCustomColours();
    UnpackPhoto();
    LayoutButtons();
    BuildSlotMap();
    ComposeScreen();
    WaitForNoButtons();
    ShowPointer();
    OfferRecoveredSeasons();
    if (!start.open_path.empty()) {
      OpenDroppedFile(start.open_path);
      RestartHistory();  // the file is where the session starts
    }
    if (!start.open_link.empty()) {
      OpenSeasonLink(start.open_link);
      RestartHistory();
    }
    RunEventLoop();
  } catch (const platform::WindowClosed&) {
    // A closed window ends the editor like a completed Quit.
  } catch (...) {
    // A failure that ends the editor keeps the recovery file: the changes
    // are offered back at the next start.
    EndSession();
    SetCustomColourSink(nullptr);
    LeaveGraphicsMode();
    throw;
  }
  EndRecovery();
  EndSession();
  SetCustomColourSink(nullptr);
  LeaveGraphicsMode();
}

}  // namespace vlm

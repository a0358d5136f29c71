// The main screen's event loop: one pass reads the keyboard, then the right
// button, then the left button, and runs what they hit; it ends after a
// completed Quit press. Here are the gestures (a press tracked to its release,
// a held button's timing) and the keys; what they do is editor/main_actions.
#include "editor/event_loop.h"

#include <cstdlib>

#include "editor/buttons.h"
#include "editor/dialogs.h"
#include "editor/dropped_file.h"
#include "editor/focus.h"
#include "editor/game_panel.h"
#include "editor/key_bindings.h"
#include "editor/keys.h"
#include "editor/main_actions.h"
#include "editor/pictures.h"
#include "editor/recovery.h"
#include "editor/season_questions.h"
#include "editor/session.h"
#include "editor/share_link.h"
#include "platform/pc/clock.h"
#include "platform/pc/host.h"
#include "platform/pc/keyboard.h"
#include "season/season.h"
#include "tables/screen_regions.h"
#include "video/mouse.h"

namespace vlm {

namespace {

void ShowEntry(int n, int state) {
  Button(n).state = state;
  HidePointer();
  DrawButton(n);
  ShowPointer();
}

void DiscardKeys() {
  while (platform::KeyWaiting()) platform::ReadKey();
}

// Save, Load and Options act on the release over the button.
void OpenDialog(int n) {
  ShowEntry(n, 1);
  WaitForNoButtons();
  if (ButtonAt(n) == n) RunDialog(n);
  ShowEntry(n, 0);
}

// "<<" and ">>" page once, then every 250 ms while held over the button.
void HoldPageButton(int n) {
  ShowEntry(n, 1);
  Button(n).state = 0;
  while (MouseButtons() == 1 && ButtonAt(n) == n) {
    PageTeam(n == button::PreviousTeam ? -1 : 1);
    platform::Delay(250);
  }
  ShowEntry(n, 0);
}

// A rating arrow steps while held: every 200 ms, every 100 ms once the value
// is more than five steps away from where it started.
void HoldRatingArrow(int n) {
  const bool second_slot = n >= button::SecondSlotRatingArrow;
  const int slot = second_slot ? 2 : 1;
  const int in_slot = n - (second_slot ? button::SecondSlotRatingArrow : button::FirstRatingArrow);
  const int row = in_slot / 3;  // 0 first rating, 1 second
  const int direction = in_slot % 3 == 2 ? 1 : -1;
  // The arrows of a switched-off slot do nothing.
  if (!SlotSeatsDriver(slot)) return;
  ShowEntry(n, 1);
  const int start = RatingOf(slot, row);
  while (MouseButtons() == 1) {
    const int v = RatingOf(slot, row);
    if (!StepRating(slot, row, direction)) continue;
    platform::Delay(std::abs(v - start) > 5 ? 100 : 200);
  }
  ShowEntry(n, 0);
}

// Runs the action of main-screen entry n; returns the new last button.
int RunButton(int n, int x) {
  switch (n) {
    case button::Save:
    case button::Load:
    case button::Options:
      OpenDialog(n);
      return n;
    case button::Quit:
      return PressButton(button::Quit) ? button::Quit : 0;
    case button::PreviousTeam:
    case button::NextTeam:
      HoldPageButton(n);
      return 0;
    case button::NameField:
      if (RegionOf(Region::TeamName).ContainsX(x)) {
        EditTeamName();
      } else {
        EditEngineName();
      }
      return n;
    case button::HorsepowerField:
      EditHorsepower();
      return n;
    case button::FirstCarSwitch:
    case button::SecondCarSwitch:
      SwitchSlot(n == button::FirstCarSwitch ? 1 : 2);
      return n;
    case button::FirstDriverName:
    case button::SecondDriverName:
      EditDriverName(n == button::FirstDriverName ? 1 : 2);
      return n;
    case button::FirstPhoto:
    case button::SecondPhoto:
      if (PressButton(n)) ShowPhotoView(n == button::FirstPhoto ? 1 : 2);
      return n;
    default:
      // The middle entry of each row of three is the rating's value box.
      if (n >= button::FirstRatingArrow && n <= button::LastRatingArrow && (n - button::FirstRatingArrow) % 3 != 1) {
        HoldRatingArrow(n);
        return 0;
      }
      return n;
  }
}

// Painting and picking after every left click, at the click position.
void PaintAt(int x, int y) {
  if (InRegion(Region::PaletteGrid, x, y)) PickPaletteColour(x, y);
  const int slot = SlotAt(x, y);
  PaintSlot(PicturePartAt(x, y), slot);
}

void RightClick() {
  // The pointer is read afresh for each test; y only when x is on the swatches.
  const HitRegion& swatches = RegionOf(Region::CustomSwatches);
  if (swatches.ContainsX(MouseX()) && swatches.ContainsY(MouseY())) OpenPaletteEditor(MouseX(), MouseY());
  const int x = MouseX(), y = MouseY();
  if (InRegion(Region::Car, x, y)) {
    ExchangeTeam();
  } else if (const PicturePart part = PicturePartAt(x, y);
             part == PicturePart::FirstHelmet || part == PicturePart::SecondHelmet) {
    ExchangeDriver(part == PicturePart::FirstHelmet ? 1 : 2);
  }
  DiscardKeys();
  WaitForNoButtons();
}

int LeftClick() {
  const int x = MouseX(), y = MouseY();
  int last = ButtonAt(1);
  if (last >= 1 && last <= button::LastOfMainScreen) last = RunButton(last, x);
  PaintAt(x, y);
  DiscardKeys();
  WaitForNoButtons();
  return last;
}

// The main screen's keys, as the key table binds them; returns whether the
// editor is to end.
bool ReadKeyboard() {
  const int key = PollKey();
  if (key == NoKey) return false;
  const KeyBinding* binding = MainScreenBindingFor(key, platform::ShiftFlagsOfLastKey());
  if (binding == nullptr) return FocusShown() && FocusKey(KeyAction::Described, key) && MayQuit();
  if (IsFocusAction(binding->action)) return FocusKey(binding->action, key) && MayQuit();
  switch (binding->action) {
    case KeyAction::Probe:
      ProbeMode();
      break;
    case KeyAction::KeyHelp:
      KeyHelpPanel();
      break;
    case KeyAction::PreviousTeam:
      PageTeam(-1);
      break;
    case KeyAction::NextTeam:
      PageTeam(1);
      break;
    case KeyAction::Undo:
      UndoChange();
      break;
    case KeyAction::Redo:
      RedoChange();
      break;
    case KeyAction::Save:
    case KeyAction::Load:
      BeginAction();
      RunDialogByKey(binding->action == KeyAction::Save ? button::Save : button::Load);
      NoteAction();
      break;
    case KeyAction::GamePanel:
      GamePanel();
      break;
    case KeyAction::Quit:
      return MayQuit();
    case KeyAction::CopyLink:
      CopySeasonLink();
      break;
    case KeyAction::PasteLink:
      BeginAction();
      PasteSeasonLink();
      NoteAction();
      break;
    default:  // the focus cursor's keys, above, and the rows that only describe
      break;
  }
  return false;
}

// A key, with the focus cursor's frame off the screen meanwhile; returns
// whether the editor is to end.
bool ReadKey() {
  if (!platform::KeyWaiting()) return false;
  LiftFocusFrame();
  const bool end = ReadKeyboard();
  if (end) return true;
  PutFocusFrame();
  AnnounceFocus();
  return false;
}

}  // namespace

void RunEventLoop() {
  ForgetFocus();
  for (;;) {
    // Unsaved changes go into the recovery file between two events.
    KeepRecoveryFile();
    // Every action that changes the season is one undo step.
    if (ReadKey()) return;
    // A click takes the focus cursor away.
    if (MouseButtons() == 2) {
      DropFocus();
      BeginAction();
      RightClick();
      NoteAction();
    }
    if (MouseButtons() == 1) {
      DropFocus();
      BeginAction();
      const int last = LeftClick();
      NoteAction();
      if (last == button::Quit && MayQuit()) return;
    }
    if (const auto dropped = platform::TakeDroppedFile()) {
      LiftFocusFrame();
      BeginAction();
      OpenDroppedFile(*dropped);
      NoteAction();
      PutFocusFrame();
    }
    if (const auto text = platform::TakeDroppedText()) {
      BeginAction();
      OpenSeasonLink(*text);
      NoteAction();
    }
    if (const auto read = platform::TakeGameReadRequest()) {
      LiftFocusFrame();
      BeginAction();
      ReadGameAsked(read->exe, read->names);
      NoteAction();
      PutFocusFrame();
    }
    if (platform::TakeCloseRequest() && MayQuit()) return;
    RefreshTitle();  // a note on the title ends when due
  }
}

}  // namespace vlm

// The Game panel, in the dialog area (rows 0 to 60) in the look of the season
// file dialog:
//   row  5  "Game" and the path field (a game.exe or its folder, up to 255
//           characters, cut at its left with ".." where it does not fit)
//   row 19  what was found: the version and variant, or what is wrong (red)
//   row 32  "Names" and the names file field (a listed or typed name)
//   row 47  the names files beside the game (1,484 bytes), two to a page
//   right   Write, Read, Restore and Cancel (Esc)
#include "editor/game_panel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "editor/alert.h"
#include "editor/buttons.h"
#include "editor/dialog_focus.h"
#include "editor/dropped_kind.h"
#include "editor/game_actions.h"
#include "editor/keys.h"
#include "editor/pictures.h"
#include "editor/season_file_list.h"
#include "editor/session.h"
#include "editor/team_view.h"
#include "platform/dos/file_names.h"
#include "platform/pc/host.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/transliteration.h"
#include "season/game_write.h"
#include "season/season.h"
#include "video/mouse.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int PanelFace = 12, FieldFace = 43, LabelColour = 0, TextColour = 0, ErrorColour = 2;
constexpr int FieldLeft = 50, FieldRight = 243, TextLeft = 53, FieldTextWidth = FieldRight - TextLeft - 4;
constexpr int PathTop = 2, FoundY = 19, NamesTop = 29, ListY = 47;
constexpr int MaxPathLength = 255;
// Two names to a page, so that every 8.3 name (up to 92 pixels) shows whole.
constexpr int ListedNames = 2, ListSlotLeft = 53, ListSlotWidth = 96;
// Left of the list, under the labels: "<<" while pages come before, ">>" while pages follow.
constexpr int EarlierMarkerX = 5, LaterMarkerX = 25;

enum class Field { Path, Names };

struct Panel {
  std::string path;   // as typed or dropped
  std::string names;  // a listed name or a typed name or path
  FoundGame game;
  std::string holds;  // what the game holds now, by its history ("holds the original"); empty without one
  std::vector<std::string> names_files;
  int page = 0;
  std::array<ButtonEntry, 4> buttons{{
      {"Write", 248, 2, 317, 1, 0, 0},
      {"Read", 248, 16, 317, 1, 0, 0},
      {"Restore", 248, 31, 317, 1, 0, 0},
      {"Cancel", 248, 46, 317, 1, 0, 0},
  }};

  int Pages() const { return std::max(1, (static_cast<int>(names_files.size()) + ListedNames - 1) / ListedNames); }
  const std::string* ListedAt(int slot) const {
    const std::size_t index = static_cast<std::size_t>(page * ListedNames + slot);
    return slot >= 0 && slot < ListedNames && index < names_files.size() ? &names_files[index] : nullptr;
  }
};

// A step of the cursor over one character: the bytes of a letter beyond
// ASCII (UTF-8, from a path given whole) go together.
std::size_t StepLeft(const std::string& text, std::size_t at) {
  while (at > 0 && (static_cast<unsigned char>(text[--at]) & 0xC0) == 0x80) {
  }
  return at;
}
std::size_t StepRight(const std::string& text, std::size_t at) {
  while (at < text.size() && (static_cast<unsigned char>(text[++at]) & 0xC0) == 0x80) {
  }
  return std::min(at, text.size());
}

int FieldTop(Field field) { return field == Field::Path ? PathTop : NamesTop; }

constexpr int NoCursor = -1;

// The field with its text, as typed (letters the font lacks drawn as their
// closest ASCII over a dotted line), cut at its left so that its end is seen;
// while it takes keys, the underline cursor under the character at byte
// `cursor` (or after the end), the text before it cut at its left and the
// text after it cut at its right, so the cursor is seen.
void DrawField(Field field, const std::string& text, int cursor = NoCursor) {
  const int top = FieldTop(field);
  DrawSunkenBox(FieldLeft, top, FieldRight, top + 12, FieldFace);
  if (cursor == NoCursor) {
    DrawPathText(TextLeft, top + 3, PathCutAtLeft(text, FieldTextWidth), TextColour);
    return;
  }
  const std::size_t at = static_cast<std::size_t>(cursor);
  const std::string after = text.substr(at);
  // With text after the cursor, a third of the field is kept for it.
  const std::string before =
      PathCutAtLeft(text.substr(0, at), after.empty() ? FieldTextWidth - 3 : FieldTextWidth * 2 / 3);
  const int x = TextLeft + PathTextWidth(before);
  const int room = TextLeft + FieldTextWidth - x;
  const std::string shown_after =
      after.empty() || room < TextWidth("x..") ? std::string() : PathCutAtRight(after, room);
  DrawPathText(TextLeft, top + 3, before, TextColour);
  DrawPathText(x, top + 3, shown_after, TextColour);
  const std::size_t first = shown_after.empty() ? 0 : StepRight(shown_after, 0);
  const int width = shown_after.empty() ? 2 : PathTextWidth(shown_after.substr(0, first)) - 1;
  SetPenColour(TextColour);
  HLine(x, x + width - 1, top + 11);
}

void DrawFound(const Panel& p) {
  SetPenColour(PanelFace);
  FillRectangle(2, FoundY - 1, 245, FoundY + 8);
  if (p.game.Recognised() && !p.holds.empty()) {
    // A game with a history says which season it holds, in place of its variant.
    std::string line = p.holds + (p.game.writable ? "" : ", read-only");
    line[0] = static_cast<char>(line[0] - 'a' + 'A');
    DrawText(5, FoundY, ShortenedToWidth(platform::AsciiOf(line), 238), TextColour);
  } else if (p.game.Recognised()) {
    // A read-only game is read as any other; Write says why it cannot write.
    DrawText(5, FoundY, DescribeGame(p.game) + (p.game.writable ? "" : ", read-only"), TextColour);
  } else {
    // Nothing typed yet is no error: the hint in the panel's own colour.
    DrawText(5, FoundY, ShortenedToWidth(p.game.shown, 238), p.path.empty() ? TextColour : ErrorColour);
  }
}

void DrawList(const Panel& p) {
  SetPenColour(PanelFace);
  FillRectangle(2, ListY - 1, 245, ListY + 9);
  for (int slot = 0; slot < ListedNames; ++slot) {
    if (const std::string* name = p.ListedAt(slot)) {
      // A longer name is cut in its middle, as the season lists cut theirs, so that its end shows.
      DrawPathText(ListSlotLeft + ListSlotWidth * slot, ListY, ShortenedInMiddle(*name, ListSlotWidth - 4), TextColour);
    }
  }
  if (p.page > 0) DrawText(EarlierMarkerX, ListY, "<<", TextColour);
  if (p.page + 1 < p.Pages()) DrawText(LaterMarkerX, ListY, ">>", TextColour);
}

void DrawPanel(const Panel& p) {
  HidePointer();
  DrawRaisedBox(0, 0, 319, 60, PanelFace);
  DrawText(5, PathTop + 3, "Game", LabelColour);
  DrawField(Field::Path, p.path);
  DrawFound(p);
  DrawText(5, NamesTop + 3, "Names", LabelColour);
  DrawField(Field::Names, p.names);
  DrawList(p);
  for (const ButtonEntry& b : p.buttons) DrawEntry(b);
  ShowPointer();
}

// Looks at the typed path again: what it is, the names files beside it, and
// the names file chosen (kept when it is still there, else the only one).
void Refresh(Panel& p) {
  p.game = FindGame(p.path);
  p.holds = p.game.Recognised() ? WhatTheGameHolds(p.game.exe) : std::string();
  p.names_files = p.game.exe.empty() ? std::vector<std::string>{} : SortedSeasonFiles(NamesFilesBeside(p.game.exe));
  p.page = 0;
  if (p.names.empty() && p.names_files.size() == 1) p.names = p.names_files[0];
  if (!p.game.exe.empty()) RememberedGame().exe = p.game.exe;
  if (!p.game.exe.empty() && !p.names.empty()) RememberedGame().names = NamesPathFor(p.game.exe, p.names);
}

std::string StartingNames(const std::string& exe) {
  const std::string& names = RememberedGame().names;
  if (names.empty()) return {};
  const std::string folder = platform::FolderPrefixOf(names);
  return !exe.empty() && folder == platform::FolderPrefixOf(exe) ? names.substr(folder.size()) : names;
}

// The panel on the game at `path` (a game.exe or its folder), with the only
// names file beside it, else the one last used.
void TakeGamePath(Panel& p, const std::string& path) {
  p.path = path;
  p.names.clear();
  Refresh(p);
  if (!p.game.exe.empty() && p.names.empty()) p.names = StartingNames(p.game.exe);
}

// A file dropped onto the window while the panel is open: a game or its
// folder is taken for the path field and any other file but a season for the
// names field. A season is left waiting; the main screen opens it once the
// panel is closed.
bool DropForPanel() {
  const std::string* next = platform::NextDroppedFile();
  if (next == nullptr) return false;
  const DroppedKind kind = DroppedKindOf(*next);
  return kind == DroppedKind::Game || kind == DroppedKind::Unknown;
}

void TakeDrop(Panel& p) {
  const std::string path = *platform::TakeDroppedFile();
  if (DroppedKindOf(path) == DroppedKind::Game) {
    // A names file given by its own path (dropped, or typed with its folder)
    // stays chosen for the new game; a name from the list belongs to the old one.
    const std::string names = p.names;
    TakeGamePath(p, path);
    if (!platform::FolderPrefixOf(names).empty()) {
      p.names = names;
      Refresh(p);
    }
  } else {
    p.names = path;
    Refresh(p);
  }
  DrawPanel(p);
}

// The field takes keys as the editor's text entries do: characters go in
// before the underline cursor; Backspace and Del delete, Left, Right, Home and
// End move, Ins brings back the text it started with, Esc empties it; Enter,
// a press anywhere, or a file dropped for the panel ends it, and so do Tab
// and Shift+Tab (left for the panel's focus cursor, `tabbed` then set). Esc on
// an empty field gives nothing: the panel is to close, as Esc elsewhere.
std::optional<std::string> EditField(Field field, std::string text, bool* tabbed = nullptr) {
  const std::string kept = text;
  std::size_t at = text.size();
  bool redraw = true;
  for (;;) {
    if (redraw) {
      HidePointer();
      DrawField(field, text, static_cast<int>(at));
      ShowPointer();
    }
    redraw = false;
    const int key = PollKey();
    if (key == EnterKey || DropForPanel()) break;
    if (key == NoKey) {
      // A press ends the field only once every key typed before it is in:
      // keys and a click that arrive together (a fast typist's last letters
      // and the click on Write, even in the very poll that reads the press)
      // keep their order.
      if (MouseButtons() != 0 && !platform::KeyWaiting()) break;
      continue;
    }
    if (key == KeyCode(platform::Key::Tab) || key == KeyCode(platform::Key::ShiftTab)) {
      platform::UnreadKey();
      if (tabbed != nullptr) *tabbed = true;
      break;
    }
    if (key == EscKey && text.empty()) return std::nullopt;
    if (key == EscKey) {
      text.clear();
      at = 0;
    } else if (key == 8 && at > 0) {
      const std::size_t from = StepLeft(text, at);
      text.erase(from, at - from);
      at = from;
    } else if (const auto typed = platform::TypedCharacterOfLastKey(); typed && key != 8 && key >= 32) {
      // Typed text goes in exactly as typed (UTF-8), one character whole;
      // the later keys of a letter typed as several ("ss") are its own.
      if (typed->empty() || text.size() + typed->size() > static_cast<std::size_t>(MaxPathLength)) continue;
      text.insert(at, *typed);
      at += typed->size();
    } else if (key >= 32 && key < 127 && text.size() < static_cast<std::size_t>(MaxPathLength)) {
      text.insert(at++, 1, static_cast<char>(key));
    } else if (key == KeyCode(platform::Key::Left)) {
      at = StepLeft(text, at);
    } else if (key == KeyCode(platform::Key::Right)) {
      at = StepRight(text, at);
    } else if (key == KeyCode(platform::Key::Home)) {
      at = 0;
    } else if (key == KeyCode(platform::Key::End)) {
      at = text.size();
    } else if (key == KeyCode(platform::Key::Del) && at < text.size()) {
      text.erase(at, StepRight(text, at) - at);
    } else if (key == KeyCode(platform::Key::Ins)) {
      text = kept;
      at = text.size();
    } else {
      continue;  // a key the field does not take
    }
    redraw = true;
  }
  HidePointer();
  DrawField(field, text);
  ShowPointer();
  return text;
}

void TurnPage(Panel& p, int pages) {
  const int page = std::clamp(p.page + pages, 0, p.Pages() - 1);
  if (page == p.page) return;
  p.page = page;
  HidePointer();
  DrawList(p);
  ShowPointer();
}

int ListSlotAt(int x, int y) {
  if (y < ListY - 1 || y > ListY + 9 || x < ListSlotLeft) return -1;
  const int slot = (x - ListSlotLeft) / ListSlotWidth;
  return slot < ListedNames ? slot : -1;
}

bool InField(Field field, int x, int y) {
  return x >= FieldLeft && x <= FieldRight && y >= FieldTop(field) && y <= FieldTop(field) + 12;
}

// Runs button b (0 Write, 1 Read, 2 Restore); returns whether the panel closes.
bool RunAction(Panel& p, int b) {
  const GameTarget target{p.game, NamesPathFor(p.game.exe, p.names)};
  const ActionOutcome outcome = b == 0 ? WriteToGame(target) : b == 1 ? ReadFromGame(target) : RestoreGame(target);
  if (outcome.look_again) Refresh(p);
  if (!outcome.closes) DrawPanel(p);
  return outcome.closes;
}

// The focus cursor's controls: the fields, the names listed, the buttons.
constexpr int PathId = 1, NamesId = 2, FirstListedId = 10, FirstButtonId = 20;

std::vector<FocusTarget> FocusOrder(const Panel& p) {
  std::vector<FocusTarget> order;
  order.push_back({PathId, {FieldLeft, PathTop, FieldRight, PathTop + 12}});
  order.push_back({NamesId, {FieldLeft, NamesTop, FieldRight, NamesTop + 12}});
  for (int slot = 0; slot < ListedNames; ++slot) {
    const int left = ListSlotLeft + ListSlotWidth * slot;
    order.push_back({FirstListedId + slot, {left - 2, ListY - 1, left + ListSlotWidth - 4, ListY + 8}});
  }
  for (int b = 0; b < static_cast<int>(p.buttons.size()); ++b) {
    const ButtonEntry& e = p.buttons[static_cast<std::size_t>(b)];
    order.push_back({FirstButtonId + b, {e.left, e.top, e.right, e.bottom}});
  }
  return order;
}

std::string WordsOf(const Panel& p, int id) {
  if (id == PathId) return "Game: " + (p.path.empty() ? std::string("empty") : p.path);
  if (id == NamesId) return "Names: " + (p.names.empty() ? std::string("empty") : p.names);
  if (id < FirstButtonId) {
    const std::string* name = p.ListedAt(id - FirstListedId);
    return name != nullptr ? "Names file " + *name : "No names file here";
  }
  static constexpr const char* kButtons[] = {"Write: puts the season into the game", "Read: makes a season of the game",
                                             "Restore: puts the originals back", "Cancel"};
  return kButtons[id - FirstButtonId];
}

void ChooseListed(Panel& p, int slot) {
  const std::string* name = p.ListedAt(slot);
  if (name == nullptr) return;
  p.names = *name;
  RememberedGame().names = NamesPathFor(p.game.exe, p.names);
  HidePointer();
  DrawField(Field::Names, p.names);
  ShowPointer();
}

// The names field's entry; false when Esc on its empty field closes the panel.
bool EditNames(Panel& p, DialogFocus& focus) {
  bool tabbed = false;
  const auto typed = EditField(Field::Names, p.names, &tabbed);
  if (!typed) return false;
  p.names = *typed;
  Refresh(p);
  DrawPanel(p);
  if (tabbed) focus.Set(NamesId);
  return true;
}

void RunPanel(const std::string& initial_path, const std::string& initial_names) {
  Panel p;
  for (ButtonEntry& b : p.buttons) LayoutEntry(b);
  if (initial_path.empty()) {
    p.path = RememberedGame().exe;
    p.names = StartingNames(p.path);
    Refresh(p);
  } else {
    TakeGamePath(p, initial_path);
    if (!initial_names.empty()) {
      p.names = initial_names;
      Refresh(p);
    }
  }
  FinishInterruptedWrite(p.game);
  DrawPanel(p);
  platform::MouseTakeWheel();  // notches from before the panel opened
  DialogFocus focus(FocusOrder(p), [&p](int id) { return WordsOf(p, id); });
  // With no game to show, the path field takes keys at once.
  bool edit_path = p.path.empty();
  for (;;) {
    if (edit_path) {
      edit_path = false;
      focus.Lift();
      bool tabbed = false;
      const auto typed = EditField(Field::Path, p.path, &tabbed);
      if (!typed) return;
      p.path = *typed;
      Refresh(p);
      DrawPanel(p);
      if (tabbed) focus.Set(PathId);
    }
    const int key = PollKey();
    if (key == EscKey) return;
    if (DropForPanel()) {
      focus.Lift();
      TakeDrop(p);
      focus.Put();
      continue;
    }
    const int notches = platform::MouseTakeWheel();
    const int pages = key == KeyCode(platform::Key::PageUp)     ? -1
                      : key == KeyCode(platform::Key::PageDown) ? 1
                                                                : notches;
    if (pages != 0) {
      focus.Lift();
      TurnPage(p, pages);
      focus.Put();
      continue;
    }
    if (key != NoKey) {
      // Tab and Shift+Tab move the cursor; Enter or Space on it is a click there.
      const FocusPress pressed = focus.Take(key);
      if (pressed.id == PathId) {
        edit_path = true;
        continue;
      }
      if (pressed.id == NamesId && !EditNames(p, focus)) return;
      if (pressed.id >= FirstListedId && pressed.id < FirstButtonId) ChooseListed(p, pressed.id - FirstListedId);
      if (pressed.id >= FirstButtonId) {
        const int b = pressed.id - FirstButtonId;
        if (b == 3 || RunAction(p, b)) return;
      }
      focus.Put();
      continue;
    }
    if (MouseButtons() != 1) continue;
    focus.Drop();
    const int x = MouseX(), y = MouseY();
    if (InField(Field::Path, x, y)) {
      WaitForNoButtons();
      edit_path = true;
      continue;
    }
    if (InField(Field::Names, x, y)) {
      WaitForNoButtons();
      if (!EditNames(p, focus)) return;
      continue;
    }
    ChooseListed(p, ListSlotAt(x, y));
    for (int b = 0; b < static_cast<int>(p.buttons.size()); ++b) {
      if (!PointerOn(p.buttons[static_cast<std::size_t>(b)])) continue;
      if (!PressEntry(p.buttons[static_cast<std::size_t>(b)])) break;
      if (b == 3 || RunAction(p, b)) return;
      break;
    }
    WaitForNoButtons();
  }
}

}  // namespace

GameChoice& RememberedGame() {
  static GameChoice choice;
  return choice;
}

void GamePanel(const std::string& initial_path, const std::string& initial_names) {
  BeginAction();
  const int x = MouseX(), y = MouseY();
  SetMouseArea(0, 0, 319, 60, 160, 30);
  RunPanel(initial_path, initial_names);
  WaitForNoButtons();
  SetMouseArea(0, 0, 319, 199, x, y);
  RedrawPaletteAndTeam();
  NoteAction();
}

}  // namespace vlm

// The key help (F2, Ctrl+H): every key of the editor on the dialog area, in
// three pages of two columns; a key or a click turns the page, Esc closes it.
#include <array>
#include <string_view>

#include "editor/buttons.h"
#include "editor/dialogs.h"
#include "editor/keys.h"
#include "editor/pictures.h"
#include "video/mouse.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int PanelFace = 12, TitleColour = 2, KeyColour = 0, TextColour = 47;
constexpr int Rows = 6, RowHeight = 9, Top = 4, ColumnWidth = 160, DescriptionAt = 72;

struct KeyRow {
  std::string_view key;
  std::string_view what;  // empty: `key` is the page's title or its hint, in red
};
using Page = std::array<KeyRow, 2 * Rows>;

// Column by column, six rows each.
constexpr std::array<Page, 3> kPages = {{
    {{{"Keys, page 1 of 3", ""},
      {"F1", "the probe"},
      {"F2, Ctrl+H", "these keys"},
      {"F3, Ctrl+G", "Game panel"},
      {"Ctrl+S", "Save"},
      {"Ctrl+O", "Load"},
      {"Ctrl+Q", "Quit"},
      {"Ctrl+Z", "undo"},
      {"Ctrl+Y", "redo"},
      {"PgUp", "team <<"},
      {"PgDn", "team >>"},
      {"Any key: more", ""}}},
    {{{"Keys, page 2 of 3", ""},
      {"Ctrl+Left", "team <<"},
      {"Ctrl+Right", "team >>"},
      {"Ctrl+Shift+Z", "redo"},
      {"F11", "full screen"},
      {"F12", "screenshot"},
      {"Alt+Enter", "full screen"},
      {"Esc", "Cancel"},
      {"Enter", "OK"},
      {"PgUp, PgDn", "list pages"},
      {"Wheel", "list pages"},
      {"Any key: more", ""}}},
    {{{"Typing, page 3 of 3", ""},
      {"Backspace", "erase left"},
      {"Del", "erase"},
      {"Left, Right", "move"},
      {"Home, End", "to an end"},
      {"Ins", "as it was"},
      {"Esc", "clear"},
      {"Enter", "done"},
      {"In a question:", ""},
      {"Enter, Esc", "OK, Cancel"},
      {"Ctrl+S", "Save"},
      {"Any key: close", ""}}},
}};

void DrawPage(const Page& page) {
  HidePointer();
  DrawRaisedBox(0, 0, 319, 60, PanelFace);
  for (int i = 0; i < 2 * Rows; ++i) {
    const KeyRow& row = page[static_cast<std::size_t>(i)];
    const int x = 5 + ColumnWidth * (i / Rows), y = Top + RowHeight * (i % Rows);
    if (row.what.empty()) {
      DrawText(x, y, row.key, TitleColour);
      continue;
    }
    DrawText(x, y, row.key, KeyColour);
    DrawText(x + MaxInt(DescriptionAt, TextWidth(row.key) + 6), y, row.what, TextColour);
  }
  ShowPointer();
}

// The next key or click; false for Esc or the right button, which close the help.
bool NextPress() {
  for (;;) {
    const int key = PollKey();
    if (key == EscKey) return false;
    if (key != NoKey) return true;
    if (MouseButtons() != 0) {
      const bool right = MouseButtons() == 2;
      WaitForNoButtons();
      return !right;
    }
  }
}

}  // namespace

void KeyHelpPanel() {
  for (const Page& page : kPages) {
    DrawPage(page);
    if (!NextPress()) break;
  }
  HidePointer();
  DrawPaletteGrid();
  ShowPointer();
}

}  // namespace vlm

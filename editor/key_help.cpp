// The key help (F2, Ctrl+H): every key of the editor's key table
// (editor/key_bindings.cpp) on the dialog area, in pages of two columns; a key
// or a click turns the page, Esc closes it.
#include <string>
#include <vector>

#include "editor/buttons.h"
#include "editor/dialogs.h"
#include "editor/key_bindings.h"
#include "editor/keys.h"
#include "editor/pictures.h"
#include "video/mouse.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int PanelFace = 12, TitleColour = 2, KeyColour = 0, TextColour = 47;
constexpr int Rows = 6, RowHeight = 9, Top = 4, ColumnWidth = 160, DescriptionAt = 72, Left = 5;
constexpr int CellsPerPage = 2 * Rows, ContentCells = CellsPerPage - 2;  // less the title and the hint

struct Cell {
  std::string key;
  std::string what;  // empty: `key` is a title, in red
};

int WhatAt(const std::string& key) { return MaxInt(DescriptionAt, TextWidth(key) + 6); }

// The rows of every place the editor reads, each under its place's title; a row
// whose two keys do not fit its column beside its words takes a cell for each.
std::vector<Cell> ContentOfTable() {
  std::vector<Cell> cells;
  bool first = true;
  KeyPlace place = KeyPlace::MainScreen;
  for (const KeyBinding& binding : KeyBindings()) {
    if (binding.place == KeyPlace::Browser) continue;
    if (!first && binding.place != place) cells.push_back({std::string(PlaceTitle(binding.place)) + ":", ""});
    first = false;
    place = binding.place;
    const std::string keys = KeysOf(binding);
    const std::string words(binding.words);
    if (WhatAt(keys) + TextWidth(words) <= ColumnWidth - Left) {
      cells.push_back({keys, words});
      continue;
    }
    for (const KeyChord& chord : binding.chords) {
      if (!chord.Empty()) cells.push_back({std::string(chord.name), words});
    }
  }
  return cells;
}

// Pages of a title, the content and the hint; a place's title never ends a page.
std::vector<std::vector<Cell>> Pages() {
  std::vector<std::vector<Cell>> pages;
  std::vector<Cell> page;
  for (const Cell& cell : ContentOfTable()) {
    const int room = ContentCells - static_cast<int>(page.size());
    if (room == 0 || (room == 1 && cell.what.empty())) {
      pages.push_back(page);
      page.clear();
    }
    page.push_back(cell);
  }
  if (!page.empty()) pages.push_back(page);
  const int count = static_cast<int>(pages.size());
  for (int n = 0; n < count; ++n) {
    std::vector<Cell>& p = pages[static_cast<std::size_t>(n)];
    p.resize(ContentCells);
    p.insert(p.begin(), Cell{"Keys, page " + std::to_string(n + 1) + " of " + std::to_string(count), ""});
    p.push_back(Cell{n + 1 < count ? "Any key: more" : "Any key: close", ""});
  }
  return pages;
}

void DrawPage(const std::vector<Cell>& page) {
  HidePointer();
  DrawRaisedBox(0, 0, 319, 60, PanelFace);
  for (int i = 0; i < CellsPerPage; ++i) {
    const Cell& cell = page[static_cast<std::size_t>(i)];
    const int x = Left + ColumnWidth * (i / Rows), y = Top + RowHeight * (i % Rows);
    if (cell.what.empty()) {
      DrawText(x, y, cell.key, TitleColour);
      continue;
    }
    DrawText(x, y, cell.key, KeyColour);
    DrawText(x + WhatAt(cell.key), y, cell.what, TextColour);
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

int KeyHelpPageCount() { return static_cast<int>(Pages().size()); }

void KeyHelpPanel() {
  for (const std::vector<Cell>& page : Pages()) {
    DrawPage(page);
    if (!NextPress()) break;
  }
  HidePointer();
  DrawPaletteGrid();
  ShowPointer();
}

}  // namespace vlm

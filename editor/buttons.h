// The 60 controls of the editor: laid out once, drawn raised or sunken,
// hit-tested and pressed.
#pragma once

#include <array>
#include <string_view>

namespace vlm {

struct ButtonEntry {
  std::string_view caption;
  int left, top, right;
  int kind;    // 0 panel box, 1 push button
  int state;   // 0 up, 1 down
  int bottom;  // before LayoutButtons: 0 or a height; after: the bottom edge
  int captionX = 0, captionY = 0;
};

// Entries 1..60; [0] unused. Starts as the built-in table.
extern std::array<ButtonEntry, 61> ButtonTable;

void LayoutButtons();
void DrawRaisedBox(int x1, int y1, int x2, int y2, int face);
void DrawSunkenBox(int x1, int y1, int x2, int y2, int face);
void DrawButton(int n);
int ButtonAt(int first);
bool PressButton(int n);

}  // namespace vlm

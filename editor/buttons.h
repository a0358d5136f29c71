// The 60 controls of the editor: laid out once, drawn raised or sunken,
// hit-tested and pressed.
#pragma once

#include <array>

#include "tables/button_table.h"

namespace vlm {

// Entries 1..60; [0] unused. Starts as the built-in table.
extern std::array<ButtonEntry, ButtonEntries + 1> ButtonTable;

ButtonEntry& Button(int n);
void LayoutButtons();
void DrawRaisedBox(int x1, int y1, int x2, int y2, int face);
void DrawSunkenBox(int x1, int y1, int x2, int y2, int face);
void DrawButton(int n);
// Draws entry n pressed down and leaves its state up again, for a control
// whose action runs while it is held.
void DrawHeldDown(int n);
int ButtonAt(int first);

// The same for a control of a panel's own beside the table (laid out,
// drawn, hit-tested and pressed as the table's entries are).
void LayoutEntry(ButtonEntry& b);
void DrawEntry(const ButtonEntry& b);
bool PointerOn(const ButtonEntry& b);
bool PressEntry(ButtonEntry& b);
bool PressButton(int n);
// Waits, polling the mouse, until no mouse button is down.
void WaitForNoButtons();

}  // namespace vlm

/*
 * Prints the usage page from a table of two-coloured rows, then adds the lines that do not fit the
 * table and waits for a key. The colour is console state shared by these writes: each row ends in
 * light grey, and the lines after the table rely on that.
 */
#include "app/usage.h"

#include <string_view>

#include "platform/dos/console.h"

namespace vlm {

namespace {

// One screen row, the white part directly followed by the grey. Nothing is padded in code, so the
// blanks that open the grey text set the column: "velmarin file" has 13 characters and 12 blanks
// follow, which puts the dash in column 26. A longer white text needs fewer blanks.
struct UsageRow {
  std::string_view white;
  std::string_view grey;
};

// The dashes of the command rows stand in column 26; continuation rows begin
// their text in column 28.
// clang-format off
constexpr UsageRow kRows[] = {
    {"",                         "usage (see manual for details):"},
    {"",                         ""},
    {"velmarin file",            "            - file.vlm will be loaded instead of 1994 data."},
    {"velmarin /?",              "              - this page."},
    {"velmarin /m vlm exe name", " - modify game.exe and names using the specified"},
    {"",                         "                           *.vlm file."},
    {"velmarin /c vlm exe name", " - create/modify a *.vlm file using the specified"},
    {"",                         "                           game.exe and names."},
    {"velmarin /n vlm name",     "     - create/modify a names file using the specified"},
    {"",                         "                           *.vlm file."},
    {"velmarin /s vlm",          "          - show settings of a *.vlm file."},
    {"velmarin /e vlm n",        "        - export *.car and *.hel files of team #n (0<n<19)."},
    {"",                         ""},
    {"",                         ""},
    {"Notes:",                   "   1. *.vlm files must exist in the DATA Directory"},
    {"",                         "            (no path specification allowed)."},
};
// clang-format on

void WriteRow(std::string_view white, std::string_view grey) {
  platform::ConsoleSetColour(platform::White);
  platform::ConsoleWrite(white);
  platform::ConsoleSetColour(platform::LightGrey);
  platform::ConsoleWriteLine(grey);
}

}  // namespace

void ShowUsage() {
  for (const UsageRow& row : kRows) WriteRow(row.white, row.grey);
  // Row 17 has a white word in the middle.
  platform::ConsoleWrite("         2. game.exe and *.vlm files have ");
  // The table has 16 rows and can only go from white to grey, so this row is written in pieces,
  // with the line left open until the last.
  platform::ConsoleSetColour(platform::White);
  platform::ConsoleWrite("no");
  platform::ConsoleSetColour(platform::LightGrey);
  platform::ConsoleWriteLine(" extension,");
  platform::ConsoleWriteLine("            names files do need it, if exists.");
  platform::ConsoleWriteLine("         3. if a specified name file doesn't exist, it will be created.");
  // Column 1 of row 25. The prompt is written without a line end, which could scroll a 25-row
  // screen.
  platform::ConsoleMoveTo(1, 25);
  platform::ConsoleWrite("hit any key to continue");
  platform::WaitForAnyKey();
}

}  // namespace vlm

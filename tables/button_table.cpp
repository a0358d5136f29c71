// The editor's 60 controls. Kind 0 is a panel box, 1 a push button; state 1
// draws the entry sunken (a value box or a field). Boxes are inclusive; bottom
// 0 means the standard height of 13 rows.
#include "tables/button_table.h"

namespace vlm {

// clang-format off
const std::array<ButtonEntry, ButtonEntries + 1> BuiltInButtonTable = {{
  //  caption    left  top  right kind state bottom
  {"",            0,    0,    0,   0,   0,   0},  // unused
  {"Save",      244,   64,  280,   1,   0,   0},  //  1 main screen: save a season file
  {"Load",      283,   64,  319,   1,   0,   0},  //  2 main screen: load a season file
  {"Quit",      244,   94,  319,   1,   0,   0},  //  3 main screen: leave the editor
  {"<<",        244,  111,  280,   1,   0,   0},  //  4 main screen: previous team
  {">>",        283,  111,  319,   1,   0,   0},  //  5 main screen: next team
  {"Options",   244,   79,  319,   1,   0,   0},  //  6 main screen: options dialog
  {" ",           0,   62,  206,   0,   1,   0},  //  7 team name and engine name field
  {" ",         209,   62,  241,   0,   1,   0},  //  8 horsepower field
  {" ",           0,  141,   22,   0,   1,   0},  //  9 first driver's car switch
  {" ",           0,  127,  157,   0,   1,   0},  // 10 first driver's name field
  {" ",         162,  141,  184,   0,   1,   0},  // 11 second driver's car switch
  {" ",         162,  127,  319,   0,   1,   0},  // 12 second driver's name field
  {"<",         104,  141,  116,   1,   0,   0},  // 13 first driver, first rating down
  {" ",         117,  141,  144,   1,   1,   0},  // 14   its value
  {">",         145,  141,  157,   1,   0,   0},  // 15   up
  {"<",         104,  155,  116,   1,   0,   0},  // 16 first driver, second rating down
  {" ",         117,  155,  144,   1,   1,   0},  // 17   its value
  {">",         145,  155,  157,   1,   0,   0},  // 18   up
  {"<",         266,  141,  278,   1,   0,   0},  // 19 second driver, first rating down
  {" ",         279,  141,  306,   1,   1,   0},  // 20   its value
  {">",         307,  141,  319,   1,   0,   0},  // 21   up
  {"<",         266,  155,  278,   1,   0,   0},  // 22 second driver, second rating down
  {" ",         279,  155,  306,   1,   1,   0},  // 23   its value
  {">",         307,  155,  319,   1,   0,   0},  // 24   up
  {"Photo",     104,  187,  157,   1,   0,   0},  // 25 photo view, first driver
  {"Photo",     266,  187,  319,   1,   0,   0},  // 26 photo view, second driver
  {"I",         162,  187,  182,   1,   0,   0},  // 27 never drawn nor handled
  {"<<",         62,  154,  126,   1,   0,   0},  // 28 exchange dialogs: previous page
  {">>",        128,  154,  192,   1,   0,   0},  // 29 exchange dialogs: next page
  {"Cancel",    194,  154,  258,   1,   0,   0},  // 30 exchange dialogs: cancel
  {" ",         248,   16,  317,   0,   1,   0},  // 31 season file dialog: name field
  {"Cancel",    248,   46,  317,   1,   0,   0},  // 32 season file dialog: cancel
  {"OK",        248,   31,  317,   1,   0,   0},  // 33 season file dialog: OK
  {" ",         266,  155,  278,   1,   0,   0},  // 34 unused (the box of entry 22)
  {"<",         148,   62,  160,   1,   0,   0},  // 35 colour editor, red down
  {" ",         161,   62,  188,   1,   1,   0},  // 36   red value
  {">",         189,   62,  201,   1,   0,   0},  // 37   red up
  {"<",         148,   77,  160,   1,   0,   0},  // 38 colour editor, green down
  {" ",         161,   77,  188,   1,   1,   0},  // 39   green value
  {">",         189,   77,  201,   1,   0,   0},  // 40   green up
  {"<",         148,   92,  160,   1,   0,   0},  // 41 colour editor, blue down
  {" ",         161,   92,  188,   1,   1,   0},  // 42   blue value
  {">",         189,   92,  201,   1,   0,   0},  // 43   blue up
  {"Reset",     128,  114,  197,   1,   0,   0},  // 44 colour editor: reset
  {"Cancel",    128,  129,  197,   1,   0,   0},  // 45 colour editor: cancel
  {"OK",        128,  144,  197,   1,   0,   0},  // 46 colour editor: OK
  {"Cancel",    248,   46,  317,   1,   0,   0},  // 47 unused (the box of entries 32 and 48)
  {"OK",        248,   46,  317,   1,   0,   0},  // 48 options dialog: OK
  {"<",         146,    6,  158,   1,   0,   0},  // 49 options, first row down
  {" ",         159,    6,  192,   1,   1,   0},  // 50   its value
  {">",         193,    6,  206,   1,   0,   0},  // 51   up
  {"<",         146,   22,  158,   1,   0,   0},  // 52 options, second row down
  {" ",         159,   22,  192,   1,   1,   0},  // 53   its value
  {">",         193,   22,  206,   1,   0,   0},  // 54   up
  {" ",          94,   38,  111,   1,   1,   0},  // 55 options: driving aid 1
  {" ",         113,   38,  130,   1,   1,   0},  // 56 options: driving aid 2
  {" ",         132,   38,  149,   1,   1,   0},  // 57 options: driving aid 3
  {" ",         151,   38,  168,   1,   1,   0},  // 58 options: driving aid 4
  {" ",         170,   38,  187,   1,   1,   0},  // 59 options: driving aid 5
  {" ",         189,   38,  206,   1,   1,   0},  // 60 options: driving aid 6
}};
// clang-format on

}  // namespace vlm

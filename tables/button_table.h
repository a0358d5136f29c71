// The editor's 60 controls as they stand before LayoutButtons (captions,
// boxes, kinds and resting states), and the names of the entries.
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

inline constexpr int ButtonEntries = 60;

// Entries 1..60; [0] unused. Every stored bottom is 0 (standard height).
extern const std::array<ButtonEntry, ButtonEntries + 1> BuiltInButtonTable;

// The entries by name.
namespace button {

// The main screen, entries 1..26.
inline constexpr int Save = 1, Load = 2, Quit = 3, PreviousTeam = 4, NextTeam = 5, Options = 6;
inline constexpr int NameField = 7;  // the team name (left part) and the engine name
inline constexpr int HorsepowerField = 8;
inline constexpr int FirstCarSwitch = 9, FirstDriverName = 10, SecondCarSwitch = 11, SecondDriverName = 12;
// Rating rows of three (down, value, up): the first driver's two ratings are
// 13..15 and 16..18, the second driver's 19..21 and 22..24.
inline constexpr int FirstRatingArrow = 13, SecondSlotRatingArrow = 19, LastRatingArrow = 24;
inline constexpr int FirstPhoto = 25, SecondPhoto = 26;
inline constexpr int LastOfMainScreen = 26;

// The team and driver exchange dialogs.
inline constexpr int ExchangePrevious = 28, ExchangeNext = 29, ExchangeCancel = 30;

// The season file dialog.
inline constexpr int FileName = 31, FileCancel = 32, FileOk = 33;

// The colour editor: rows of three (down, value, up) for red 35..37, green
// 38..40 and blue 41..43.
inline constexpr int ColourFirstArrow = 35, ColourLastArrow = 43;
inline constexpr int ColourReset = 44, ColourCancel = 45, ColourOk = 46;

// The options dialog.
inline constexpr int OptionsOk = 48;
inline constexpr int HorsepowerDown = 49, HorsepowerValue = 50, HorsepowerUp = 51;
inline constexpr int GripDown = 52, GripValue = 53, GripUp = 54;
inline constexpr int FirstAidSwitch = 55, LastAidSwitch = 60;

}  // namespace button

}  // namespace vlm

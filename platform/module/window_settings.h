// How the editor's window opens and how it was when it closed: plain data,
// since it is handed across to the window module (which may carry its own
// copy of the C++ run-time) and filled in by it.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

namespace vlm::platform {

// How the 320 x 200 picture is brought to the window's size, always at 4:3:
//   Sharp:   whole-number nearest-neighbour upscale, then linear filtering the rest of the way;
//   Integer: whole-number nearest-neighbour factors only (black bars around it);
//   Smooth:  linear filtering all the way.
enum class Scaling : int { Sharp, Integer, Smooth };
// Their names in the settings file and on the command line, in that order.
inline constexpr std::string_view ScalingNames[] = {"sharp", "integer", "smooth"};
// The scaling of a name; none for a name that is not one of them.
constexpr std::optional<Scaling> ScalingNamed(std::string_view name) {
  for (std::size_t i = 0; i < std::size(ScalingNames); ++i) {
    if (name == ScalingNames[i]) return static_cast<Scaling>(i);
  }
  return std::nullopt;
}

inline constexpr int MinimumWindowWidth = 320;
inline constexpr int MinimumWindowHeight = 240;
inline constexpr int DefaultWindowWidth = 960;  // 320 x 200 at 4:3, three times
inline constexpr int DefaultWindowHeight = 720;
// The largest width or height a window is asked for (the settings, --window).
inline constexpr int LargestWindowSide = 16384;

struct WindowGeometry {
  int width = DefaultWindowWidth;  // the size and place in a window (not fullscreen)
  int height = DefaultWindowHeight;
  bool has_position = false;  // false: centred on the first display
  int x = 0;
  int y = 0;
  bool fullscreen = false;
  bool operator==(const WindowGeometry&) const = default;
};

inline constexpr std::size_t MaxFolderBytes = 4096;

struct WindowSettings {
  // In: how the window opens. Out, when the window closes: its size and place
  // in a window (the last ones before fullscreen, if it ended fullscreen) and
  // whether it was fullscreen.
  WindowGeometry geometry;
  Scaling scaling = Scaling::Sharp;
  // Where F12 screenshots go; empty: the current folder.
  char screenshot_folder[MaxFolderBytes] = {};
};

}  // namespace vlm::platform

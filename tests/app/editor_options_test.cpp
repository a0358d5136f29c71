// The editor's options for one run: how they are taken from the command line,
// how they change the window's start, and that they are not remembered unless
// the user then changed the window himself.
#include "app/editor_options.h"

#include <gtest/gtest.h>

namespace vlm {
namespace {

using platform::Scaling;
using platform::WindowSettings;

// TakeEditorOptions edits the vector in place: it removes the editor's options together with their
// values and leaves the other arguments in order. No value returned means the line was accepted; a
// value means it was refused. The cases cover both spellings, "--window 800x600" and
// "--window=1280X960", and a repeated --scale, where the last one wins: integer then sharp gives
// Sharp.
TEST(EditorOptions, AreTakenOutWhereverTheyStand) {
  struct Case {
    std::vector<std::string> args, rest;
    bool fullscreen;
    int width, height;  // 0: not given
    std::optional<Scaling> scaling;
  } cases[] = {
      {{"velmarin"}, {"velmarin"}, false, 0, 0, std::nullopt},
      {{"velmarin", "--fullscreen", "mine"}, {"velmarin", "mine"}, true, 0, 0, std::nullopt},
      {{"velmarin", "mine", "--window", "800x600"}, {"velmarin", "mine"}, false, 800, 600, std::nullopt},
      {{"velmarin", "--window=1280X960", "--scale=smooth"}, {"velmarin"}, false, 1280, 960, Scaling::Smooth},
      {{"velmarin", "--scale", "integer", "--scale", "sharp"}, {"velmarin"}, false, 0, 0, Scaling::Sharp},
      {{"velmarin", "--help", "-x"}, {"velmarin", "--help", "-x"}, false, 0, 0, std::nullopt},  // not theirs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    std::vector<std::string> args = c.args;
    EditorOptions options;
    EXPECT_EQ(TakeEditorOptions(args, options), std::nullopt);
    EXPECT_EQ(args, c.rest);
    EXPECT_EQ(options.fullscreen, c.fullscreen);
    // Zero can stand for "not given" because widths and heights this small are refused, as the
    // list below shows.
    EXPECT_EQ(options.width.value_or(0), c.width);
    EXPECT_EQ(options.height.value_or(0), c.height);
    EXPECT_EQ(options.scaling, c.scaling);
  }
  // The first two sizes each fall one short in a single dimension, so width and height must be
  // checked separately. Scale names are case-sensitive ("Sharp" is refused), though the x between
  // the numbers may be a capital. A --scale that ends the line without a value is an error too.
  for (const std::vector<std::string>& bad :
       std::vector<std::vector<std::string>>{{"velmarin", "--window", "319x240"},
                                             {"velmarin", "--window", "320x239"},
                                             {"velmarin", "--window", "x"},
                                             {"velmarin", "--window", "99999x700"},
                                             {"velmarin", "--window", "-800x600"},
                                             {"velmarin", "--scale"},
                                             {"velmarin", "--scale", "Sharp"}}) {
    std::vector<std::string> args = bad;
    EditorOptions options;
    EXPECT_NE(TakeEditorOptions(args, options), std::nullopt) << bad.back();
  }
}

// The remembered state the tests start from: a 1000 by 750 window, not fullscreen, with Integer
// scaling. The tests ask for other values, so a result shows whether it came from here or from the
// options.
WindowSettings Stored() {
  WindowSettings stored;
  stored.geometry = {1000, 750, true, 50, 60, false};
  stored.scaling = Scaling::Integer;
  return stored;
}

TEST(EditorOptions, ChangeOnlyTheRunTheyAreGivenFor) {
  EditorOptions options;
  options.fullscreen = true;
  options.scaling = Scaling::Smooth;
  const WindowSettings opened = ApplyEditorOptions(Stored(), options);
  EXPECT_TRUE(opened.geometry.fullscreen);
  EXPECT_EQ(opened.scaling, Scaling::Smooth);
  EXPECT_EQ(opened.geometry.width, 1000);

  // Left as opened: the stored state stays. Moved meanwhile: the move counts.
  WindowSettings ended = opened;
  // Only x now differs from the opened state. Fullscreen and Smooth are still as the options set
  // them, so SettingsToKeep must take those two from the stored state and x from the ended one.
  ended.geometry.x = 70;
  const WindowSettings kept = SettingsToKeep(Stored(), opened, ended, options);
  EXPECT_FALSE(kept.geometry.fullscreen);
  EXPECT_EQ(kept.geometry.x, 70);
  EXPECT_EQ(kept.scaling, Scaling::Integer);

  // Fullscreen left by the user: a window it is, next time too.
  ended.geometry.fullscreen = false;
  EXPECT_FALSE(SettingsToKeep(Stored(), opened, ended, options).geometry.fullscreen);
}

// The stored state is fullscreen here, so asking for 640 by 480 has to clear that flag for the run
// as well as set the size.
TEST(EditorOptions, AWindowSizeAskedForIsAWindowAndIsForgottenUnlessResized) {
  WindowSettings stored = Stored();
  stored.geometry.fullscreen = true;
  EditorOptions options;
  options.width = 640;
  options.height = 480;
  const WindowSettings opened = ApplyEditorOptions(stored, options);
  EXPECT_FALSE(opened.geometry.fullscreen);
  EXPECT_EQ(opened.geometry.width, 640);

  // Passing the opened state as the ended one means nothing was changed, so size and fullscreen
  // both return to the stored values.
  const WindowSettings same = SettingsToKeep(stored, opened, opened, options);
  EXPECT_EQ(same.geometry.width, 1000);
  EXPECT_EQ(same.geometry.height, 750);
  EXPECT_TRUE(same.geometry.fullscreen);

  WindowSettings resized = opened;
  resized.geometry.width = 700;
  resized.geometry.height = 500;
  const WindowSettings kept = SettingsToKeep(stored, opened, resized, options);
  EXPECT_EQ(kept.geometry.width, 700);
  EXPECT_EQ(kept.geometry.height, 500);
}

TEST(EditorOptions, WithoutOptionsTheWindowAsItEndedIsKept) {
  const WindowSettings opened = ApplyEditorOptions(Stored(), {});
  WindowSettings ended = opened;
  // Every number here differs from the stored geometry, and fullscreen is turned on, so falling
  // back to a stored value would break the comparison.
  ended.geometry = {900, 700, true, 5, 6, true};
  EXPECT_EQ(SettingsToKeep(Stored(), opened, ended, {}).geometry, ended.geometry);
}

}  // namespace
}  // namespace vlm

// Clicks whose press and release reach the window together (a touchpad tap,
// `xdotool click`, a remote desktop): each counts once, on the main screen,
// in its name fields and in the dialogs, as a click held for a while does.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"
#include "tables/tables.h"
#include "window/editor_in_window.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t FirstDriverRatingAAt = 62 + 40;  // team 1's record, its first driver
constexpr std::size_t PlayersHorsepowerAt = 2686;
constexpr Box Panel = {0, 0, 319, 60};

using QuickClickWindow = EditorInWindow;

TEST_F(QuickClickWindow, EveryTapCountsOnce) {
  // Ten swatches, each tapped once and framed.
  int framed = 0;
  for (int colour : {33, 70, 111, 150, 187, 222, 5, 60, 99, 130}) {
    QuickClick(10 * (colour % 32) + 4, 7 * (colour / 32) + 5);
    if (SwatchSelected(colour)) ++framed;
  }
  EXPECT_EQ(framed, 10) << "taps on swatches that selected their colour";

  // The first driver's first rating down three times, one step per tap.
  const Box rating = {117, 141, 144, 153};
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Changes(rating, [&] { QuickClick(110, 147); })) << "tap " << i;

  // The team name typed in place after a tap on its field.
  ASSERT_TRUE(Changes({0, 62, 206, 74}, [&] { QuickClick(50, 68); })) << "no editing in the name field";
  ASSERT_TRUE(x_.Xdotool({"key", "--delay", "60", "Escape"}));
  Type("Tapped");

  // Options: the players' horsepower up by one per tap, then OK.
  ASSERT_TRUE(Changes(Panel, [&] { QuickClick(281, 85); })) << "Options";
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Changes({159, 6, 192, 18}, [&] { QuickClick(199, 12); })) << "tap " << i;
  ASSERT_TRUE(Changes(Panel, [&] { QuickClick(282, 52); })) << "OK";

  // Save (its name field takes the keys at once) and OK by taps.
  ASSERT_TRUE(Changes(Panel, [&] { QuickClick(262, 70); })) << "Save";
  ASSERT_TRUE(Changes({248, 16, 317, 28}, [&] { TypeText("tapped"); })) << "the dialog's name field";
  ASSERT_TRUE(Changes(Panel, [&] { QuickClick(282, 37); })) << "OK";
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(dir_ / "data/tapped.vlm"); }));
  QuickClick(281, 100);  // "Quit"
  ExpectExitCodeZero();

  const auto saved = ReadBytes(dir_ / "data/tapped.vlm");
  ASSERT_EQ(saved.size(), 2920u);
  const auto built_in = BuiltInSeasonImage();
  EXPECT_EQ(saved[FirstDriverRatingAAt], built_in[FirstDriverRatingAAt] - 3);
  EXPECT_EQ(saved[PlayersHorsepowerAt] | saved[PlayersHorsepowerAt + 1] << 8,
            (built_in[PlayersHorsepowerAt] | built_in[PlayersHorsepowerAt + 1] << 8) + 4);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved.data()), 6), "Tapped");
  EXPECT_EQ(saved[6], 0);
}

}  // namespace
}  // namespace vlm::test

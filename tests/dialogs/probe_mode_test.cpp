/*
 * Checks which colour the probe takes from a click on the pictures of a team's car, suit and
 * helmets, and what ends it. SetUp builds the slot map and gives each slot a colour of its own;
 * the tests search that map for a pixel to click, queue the click and run ProbeMode. The result is
 * read from SelectedColour. Taking a colour does not end the probe, so scripts need Esc or a right
 * click for Run to give true.
 */
#include <cstdlib>
#include <optional>
#include <utility>

#include "dialogs/dialog_fixture.h"
#include "editor/dialogs.h"
#include "editor/pictures.h"
#include "platform/pc/keyboard.h"
#include "season/season.h"
#include "tables/tables.h"

namespace vlm::test {
namespace {

constexpr int Team = 3;

class ProbeModeTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    TheSeason.CurrentTeam = Team;
    // Needed before Run, because the tests look up their click points in this map.
    BuildSlotMap();
    // No slot below gets colour 0, so a 0 after the run means that nothing was taken.
    SelectedColour = 0;
    // Every slot its own colour, so the probed colour tells where it came from.
    TeamEntry& team = TheSeason.Teams[Team];
    // The four ranges, from 100, 120, 140 and 160, hold 16 colours each and do not overlap. Team 3
    // has drivers 5 and 6.
    for (std::uint8_t s = 0; s < 16; ++s) {
      team.CarColours[s] = static_cast<std::uint8_t>(100 + s);
      team.SuitColours[s] = static_cast<std::uint8_t>(120 + s);
      TheSeason.Drivers[2 * Team - 1].HelmetColours[s] = static_cast<std::uint8_t>(140 + s);
      TheSeason.Drivers[2 * Team].HelmetColours[s] = static_cast<std::uint8_t>(160 + s);
    }
  }

  // A pixel of the region whose slot map holds `slot` (any slot when 0).
  static std::optional<std::pair<int, int>> FindSlot(int x1, int y1, int x2, int y2, int slot) {
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        const int s = SlotAt(x, y);
        // Slot 0 marks outlines and separators, so even a search for any slot skips it.
        if (s > 0 && s < 16 && (slot == 0 || s == slot)) return std::pair{x, y};
      }
    }
    return std::nullopt;
  }
};

struct RegionCase {
  const char* what;
  int x1, y1, x2, y2;
  int slot;  // 0: whatever slot is found first
  int base;  // the region's colours are base + slot
};

TEST_F(ProbeModeTest, LeftClickTakesThePartsColour) {
  const RegionCase cases[] = {
      {"side view", 0, 75, 192, 125, 0, 100},
      {"suit background, slot 12", 193, 75, 247, 125, 12, 120},
      {"first helmet", 25, 142, 101, 198, 0, 140},
      {"second helmet", 187, 142, 263, 198, 0, 160},
  };
  for (const RegionCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const auto at = FindSlot(c.x1, c.y1, c.x2, c.y2, c.slot);
    ASSERT_TRUE(at.has_value());
    // The expected colour follows from the slot under the click: suit slot 12 gives 120 + 12 =
    // 132.
    const int slot = SlotAt(at->first, at->second);
    host.Click(at->first, at->second).Key(27);
    ASSERT_TRUE(Run(ProbeMode));
    EXPECT_EQ(SelectedColour, c.base + slot);
  }
}

TEST_F(ProbeModeTest, SwitchedOffHelmetIsIgnored) {
  // Changed after SetUp has built the map, so the helmet's pixels can still be found and clicked.
  TheSeason.Teams[Team].FirstCar = 0;
  const auto at = FindSlot(25, 142, 101, 198, 0);
  ASSERT_TRUE(at.has_value());
  host.Click(at->first, at->second).Key(27);
  ASSERT_TRUE(Run(ProbeMode));
  EXPECT_EQ(SelectedColour, 0);
}

// Outlines and separators (slot 0) inside the side view give no colour, and
// the probe goes on.
TEST_F(ProbeModeTest, ClickOnAnOutlineTakesNothingAndKeepsProbing) {
  std::optional<std::pair<int, int>> outline;
  for (int y = 75; y <= 125 && !outline; ++y) {
    for (int x = 0; x <= 192 && !outline; ++x) {
      // A coloured pixel just to the right makes sure that the point borders a painted part.
      if (SlotAt(x, y) == 0 && SlotAt(x + 1, y) > 0) outline = std::pair{x, y};
    }
  }
  ASSERT_TRUE(outline.has_value());
  host.Click(outline->first, outline->second);
  EXPECT_FALSE(Run(ProbeMode));
  EXPECT_EQ(SelectedColour, 0);
}

// Each case sends one input. If that does not end the probe, the script runs out and Run gives
// false.
TEST_F(ProbeModeTest, EndsOnEscOrRightButtonOnly) {
  struct EndCase {
    const char* what;
    bool esc, right, f1, plain_key;
    bool ends;
  };
  const EndCase cases[] = {
      {"Esc", true, false, false, false, true},
      {"right click", false, true, false, false, true},
      {"F1 again", false, false, true, false, false},
      {"a plain key", false, false, false, true, false},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.esc) host.Key(27);
    if (c.right) host.Click(300, 20, Right);
    // 59 is the scan code of F1, sent as an extended key.
    if (c.f1) host.ExtendedKey(59);
    if (c.plain_key) host.Key('a');
    EXPECT_EQ(Run(ProbeMode), c.ends);
    if (c.ends) {
      EXPECT_EQ(Mouse().buttons, 0);  // returned after the release
      EXPECT_EQ(Mouse().shape, ArrowPointer);
    }
  }
}

TEST_F(ProbeModeTest, RightClickProbesNothingAndPaletteCannotBePicked) {
  const auto at = FindSlot(0, 75, 192, 125, 0);
  ASSERT_TRUE(at.has_value());
  // The left click on the palette takes nothing and leaves the probe running; the right click then
  // ends it over a coloured slot without taking that colour.
  host.Click(100, 30).Click(at->first, at->second, Right);
  ASSERT_TRUE(Run(ProbeMode));
  EXPECT_EQ(SelectedColour, 0);
}

}  // namespace
}  // namespace vlm::test

// Painting: a click's slot takes the selected colour in the season and on the
// screen; slots that cannot be painted change nothing.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "editor/pictures.h"
#include "pictures_support.h"
#include "platform/pc/adapter.h"
#include "platform/pc/mouse_driver.h"
#include "season/season.h"
#include "video/screen.h"

namespace vlm {
namespace {

using test::ScreenAt;

constexpr int Team = 3;
constexpr int LeftDriver = 5, RightDriver = 6;
constexpr std::uint8_t Selected = 222;

struct Box {
  int x1, y1, x2, y2;
  bool Holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};
constexpr Box CarArea = {0, 75, 192, 125};
constexpr Box SuitArea = {193, 75, 247, 125};
constexpr Box LeftHelmet = {25, 142, 101, 198};
constexpr Box RightHelmet = {187, 142, 263, 198};

// Team 3 and its drivers with colours no picture uses for anything else,
// drawn on the screen as the main screen shows them.
class Painting : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SlotMap == nullptr) TakePictures();
    BuildSlotMap();
    TeamEntry& team = TheSeason.Teams[Team];
    for (std::size_t s = 0; s < 16; ++s) {
      team.CarColours[s] = static_cast<std::uint8_t>(100 + s);
      team.SuitColours[s] = static_cast<std::uint8_t>(120 + s);
      TheSeason.Drivers[LeftDriver].HelmetColours[s] = static_cast<std::uint8_t>(140 + s);
      TheSeason.Drivers[RightDriver].HelmetColours[s] = static_cast<std::uint8_t>(160 + s);
    }
    DrawTarget = ScreenSurface();
    ClearSurface(0);
    DrawSideView(team.CarColours);
    DrawSuitFigure(team.SuitColours);
    DrawHelmet(TheSeason.Drivers[LeftDriver].HelmetColours, HelmetPlace::Left);
    DrawHelmet(TheSeason.Drivers[RightDriver].HelmetColours, HelmetPlace::Right);
    SelectedColour = Selected;
    before_ = Screen();
    teams_ = TheSeason.Teams;
    drivers_ = TheSeason.Drivers;
    visibility_ = platform::TheMouse().visibility;
  }

  static std::vector<std::uint8_t> Screen() {
    const auto& memory = platform::TheAdapter().memory;
    return {memory.begin(), memory.end()};
  }

  // The pixels of the slot inside the area show the selected colour, and
  // nothing outside the area changed. When `exact`, no other pixel changed
  // either; otherwise other pixels of the area may change to the selected
  // colour or black (a car part is drawn whole again, over the edges of the
  // parts drawn after it, and its outline is drawn again in black).
  testing::AssertionResult DrewOnly(int slot, const Box& area, bool exact) const {
    const std::vector<std::uint8_t> after = Screen();
    int hits = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) {
        const std::size_t i = static_cast<std::size_t>(320 * y + x);
        const bool ofSlot = area.Holds(x, y) && SlotAt(x, y) == slot;
        if (ofSlot) {
          ++hits;
          if (after[i] != Selected) return testing::AssertionFailure() << "(" << x << ", " << y << ") not painted";
        } else if (after[i] != before_[i] && (exact || !area.Holds(x, y) || (after[i] != 0 && after[i] != Selected))) {
          return testing::AssertionFailure() << "(" << x << ", " << y << ") changed";
        }
      }
    if (hits == 0) return testing::AssertionFailure() << "slot " << slot << " has no pixels";
    return testing::AssertionSuccess();
  }

  void ExpectNothingChanged() const {
    EXPECT_EQ(Screen(), before_);
    EXPECT_EQ(TheSeason.Teams, teams_);
    EXPECT_EQ(TheSeason.Drivers, drivers_);
  }

  void ExpectPointerAndTargetKept() const {
    EXPECT_EQ(platform::TheMouse().visibility, visibility_);
    EXPECT_EQ(DrawTarget, ScreenSurface());
  }

  std::vector<std::uint8_t> before_;
  std::array<TeamEntry, TeamRecords + 1> teams_;
  std::array<DriverEntry, DriverRecords + 1> drivers_;
  int visibility_ = 0;
};

// A car part is drawn whole again, over the edges of the parts drawn after
// it, so other pixels of the car may change; a suit slot changes only itself.
TEST_F(Painting, CarAndSuitSlotsTakeTheColourInTheSeasonAndOnTheScreen) {
  struct Case {
    const char* picture;
    void (*paint)(int team, int slot);
    std::vector<int> slots;
    std::array<std::uint8_t, 16> TeamEntry::*colours;
    Box area;
    bool exact;
  };
  const Case cases[] = {
      {"side", PaintSideSlot, {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15}, &TeamEntry::CarColours, CarArea, false},
      {"suit", PaintSuitSlot, {3, 4, 5, 6, 11}, &TeamEntry::SuitColours, SuitArea, true},
  };
  for (const Case& c : cases) {
    for (const int slot : c.slots) {
      SCOPED_TRACE(testing::Message() << c.picture << " slot " << slot);
      SetUp();
      c.paint(Team, slot);
      auto expected = teams_;
      (expected[Team].*c.colours)[static_cast<std::size_t>(slot)] = Selected;
      EXPECT_EQ(TheSeason.Teams, expected);
      EXPECT_EQ(TheSeason.Drivers, drivers_);
      EXPECT_TRUE(DrewOnly(slot, c.area, c.exact));
      ExpectPointerAndTargetKept();
    }
  }
}

TEST_F(Painting, HelmetSlotTakesTheColourAndTheHelmetIsRedrawn) {
  for (auto [driver, place, area] :
       {std::tuple{LeftDriver, HelmetPlace::Left, LeftHelmet}, {RightDriver, HelmetPlace::Right, RightHelmet}}) {
    for (int slot = 2; slot <= 15; ++slot) {
      SCOPED_TRACE(testing::Message() << "driver " << driver << " helmet slot " << slot);
      SetUp();
      PaintHelmetSlot(driver, slot, place);
      auto expected = drivers_;
      expected[static_cast<std::size_t>(driver)].HelmetColours[static_cast<std::size_t>(slot)] = Selected;
      EXPECT_EQ(TheSeason.Drivers, expected);
      EXPECT_EQ(TheSeason.Teams, teams_);
      EXPECT_TRUE(DrewOnly(slot, area, true));
      ExpectPointerAndTargetKept();
    }
  }
}

TEST_F(Painting, HelmetSlotSixIsBandFourAndTheVisorRim) {
  PaintHelmetSlot(LeftDriver, 6, HelmetPlace::Left);
  EXPECT_EQ(ScreenAt(28 + 50, 162), Selected);  // band 4
  EXPECT_EQ(ScreenAt(28 + 35, 170), Selected);  // the rim beside the visor
  EXPECT_EQ(ScreenAt(28 + 40, 178), Selected);  // the rim below it
  EXPECT_EQ(ScreenAt(28 + 50, 170), 140);       // the visor keeps slot 0's colour
}

TEST_F(Painting, SlotsThatCannotBePaintedChangeNothing) {
  struct Case {
    const char* what;
    void (*paint)(int slot);
    int slot;
  };
  const Case cases[] = {
      {"side nothing", [](int s) { PaintSideSlot(Team, s); }, 0},
      {"side slot 10", [](int s) { PaintSideSlot(Team, s); }, 10},
      {"suit outline", [](int s) { PaintSuitSlot(Team, s); }, 0},
      {"suit background", [](int s) { PaintSuitSlot(Team, s); }, 12},
      {"suit slot 7", [](int s) { PaintSuitSlot(Team, s); }, 7},
      {"visor", [](int s) { PaintHelmetSlot(LeftDriver, s, HelmetPlace::Left); }, 0},
      {"helmet slot 1", [](int s) { PaintHelmetSlot(RightDriver, s, HelmetPlace::Right); }, 1},
      {"side slot past 15", [](int s) { PaintSideSlot(Team, s); }, 16},
      {"helmet slot past 15", [](int s) { PaintHelmetSlot(LeftDriver, s, HelmetPlace::Left); }, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.paint(c.slot);
    ExpectNothingChanged();
    ExpectPointerAndTargetKept();
  }
}

TEST_F(Painting, DrawsOnTheScreenWhateverTheDrawTarget) {
  std::vector<std::uint8_t> elsewhere(SurfaceBytes, 7);
  DrawTarget = elsewhere.data();
  PaintSideSlot(Team, 4);
  PaintSuitSlot(Team, 6);
  PaintHelmetSlot(RightDriver, 3, HelmetPlace::Right);
  EXPECT_EQ(DrawTarget, elsewhere.data());
  EXPECT_EQ(elsewhere, std::vector<std::uint8_t>(SurfaceBytes, 7));
  EXPECT_EQ(ScreenAt(180, 90), Selected);
  EXPECT_EQ(ScreenAt(213, 79), Selected);
  EXPECT_EQ(ScreenAt(190 + 30, 150), Selected);
  DrawTarget = ScreenSurface();
}

}  // namespace
}  // namespace vlm

// The picture under a point: the corners of each part as the main screen
// shows them, and a helmet that does not count while its car is off.
#include <gtest/gtest.h>

#include "editor/pictures.h"
#include "season/season.h"

namespace vlm {
namespace {

struct PartCase {
  int x, y;
  PicturePart part;
};

class PictureParts : public ::testing::Test {
 protected:
  void SetUp() override {
    // TheSeason is shared by the whole test program, so the copy lets TearDown undo whatever a
    // test changes.
    saved_ = TheSeason;
    // PicturePartAt is given only a point and takes the team from the season; both car numbers
    // must be non-zero, or the helmet corners below would give None.
    TheSeason.CurrentTeam = 2;
    TheSeason.Teams[2].FirstCar = 3;
    TheSeason.Teams[2].SecondCar = 4;
  }
  void TearDown() override { TheSeason = saved_; }
  Season saved_;
};

TEST_F(PictureParts, CornersOfEachPart) {
  // Edges are inclusive and tested in pairs: x 192 is still the side view and 193 already the
  // suit, while x 25 to 101 is the first helmet and 24 and 102 are outside.
  const PartCase cases[] = {
      {0, 75, PicturePart::SideView}, {192, 125, PicturePart::SideView},     {0, 74, PicturePart::None},
      {0, 126, PicturePart::None},    {193, 75, PicturePart::Suit},          {247, 125, PicturePart::Suit},
      {248, 100, PicturePart::None},  {25, 142, PicturePart::FirstHelmet},   {101, 198, PicturePart::FirstHelmet},
      {24, 170, PicturePart::None},   {102, 170, PicturePart::None},         {63, 141, PicturePart::None},
      {63, 199, PicturePart::None},   {187, 142, PicturePart::SecondHelmet}, {263, 198, PicturePart::SecondHelmet},
      {186, 170, PicturePart::None},  {264, 170, PicturePart::None},         {160, 30, PicturePart::None},
  };
  for (const PartCase& c : cases) EXPECT_EQ(PicturePartAt(c.x, c.y), c.part) << c.x << ", " << c.y;
}

TEST_F(PictureParts, AHelmetOfACarThatIsOffIsNoPart) {
  TheSeason.Teams[2].FirstCar = 0;
  EXPECT_EQ(PicturePartAt(63, 170), PicturePart::None);
  // Each slot counts by itself: car 4 is still on, so its helmet stays a part.
  EXPECT_EQ(PicturePartAt(225, 170), PicturePart::SecondHelmet);
  TheSeason.Teams[2].SecondCar = 0;
  EXPECT_EQ(PicturePartAt(225, 170), PicturePart::None);
  EXPECT_EQ(PicturePartAt(96, 100), PicturePart::SideView);
}

}  // namespace
}  // namespace vlm

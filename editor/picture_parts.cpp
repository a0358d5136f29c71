// Which picture of the main screen a point falls on, from the region table.
#include "editor/pictures.h"
#include "season/season.h"
#include "tables/screen_regions.h"

namespace vlm {

PicturePart PicturePartAt(int x, int y) {
  const TeamEntry& team = TheSeason.Teams.at(static_cast<std::size_t>(TheSeason.CurrentTeam));
  if (InRegion(Region::SideView, x, y)) return PicturePart::SideView;
  if (InRegion(Region::Suit, x, y)) return PicturePart::Suit;
  // A switched-off car shows no helmet.
  if (InRegion(Region::FirstHelmet, x, y) && team.FirstCar != 0) return PicturePart::FirstHelmet;
  if (InRegion(Region::SecondHelmet, x, y) && team.SecondCar != 0) return PicturePart::SecondHelmet;
  return PicturePart::None;
}

}  // namespace vlm

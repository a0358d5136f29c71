/*
 * Stores a team view as only the pixels that differ from a fresh drawing, and rebuilds it by
 * laying them over one. The fixes fit only the season and team they were taken against;
 * ShowTeamView draws from TheSeason, so that must be set first. Both share one scratch surface.
 */
#include "editor/team_picture.h"

#include <algorithm>
#include <array>

#include "editor/team_view.h"
#include "video/mouse.h"
#include "video/screen.h"

namespace vlm {

namespace {

constexpr int Width = 320;
constexpr std::size_t First = static_cast<std::size_t>(TeamViewTop) * Width;

using Surface = std::array<std::uint8_t, SurfaceBytes>;

// Draws the fresh team view of the season as it is into `surface`.
void DrawFresh(Surface& surface, int team) {
  std::uint8_t* const target = DrawTarget;
  DrawTarget = surface.data();
  DrawTeamView(team);
  DrawTarget = target;
}

Surface& Scratch() {
  static Surface surface{};
  return surface;
}

}  // namespace

PictureFixes FixesAgainstFresh(const std::uint8_t* picture, const Season& season, int team) {
  // The drawing takes its data from TheSeason, so the given season stands in until it is done.
  const Season kept = TheSeason;
  TheSeason = season;
  Surface& fresh = Scratch();
  DrawFresh(fresh, team);
  TheSeason = kept;
  PictureFixes fixes;
  for (std::size_t i = First; i < fresh.size(); ++i) {
    // The offset fits 16 bits: a 320 x 200 surface ends at 63999.
    if (picture[i] != fresh[i]) fixes.push_back({static_cast<std::uint16_t>(i), picture[i]});
  }
  return fixes;
}

void ShowTeamView(int team, const PictureFixes& fixes) {
  Surface& fresh = Scratch();
  DrawFresh(fresh, team);
  for (const PixelFix& fix : fixes) fresh[fix.at] = fix.colour;
  HidePointer();
  std::copy(fresh.begin() + First, fresh.end(), ScreenSurface() + First);
  ShowPointer();
}

}  // namespace vlm

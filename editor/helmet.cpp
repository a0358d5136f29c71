// A driver's helmet: its bands from the top down, then the visor rim and the
// visor over them.
#include <cstddef>

#include "editor/pictures.h"
#include "tables/picture_tables.h"
#include "video/screen.h"

namespace vlm {

namespace {

constexpr int BackBand = 5;  // lies on the rows of band 4, behind its front part

int LeftEdge(HelmetPlace place) { return place == HelmetPlace::Left ? 28 : 190; }

void Span(int x0, const HelmetSpan& span, int y) { HLine(x0 + span.x1, x0 + span.x2, y); }

}  // namespace

void DrawHelmet(const ColourSlots& colours, HelmetPlace place) {
  const int x0 = LeftEdge(place);
  int y = HelmetTop;
  for (int b = 0; b < HelmetBandCount; ++b) {
    if (b == BackBand) y -= 4;
    const auto& band = HelmetBands[static_cast<std::size_t>(b)];
    SetPenColour(colours[static_cast<std::size_t>(b + 2)]);
    for (int row = 0; row < 3; ++row) Span(x0, band[static_cast<std::size_t>(row)], y + row);
    SetPenColour(0);
    Span(x0, band[3], y + 3);
    y += 4;
  }
  SetPenColour(colours[VisorRimSlot]);
  for (std::size_t i = 0; i < VisorRimSpans.size(); ++i) Span(x0, VisorRimSpans[i], VisorRimTop + static_cast<int>(i));
  SetPenColour(colours[VisorSlot]);
  for (std::size_t i = 0; i < VisorSpans.size(); ++i) Span(x0, VisorSpans[i], VisorTop + static_cast<int>(i));
}

}  // namespace vlm

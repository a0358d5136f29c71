// The six driving-aid icons of the options dialog, 8 rows of 14 pixels each.
// Each row is drawn here as it looks ('#' set, '.' clear); Row turns it into
// the stored 16-bit value whose bit 13 is the leftmost pixel.
#include <cstddef>

#include "tables/tables.h"

namespace vlm {

namespace {

constexpr std::uint16_t Row(const char (&art)[15]) {
  std::uint16_t bits = 0;
  for (std::size_t k = 0; k < 14; ++k) {
    bits = static_cast<std::uint16_t>((bits << 1) | (art[k] == '#' ? 1 : 0));
  }
  return bits;
}

}  // namespace

const std::array<std::array<std::uint16_t, 8>, 6> AidIcons = {{
    // 1: an upright ring
    {Row("....##..##...."), Row("...##....##..."), Row("..##......##.."), Row("..##......##.."), Row("..##......##.."),
     Row("..##......##.."), Row("...##....##..."), Row("....##..##....")},
    // 2: three vertical bars joined across the middle
    {Row("##....##....##"), Row("##....##....##"), Row("##....##....##"), Row("##############"), Row("##############"),
     Row("##....##....##"), Row("##....##....##"), Row("##....##....##")},
    // 3: an arrow pointing up
    {Row("......##......"), Row(".....####....."), Row("....######...."), Row("...##.##.##..."), Row("..##..##..##.."),
     Row("......##......"), Row("......##......"), Row("......##......")},
    // 4: a filled diamond
    {Row("......##......"), Row(".....####....."), Row("....######...."), Row("...########..."), Row("...########..."),
     Row("....######...."), Row(".....####....."), Row("......##......")},
    // 5: a dashed line of three dashes
    {Row(".............."), Row(".............."), Row(".............."), Row("####.####.####"), Row("####.####.####"),
     Row(".............."), Row(".............."), Row("..............")},
    // 6: a curve rising from the lower left to the upper right
    {Row("......######.."), Row("....########.."), Row("..####........"), Row("..##.........."), Row(".###.........."),
     Row("###..........."), Row("##............"), Row("##............")},
}};

}  // namespace vlm

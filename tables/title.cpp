// The title box's lettering, drawn as it looks ('#' set, '.' clear), and the
// blue ramp that colours the version text row by row.
#include "tables/title.h"

#include <cstddef>
#include <string_view>

namespace vlm {

namespace {

// clang-format off
constexpr std::array<std::string_view, 5> kLetteringArt = {
    "###.###..#..###.###.##......###.##..#.###.###.##..",
    "#...#...#.#.#...#.#.#.#.....#...#.#.#..#..#.#.#.#.",
    "###.##..###.###.#.#.#.#.....##..#.#.#..#..#.#.##..",
    "..#.#...#.#...#.#.#.#.#.....#...#.#.#..#..#.#.#.#.",
    "###.###.#.#.###.###.#.#.....###.##..#..#..###.#.#.",
};
// clang-format on

constexpr std::array<std::array<std::uint8_t, 50>, 5> ParseLettering() {
  std::array<std::array<std::uint8_t, 50>, 5> bitmap{};
  for (std::size_t r = 0; r < bitmap.size(); ++r) {
    if (kLetteringArt[r].size() != 50) throw "lettering row is not 50 pixels wide";
    for (std::size_t c = 0; c < 50; ++c) {
      const char ch = kLetteringArt[r][c];
      if (ch != '#' && ch != '.') throw "lettering holds a character other than '#' and '.'";
      bitmap[r][c] = ch == '#' ? 1 : 0;
    }
  }
  return bitmap;
}

}  // namespace

const std::array<std::array<std::uint8_t, 50>, 5> TitleLettering = ParseLettering();

const std::array<std::uint8_t, 9> VersionRamp = {86, 87, 88, 89, 90, 91, 92, 93, 94};

}  // namespace vlm

// The part of a game file the reader and writer hold in memory: exactly up to
// the last position the layout's tables reach, whatever the file's size.
#include <gtest/gtest.h>

#include "season/game_io.h"
#include "support/game_fixture.h"
#include "support/io_failure.h"

namespace vlm {
namespace {

TEST(GameImageSize, HoldsEveryPositionOfTheLayoutAndNoMore) {
  // The highest table of each variant is the suit colours, 20 teams of 16 bytes.
  for (int variant = 1; variant <= 3; ++variant) {
    SCOPED_TRACE(variant);
    const GameLayoutOffsets& layout = test::LayoutOf[static_cast<std::size_t>(variant)];
    const std::size_t bytes = GameImageBytes(layout);
    EXPECT_EQ(bytes, static_cast<std::size_t>(layout.suitColoursOffset + 20 * 16));
    const NamesFileContents names{};
    for (const std::size_t size : {bytes, bytes - 1}) {
      GameImage game{"game.exe", test::MakeSyntheticGame({variant}, test::SyntheticGameBytes)};
      game.bytes.resize(size);
      Season season = test::MakeDistinctSeason();
      if (size == bytes) {
        EXPECT_NO_THROW(WriteSeasonIntoImage(season, layout, game));
        EXPECT_NO_THROW(ReadSeasonFromImage(season, names, game, layout));
      } else {
        EXPECT_EQ(test::CodeOf([&] { ReadSeasonFromImage(season, names, game, layout); }),
                  platform::DosError::DiskRead);
      }
    }
  }
}

}  // namespace
}  // namespace vlm

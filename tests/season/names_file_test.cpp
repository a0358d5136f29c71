// The names file: its size test, its reader, its two checksums and the file
// written from a season.
#include "season/names_file.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "support/game_fixture.h"
#include "support/test_support.h"

namespace vlm {
namespace {

TEST(NamesFile, ChecksumsOfTheGivenExamples) {
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    // `sum` is the plain total kept to 16 bits: 1480 * 255 = 377400 leaves 0xC238. The rotating
    // values of the short rows fit turning the word left by 3 bits, then adding the byte. For
    // "abc" that runs 0x61, then 0x308 + 0x62 = 0x36A, then 0x1B50 + 0x63 = 0x1BB3. In the last
    // row FF is turned five times, 15 places in all, which equals one place to the right.
    std::uint16_t sum, rotating;
  } cases[] = {
      {"1480 zero bytes", std::vector<std::uint8_t>(1480, 0x00), 0x0000, 0x0000},
      {"1480 bytes of FF", std::vector<std::uint8_t>(1480, 0xFF), 0xC238, 0x7FE4},
      {"abc", {'a', 'b', 'c'}, 0x0126, 0x1BB3},
      {"nothing", {}, 0, 0},
      {"the high bits rotate into the low ones", {0xFF, 0, 0, 0, 0, 0}, 0xFF, 0x807F},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NamesSumChecksum(c.bytes), c.sum);
    EXPECT_EQ(NamesRotatingChecksum(c.bytes), c.rotating);
  }
}

TEST(NamesFile, OnlyExactly1484BytesAreValid) {
  test::TempDir dir;
  const struct {
    std::size_t size;
    bool valid;
  } cases[] = {{1483, false}, {1484, true}, {1485, false}, {0, false}, {2920, false}};
  // 1484 is 1480 bytes of names plus two 2-byte checksums. The content is an arbitrary pattern, so
  // validity rests on the size alone.
  for (const auto& c : cases) {
    const auto path = (dir / "names.dat").string();
    test::WriteBytes(path, test::PatternBytes(c.size, 3));
    EXPECT_EQ(IsValidNamesFile(path), c.valid) << c.size;
  }
}

TEST(NamesFile, ReadsTheNamesAsTheyStandAndIgnoresTheChecksums) {
  test::TempDir dir;
  auto bytes = test::PatternBytes(1484, 11);  // checksums are whatever the pattern holds
  const auto path = (dir / "names.dat").string();
  test::WriteBytes(path, bytes);
  const NamesFileContents names = ReadNamesFile(path);
  // The three tables lie back to back: 40 driver names of 24 bytes fill 0 to 959, 20 team names of
  // 13 bytes fill 960 to 1219, and 20 engine names of 13 bytes end at 1479, just before the
  // checksums. Records count from 1, hence the `- 1` in each offset.
  for (std::size_t g = 1; g <= 40; ++g)
    EXPECT_TRUE(std::equal(names.DriverNames[g].begin(), names.DriverNames[g].end(), bytes.begin() + 24 * (g - 1)))
        << g;
  for (std::size_t t = 1; t <= 20; ++t) {
    EXPECT_TRUE(std::equal(names.TeamNames[t].begin(), names.TeamNames[t].end(), bytes.begin() + 960 + 13 * (t - 1)))
        << t;
    EXPECT_TRUE(
        std::equal(names.EngineNames[t].begin(), names.EngineNames[t].end(), bytes.begin() + 1220 + 13 * (t - 1)))
        << t;
  }
}

TEST(NamesFile, ImageHoldsThePlayerTeamFirstAndBothChecksums) {
  Season season = test::MakeDistinctSeason(/*player_team=*/4);
  test::PutName(season.Drivers[3].DriverName, "Abe", 'x');  // "Abe", its zero, then leftovers of an older name
  // The image is built without leaving the season exchanged: the checks below still find the
  // player team in Teams[4] while the image shows it first.
  const auto image = MakeNamesFileImage(season);
  // Only team and engine names change places; driver names keep their record order.
  for (std::size_t d = 1; d <= 40; ++d)
    EXPECT_TRUE(std::equal(season.Drivers[d].DriverName.begin(), season.Drivers[d].DriverName.end(),
                           image.begin() + 24 * (d - 1)))
        << d;
  // Driver 3 starts at 24 * 2 = 48. The whole field is copied, so the leftovers after the zero
  // reach the file and count in the checksums.
  EXPECT_EQ(image[48 + 3], 0);
  EXPECT_EQ(image[48 + 4], 'x');
  const auto team_at = [&](std::size_t position, std::size_t base) {
    return std::vector<std::uint8_t>(image.begin() + base + 13 * (position - 1), image.begin() + base + 13 * position);
  };
  const auto field = [](const std::array<std::uint8_t, 13>& f) {
    return std::vector<std::uint8_t>(f.begin(), f.end());
  };
  EXPECT_EQ(team_at(1, 960), field(season.Teams[4].TeamName));
  EXPECT_EQ(team_at(4, 960), field(season.Teams[1].TeamName));
  EXPECT_EQ(team_at(1, 1220), field(season.Teams[4].EngineName));
  EXPECT_EQ(team_at(4, 1220), field(season.Teams[1].EngineName));
  // Records outside the exchange, option record 20 included, stay at their own position.
  EXPECT_EQ(team_at(20, 960), field(season.Teams[20].TeamName));
  const std::span<const std::uint8_t> area(image.data(), 1480);
  // The total is gathered in an unsigned int, since 1480 bytes can add up to 377400, and only then
  // cut to 16 bits. The checksums are outside the area they cover.
  const auto sum = static_cast<std::uint16_t>(std::accumulate(area.begin(), area.end(), 0u));
  EXPECT_EQ(image[1480], sum & 0xFF);
  EXPECT_EQ(image[1481], sum >> 8);
  const auto rotating = NamesRotatingChecksum(area);
  EXPECT_EQ(image[1482], rotating & 0xFF);
  EXPECT_EQ(image[1483], rotating >> 8);
}

TEST(NamesFile, AnEmptySeasonGivesZeroChecksums) {
  const auto image = MakeNamesFileImage(Season{});
  EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](std::uint8_t b) { return b == 0; }));
}

// A failure to create is reported as an empty optional, not as an exception, so callers must test
// the result before using it.
TEST(NamesFile, CreateFailsWhereNoFileCanBeMade) {
  test::TempDir dir;
  EXPECT_FALSE(CreateNamesFile((dir / "missing" / "names.dat").string()).has_value());
  EXPECT_FALSE(CreateNamesFile("").has_value());
}

TEST(NamesFile, TheOldFileStaysUntilTheNewOneIsWhole) {
  test::TempDir dir;
  const auto path = (dir / "names.dat").string();
  // Longer than the 1484 bytes of a names file, so a tail left from the old content would show in
  // the comparison below.
  const auto old = test::PatternBytes(3000, 4);
  test::WriteBytes(path, old);
  std::filesystem::permissions(path, static_cast<std::filesystem::perms>(0640));
  Season season = test::MakeDistinctSeason(2);
  const Season before = season;
  auto file = CreateNamesFile(path);
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(test::ReadBytes(path), old) << "creating must not empty the old file";
  WriteNamesFile(*file, season);
  // Built from `before` because WriteNamesFile has by now exchanged the teams in `season`.
  const auto image = MakeNamesFileImage(before);
  EXPECT_EQ(test::ReadBytes(path), std::vector<std::uint8_t>(image.begin(), image.end()));
  if (!test::OnWindows) {  // Windows files have no permission bits to keep
    // The new file must take over the mode of the one it replaces, not the default mode of a newly
    // created file.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              static_cast<std::filesystem::perms>(0640));
  }
  // The exchange is left in place: the command ends right afterwards.
  EXPECT_EQ(season.Teams[1], before.Teams[2]);
  EXPECT_EQ(season.Teams[2], before.Teams[1]);
  // Nothing but the names file is left in the directory.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  // One entry means that no temporary file remains beside the finished one.
  EXPECT_EQ(entries, 1u);
}

}  // namespace
}  // namespace vlm

// Season files: the existence and size tests, reading, writing through a
// temporary file, and what a failure leaves behind.
#include "season/season_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "platform/dos/files.h"
#include "support/io_failure.h"
#include "support/test_support.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using platform::DosError;
using platform::IoFailure;
using test::ReadBytes;
using test::WriteBytes;

// Byte k is k * 13 + seed, cut to 8 bits: seed 1 gives 1, 14, 27. As 13 is odd, a value returns
// only after 256 bytes, and two different small seeds differ at every position, so old and new
// content cannot be confused.
std::vector<std::uint8_t> Pattern(std::size_t size, int seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t k = 0; k < size; ++k) bytes[k] = static_cast<std::uint8_t>(k * 13 + static_cast<std::size_t>(seed));
  return bytes;
}

using test::CodeOf;

class SeasonFileTest : public ::testing::Test {
 protected:
  // Injected faults are not part of the fixture object, so they would outlast it. Clearing them
  // here also covers a test that stopped at a failed assertion.
  void TearDown() override { platform::ClearFaults(); }
  test::TempDir dir;
  std::string Path(const std::string& name) const { return (dir / name).string(); }
};

TEST_F(SeasonFileTest, ExactlyTwoThousandNineHundredTwentyBytesAreValid) {
  struct Case {
    std::size_t size;
    bool valid;
  } cases[] = {{0, false}, {2919, false}, {2920, true}, {2921, false}};
  for (const Case& c : cases) {
    WriteBytes(dir / "s.vlm", Pattern(c.size, 1));
    // Existence does not depend on the size: even the empty file exists and is merely not valid.
    EXPECT_TRUE(SeasonFileExists(Path("s.vlm")));
    EXPECT_EQ(IsValidSeasonFile(Path("s.vlm")), c.valid) << c.size;
  }
}

TEST_F(SeasonFileTest, UnopenableFilesDoNotExist) {
  WriteBytes(dir / "locked.vlm", Pattern(2920, 1));
  // Without write permission the file counts as absent for SeasonFileExists, although its content
  // can be read.
  fs::permissions(dir / "locked.vlm", fs::perms::owner_read | fs::perms::group_read);
  EXPECT_FALSE(SeasonFileExists(Path("locked.vlm")));
  EXPECT_FALSE(SeasonFileExists(Path("missing.vlm")));
  EXPECT_FALSE(SeasonFileExists(Path("no-data/x.vlm")));
  // Past the existence test a read-only file is read, as it is only read.
  EXPECT_TRUE(IsValidSeasonFile(Path("locked.vlm")));
  Season season;
  ReadSeasonFile(season, Path("locked.vlm"));
  EXPECT_EQ(CodeOf([&] { ReadSeasonFile(season, Path("missing.vlm")); }), DosError::FileNotFound);
}

TEST_F(SeasonFileTest, AllZeroFileLoadsAnEmptySeason) {
  WriteBytes(dir / "zero.vlm", std::vector<std::uint8_t>(2920, 0));
  Season season;
  // An all-zero file has no team named McLaren, and unpacking then leaves PlayerTeam alone, so the
  // 9 must survive the load.
  season.PlayerTeam = 9;
  ReadSeasonFile(season, Path("zero.vlm"));
  EXPECT_EQ(season.PlayersHorsepower, 0);
  EXPECT_EQ(season.ComputerCarsGrip, 0);
  EXPECT_EQ(season.PlayerTeam, 9);
  EXPECT_EQ(FieldToText(season.Teams[1].TeamName), "");
  for (int k = 1; k <= 40; ++k) EXPECT_EQ(season.CarNumbers[static_cast<std::size_t>(k)], 0);
}

TEST_F(SeasonFileTest, ReadThenWriteGivesBackTheSameBytes) {
  auto bytes = Pattern(2920, 5);
  // 2688 is 146 * 18 + 60, the first-car byte of record 19. The pattern puts 0x85 there, so
  // without the mask bit 7 would be lost on writing and the comparison would fail.
  bytes[2688] &= 0x3F;  // bits 6 and 7 of the driving aids are written as 0
  WriteBytes(dir / "a.vlm", bytes);
  Season season;
  ReadSeasonFile(season, Path("a.vlm"));
  WriteSeasonFile(season, Path("b.vlm"));
  EXPECT_EQ(ReadBytes(dir / "b.vlm"), bytes);
}

TEST_F(SeasonFileTest, OptionsAndCustomColoursSitAtTheirFileOffsets) {
  Season season;
  season.PlayersHorsepower = 1400;
  season.ComputerCarsGrip = -2;
  // Element 0 is unused; aid n is stored in bit n - 1. Aids 1 and 6 therefore give bits 0 and 5,
  // the 0b10'0001 expected below.
  season.DrivingAids = {0, 1, 0, 0, 0, 0, 1};
  for (int e = 195; e <= 199; ++e) {
    const auto v = static_cast<std::uint8_t>(e - 190);
    // Entry 195 becomes {5, 15, 25} and entry 199 becomes {9, 19, 29}, so every component of every
    // colour is a different number.
    season.WorkPaletteEntry(e) = Rgb{v, static_cast<std::uint8_t>(v + 10), static_cast<std::uint8_t>(v + 20)};
  }
  WriteSeasonFile(season, Path("o.vlm"));
  const auto bytes = ReadBytes(dir / "o.vlm");
  ASSERT_EQ(bytes.size(), 2920u);
  // Records are 146 bytes long with the horsepower word at 58, so record 19 has it at 2628 + 58 =
  // 2686 and record 20, which holds the grip, at 2832. 1400 is 0x0578 and -2 is 0xFFFE, both low
  // byte first.
  EXPECT_EQ(bytes[2686], 0x78);
  EXPECT_EQ(bytes[2687], 0x05);
  EXPECT_EQ(bytes[2688], 0b10'0001);
  EXPECT_EQ(bytes[2832], 0xFE);
  EXPECT_EQ(bytes[2833], 0xFF);
  // The helmet of driver 40 starts at 2902 and carries the five colours in 15 bytes, so 2916 is
  // the last component of entry 199.
  EXPECT_EQ(bytes[2902], 5);
  EXPECT_EQ(bytes[2903], 15);
  EXPECT_EQ(bytes[2916], 29);

  Season loaded;
  ReadSeasonFile(loaded, Path("o.vlm"));
  EXPECT_EQ(loaded.LoadedCustomColours[3], (Rgb{7, 17, 27}));
  EXPECT_EQ(loaded.DrivingAids, season.DrivingAids);
}

TEST_F(SeasonFileTest, SavingOverAFileReplacesItWhole) {
  // Longer than a season file, so writing over the start without dropping the rest would leave
  // 5000 bytes.
  WriteBytes(dir / "s.vlm", Pattern(5000, 2));
  Season season;
  WriteSeasonFile(season, Path("s.vlm"));
  EXPECT_EQ(ReadBytes(dir / "s.vlm").size(), 2920u);
}

TEST_F(SeasonFileTest, SavingWhereItCannotStopsWithTheDosError) {
  Season season;
  EXPECT_EQ(CodeOf([&] { WriteSeasonFile(season, Path("no-data/s.vlm")); }), DosError::PathNotFound);
  WriteBytes(dir / "locked.vlm", Pattern(2920, 3));
  fs::permissions(dir / "locked.vlm", fs::perms::owner_read);
  // On POSIX systems a rename needs write permission only on the directory, so a save through a
  // temporary file must respect the read-only target explicitly.
  EXPECT_EQ(CodeOf([&] { WriteSeasonFile(season, Path("locked.vlm")); }), DosError::AccessDenied);
  EXPECT_EQ(ReadBytes(dir / "locked.vlm"), Pattern(2920, 3));
}

// Whatever step of the save fails, the previous season file stays as it was.
TEST_F(SeasonFileTest, FailedSaveLeavesThePreviousFileByteForByte) {
  const auto previous = Pattern(2920, 4);
  for (platform::FileOp op :
       {platform::FileOp::Open, platform::FileOp::Write, platform::FileOp::Flush, platform::FileOp::Rename}) {
    // Written afresh in each round, so that one failed step cannot influence the next.
    WriteBytes(dir / "s.vlm", previous);
    platform::InjectFault(op, 1, ENOSPC);
    Season season;
    EXPECT_THROW(WriteSeasonFile(season, Path("s.vlm")), IoFailure) << static_cast<int>(op);
    // Cleared before the checks, so that the reading below and the next round's setup run without
    // the fault.
    platform::ClearFaults();
    EXPECT_EQ(ReadBytes(dir / "s.vlm"), previous) << static_cast<int>(op);
    // The failed save must also remove its temporary file: only s.vlm may remain.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  }
}

}  // namespace
}  // namespace vlm

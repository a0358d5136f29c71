// game.exe as the reader and writer see it (positions from the selected layout;
// t is a team 1..20, d a game driver 1..36):
//   carNumbers    + (slot - 1)        1 byte: game driver of car slot 1..40, 0 = no car
//   carColours    + 16 * (t - 1)     16 bytes
//   suitColours   + 16 * (t - 1)     16 bytes
//   teamHorsepower + 2 * (t - 1)      word, low byte first
//   helmetColours + 16 * (d - 1)     16 bytes; + 576: the 8-byte closing block
//   ratingA / ratingB + (d - 1)       1 byte each
//   palette + 585                    15 bytes: custom colours 1..5, red, green, blue
//   playersHorsepower                 word
//   gripPatch                         5 bytes of code, its operand word at + 3
//   drivingAids + 0..4                the driving-aid bits, five times
// Teams 1..18 and drivers 1..36 are written; teams 1..20 are read.
#include "season/game_io.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "platform/dos/files.h"
#include "platform/dos/replacement_file.h"
#include "season/game_layout.h"
#include "season/paths.h"
#include "tables/little_endian.h"

namespace vlm {

namespace {

constexpr int GameDrivers = 36;  // the game holds helmet colours and ratings for these
// Counted from the start of the palette table, not of the file.
constexpr std::int32_t CustomColoursAt = 585;
constexpr std::size_t CustomColourBytes = 15;

// Every access to the image goes through this check. The negative test has to come first, since
// the cast would turn a negative offset into a huge one. In an image of 100 bytes, two bytes at 98
// end exactly at 100 and pass; at 99 they throw, as a read or write failure according to
// `writing`.
std::size_t CheckedStart(const GameImage& game, std::int32_t offset, std::size_t count, bool writing) {
  if (offset < 0 || static_cast<std::size_t>(offset) + count > game.bytes.size()) {
    throw platform::IoFailure(writing ? platform::DosError::DiskWrite : platform::DosError::DiskRead,
                              writing ? "writing" : "reading", game.path);
  }
  return static_cast<std::size_t>(offset);
}

// Its own inverse: a second call with the same PlayerTeam restores the order, which
// WriteSeasonIntoImage relies on. With PlayerTeam 5, teams 1 and 5 change places; 0, 1 or a number
// above TeamRecords changes nothing.
void SwapPlayerTeamFirst(Season& season) {
  const std::size_t p = season.PlayerTeam;
  if (p != 1 && p >= 1 && p <= TeamRecords) std::swap(season.Teams[1], season.Teams[p]);
}

// std::round takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3. The result must fit 16
// bits.
std::int16_t RoundHalfAwayFromZero(double value) { return static_cast<std::int16_t>(std::round(value)); }

}  // namespace

// Gives the length of the leading part of the file that has to be in memory. A table added to the
// reader or writer needs its end listed here too, or CheckedStart may throw on it.
std::size_t GameImageBytes(const GameLayoutOffsets& layout) {
  // Each table with the most the reader or writer touches of it.
  const std::int64_t ends[] = {
      layout.carNumbersOffset + DriverRecords,
      layout.carColoursOffset + 16 * TeamRecords,
      layout.helmetColoursOffset + 16 * GameDrivers + static_cast<std::int64_t>(HelmetClosingBlock.size()),
      layout.suitColoursOffset + 16 * TeamRecords,
      layout.ratingAOffset + GameDrivers,
      layout.ratingBOffset + GameDrivers,
      layout.teamHorsepowerOffset + 2 * TeamRecords,
      layout.paletteOffset + CustomColoursAt + static_cast<std::int64_t>(CustomColourBytes),
      layout.drivingAidsOffset + 5,
      layout.playersHorsepowerOffset + 2,
      layout.gripPatchOffset + 5,
  };
  // The furthest end counts, not the sum, because the tables lie at scattered offsets within one
  // stretch that starts at 0.
  return static_cast<std::size_t>(*std::max_element(std::begin(ends), std::end(ends)));
}

GameImage LoadGameImage(const std::string& path, const GameLayoutOffsets& layout) {
  return GameImage{path, platform::ReadFileRange(path, 0, GameImageBytes(layout))};
}

void ReadBytesAt(const GameImage& game, std::int32_t offset, std::span<std::uint8_t> destination) {
  const std::size_t start = CheckedStart(game, offset, destination.size(), false);
  std::copy_n(game.bytes.begin() + static_cast<std::ptrdiff_t>(start), destination.size(), destination.begin());
}

void WriteBytesAt(GameImage& game, std::int32_t offset, std::span<const std::uint8_t> source) {
  const std::size_t start = CheckedStart(game, offset, source.size(), true);
  std::copy(source.begin(), source.end(), game.bytes.begin() + static_cast<std::ptrdiff_t>(start));
}

std::uint16_t ReadWordAt(const GameImage& game, std::int32_t offset) {
  const std::size_t start = CheckedStart(game, offset, 2, false);
  return LoadLe16(game.bytes.data() + start);
}

void WriteWordAt(GameImage& game, std::int32_t offset, std::uint16_t value) {
  const std::size_t start = CheckedStart(game, offset, 2, true);
  StoreLe16(value, game.bytes.data() + start);
}

std::uint8_t ReadByteAt(const GameImage& game, std::int32_t offset) {
  return game.bytes[CheckedStart(game, offset, 1, false)];
}

void WriteByteAt(GameImage& game, std::int32_t offset, std::uint8_t value) {
  game.bytes[CheckedStart(game, offset, 1, true)] = value;
}

// The word moves by 22 for each horsepower, around 16384 for 716: 780 gives 64 * 22 + 16384 =
// 17792. Only values within 1489 of 716 survive the way back; beyond that the signed 16-bit
// difference overflows.
std::uint16_t PlayersHorsepowerWord(std::int16_t players_horsepower) {
  return static_cast<std::uint16_t>((players_horsepower - 716) * 22 + 16384);
}

// The difference is taken as signed so that words below 16384 give less than 716: 16362 becomes
// -22, then -1, then 715. A word between two steps goes to the nearest, so 16394 still reads as
// 716.
std::int16_t PlayersHorsepowerFromWord(std::uint16_t word) {
  const auto h = static_cast<std::int16_t>(static_cast<std::uint16_t>(word - 16384));
  return static_cast<std::int16_t>(RoundHalfAwayFromZero(h / 22.0) + 716);
}

// Both forms end in a word, low byte first, from which GripFromOperand recovers the grip. Grip 5
// gives 4 * 100 = 400, stored as 0x90, 0x01; grip 1 has a form of its own with 0x4000 there.
std::array<std::uint8_t, 5> GripPatch(std::int16_t grip) {
  if (grip == 1) return {0x79, 0x03, 0xB8, 0x00, 0x40};
  const auto operand = static_cast<std::uint16_t>((grip - 1) * 100);
  return {0x90, 0x81, 0xC0, static_cast<std::uint8_t>(operand & 0xFF), static_cast<std::uint8_t>(operand >> 8)};
}

// 0x4000 has to be caught first, or it would come out as 16384 / 100 + 1, rounded to 165. Other
// operands are signed: 400 gives 5, and 0xFF9C, which is -100, gives 0. Grips above 328 do not
// come back, since their operand passes 32767.
std::int16_t GripFromOperand(std::uint16_t operand) {
  if (operand == 0x4000) return 1;
  return RoundHalfAwayFromZero(static_cast<std::int16_t>(operand) / 100.0 + 1);
}

// Changes only the image in memory, not the file. The season is not const because its teams are
// swapped for the duration and its CarNumbers are refilled from them.
void WriteSeasonIntoImage(Season& season, const GameLayoutOffsets& layout, GameImage& game) {
  SwapPlayerTeamFirst(season);
  for (int t = 1; t <= RealTeams; ++t) {
    const TeamEntry& team = season.Teams[static_cast<std::size_t>(t)];
    WriteBytesAt(game, layout.carColoursOffset + 16 * (t - 1), team.CarColours);
    WriteBytesAt(game, layout.suitColoursOffset + 16 * (t - 1), team.SuitColours);
    WriteWordAt(game, layout.teamHorsepowerOffset + 2 * (t - 1), static_cast<std::uint16_t>(team.Horsepower));
    // Team t owns slots 2t - 1 and 2t, so team 3 fills 5 and 6, and the 18 teams fill 1..36.
    // CarNumbers keeps this order afterwards, with the player's team first, since the closing swap
    // moves only Teams.
    season.CarNumbers[static_cast<std::size_t>(2 * t - 1)] = team.FirstCar;
    season.CarNumbers[static_cast<std::size_t>(2 * t)] = team.SecondCar;
  }
  for (int d = 1; d <= GameDrivers; ++d) {
    const DriverEntry& driver = season.Drivers[static_cast<std::size_t>(d)];
    WriteBytesAt(game, layout.helmetColoursOffset + 16 * (d - 1), driver.HelmetColours);
    WriteByteAt(game, layout.ratingAOffset + (d - 1), driver.RatingA);
    WriteByteAt(game, layout.ratingBOffset + (d - 1), driver.RatingB);
  }
  WriteBytesAt(game, layout.helmetColoursOffset + 16 * GameDrivers, HelmetClosingBlock);
  // Entries 37..40 are as the last load left them; entry 37 holds the driving-aid bits.
  WriteBytesAt(game, layout.carNumbersOffset, std::span<const std::uint8_t>(season.CarNumbers).subspan(1));
  // The helmet field of driver 40 carries the custom colours instead of a helmet;
  // ReadSeasonFromImage puts them there.
  WriteBytesAt(game, layout.paletteOffset + CustomColoursAt,
               std::span<const std::uint8_t>(season.Drivers[40].HelmetColours).first(CustomColourBytes));
  WriteWordAt(game, layout.playersHorsepowerOffset, PlayersHorsepowerWord(season.PlayersHorsepower));
  const auto patch = GripPatch(season.ComputerCarsGrip);
  for (int i = 0; i < 3; ++i) WriteByteAt(game, layout.gripPatchOffset + i, patch[static_cast<std::size_t>(i)]);
  // The last two bytes go in as one word at + 3, the same place and form in which
  // ReadSeasonFromImage fetches the operand.
  WriteWordAt(game, layout.gripPatchOffset + 3, LoadLe16(patch.data() + 3));
  // The five places get the same value, so the reader needs only one of them and takes the last.
  for (int i = 0; i < 5; ++i) WriteByteAt(game, layout.drivingAidsOffset + i, season.Teams[19].FirstCar);
  // Gives the caller its own team order back.
  SwapPlayerTeamFirst(season);
}

// Turns the game's order, by driver number, into the season's, by car slot. Everything is first
// gathered in game_drivers and `car`, then dealt out to Drivers. The special values kept in the
// last teams and driver come at the end, because the loops before would overwrite them.
void ReadSeasonFromImage(Season& season, const NamesFileContents& names, const GameImage& game,
                         const GameLayoutOffsets& layout) {
  // Game drivers 1..40; [0] stays all zero and stands for every car-number
  // byte that names no game driver (0 or above 40). Drivers 37..40 get only
  // their names: the game holds no colours or ratings for them.
  std::array<DriverEntry, DriverRecords + 1> game_drivers{};
  for (int g = 1; g <= DriverRecords; ++g) {
    game_drivers[static_cast<std::size_t>(g)].DriverName = names.DriverNames[static_cast<std::size_t>(g)];
  }
  for (int t = 1; t <= TeamRecords; ++t) {
    season.Teams[static_cast<std::size_t>(t)].TeamName = names.TeamNames[static_cast<std::size_t>(t)];
    season.Teams[static_cast<std::size_t>(t)].EngineName = names.EngineNames[static_cast<std::size_t>(t)];
  }

  std::array<std::uint8_t, DriverRecords + 1> car{};  // 1..40
  ReadBytesAt(game, layout.carNumbersOffset, std::span<std::uint8_t>(car).subspan(1));

  for (int t = 1; t <= TeamRecords; ++t) {
    TeamEntry& team = season.Teams[static_cast<std::size_t>(t)];
    ReadBytesAt(game, layout.carColoursOffset + 16 * (t - 1), team.CarColours);
    ReadBytesAt(game, layout.suitColoursOffset + 16 * (t - 1), team.SuitColours);
    team.Horsepower = static_cast<std::int16_t>(ReadWordAt(game, layout.teamHorsepowerOffset + 2 * (t - 1)));
    // Every slot is first taken as occupied; the loop after the drivers clears those whose
    // car-number byte is 0.
    team.FirstCar = static_cast<std::uint8_t>(2 * t - 1);
    team.SecondCar = static_cast<std::uint8_t>(2 * t);
  }

  // Game drivers 13 and 15 may have a short helmet entry of 14 bytes, marked
  // by 0xB2 in slot 9 and 0xB0 in slot 13; every later entry then starts 2
  // bytes earlier.
  std::int32_t shift = 0;
  for (int g = 1; g <= GameDrivers; ++g) {
    DriverEntry& driver = game_drivers[static_cast<std::size_t>(g)];
    auto& helmet = driver.HelmetColours;
    // The shift counts the bytes saved by short entries so far. If driver 13 is short, driver 14
    // starts at 208 - 2 = 206; if 15 is short as well, driver 16 starts at 240 - 4 = 236.
    ReadBytesAt(game, layout.helmetColoursOffset - shift + 16 * (g - 1), helmet);
    if ((g == 13 || g == 15) && helmet[9] == 0xB2 && helmet[13] == 0xB0) {
      // Sixteen bytes were read, so the last two belong to the next driver and must be replaced.
      // Slots 7..15 all take the colour of slot 10. Slots 9 and 13 are then equal, so the entry no
      // longer bears the short mark when it is written back at full length.
      std::fill(helmet.begin() + 7, helmet.end(), helmet[10]);
      shift += 2;
    }
    driver.RatingA = ReadByteAt(game, layout.ratingAOffset + (g - 1));
    driver.RatingB = ReadByteAt(game, layout.ratingBOffset + (g - 1));
  }

  for (int k = 1; k <= DriverRecords; ++k) {
    const std::uint8_t c = car[static_cast<std::size_t>(k)];
    // If slot 3 holds 7, game driver 7 becomes Drivers[3], which team 2 reaches through FirstCar =
    // 3. A driver named by two slots is copied into both.
    season.Drivers[static_cast<std::size_t>(k)] = game_drivers[DriverRecordOf(c)];
  }
  for (int t = 1; t <= TeamRecords; ++t) {
    TeamEntry& team = season.Teams[static_cast<std::size_t>(t)];
    // Only a byte of 0 empties the slot. One above 40 keeps its car number and gets the all-zero
    // driver.
    if (car[static_cast<std::size_t>(2 * t - 1)] == 0) team.FirstCar = 0;
    if (car[static_cast<std::size_t>(2 * t)] == 0) team.SecondCar = 0;
  }

  // Must follow the loop that fills Drivers, which has just put the driver of slot 40 into this
  // entry.
  ReadBytesAt(game, layout.paletteOffset + CustomColoursAt,
              std::span<std::uint8_t>(season.Drivers[40].HelmetColours).first(CustomColourBytes));
  // The horsepower fields of teams 19 and 20 take the player's horsepower and the grip, replacing
  // the words read for those teams above.
  season.Teams[19].Horsepower = PlayersHorsepowerFromWord(ReadWordAt(game, layout.playersHorsepowerOffset));
  season.Teams[20].Horsepower = GripFromOperand(ReadWordAt(game, layout.gripPatchOffset + 3));
  // Must come after the loop that clears empty slots, or a 0 in slot 37 would wipe out the
  // driving-aid bits.
  season.Teams[19].FirstCar = ReadByteAt(game, layout.drivingAidsOffset + 4);
}

// Each record is a team followed by its first and second driver, packed without gaps, so team 3
// starts at 2 * SeasonRecordBytes.
SeasonImage MakeRebuiltSeasonImage(const Season& season) {
  SeasonImage image{};
  for (int t = 1; t <= TeamRecords; ++t) {
    const TeamEntry& team = season.Teams[static_cast<std::size_t>(t)];
    std::uint8_t* record = image.data() + SeasonRecordBytes * static_cast<std::size_t>(t - 1);
    // The last record takes driver 40 directly, because the custom colours in it must be kept even
    // when slot 40 is empty and SecondCar is 0.
    const DriverEntry& second = t == TeamRecords ? season.Drivers[40] : season.DriverOfCar(team.SecondCar);
    StoreTeamEntry(team, std::span<std::uint8_t, TeamEntryBytes>(record, TeamEntryBytes));
    StoreDriverEntry(season.DriverOfCar(team.FirstCar),
                     std::span<std::uint8_t, DriverEntryBytes>(record + TeamEntryBytes, DriverEntryBytes));
    StoreDriverEntry(second, std::span<std::uint8_t, DriverEntryBytes>(record + TeamEntryBytes + DriverEntryBytes,
                                                                       DriverEntryBytes));
  }
  return image;
}

// Returns the replacement uncommitted, so the caller decides when `path` is replaced. An empty
// `source` means that `path` itself supplies the bytes the season does not set.
platform::ReplacementFile GameFileWithSeason(Season& season, const GameLayoutOffsets& layout, const std::string& path,
                                             const std::string& source) {
  const std::string& from = source.empty() ? path : source;
  GameImage game = LoadGameImage(from, layout);
  WriteSeasonIntoImage(season, layout, game);
  // Started only once the image is loaded and filled, so a failure in either step comes before any
  // replacement exists.
  platform::ReplacementFile file = platform::ReplacementFile::CreateOrFail(path);
  file.Write(game.bytes);
  // The image is only the front of the file; what lies behind it is taken over from the same file
  // the image came from.
  file.CopyFrom(from, static_cast<std::int64_t>(game.bytes.size()));
  return file;
}

// Works on the shared season, layout and path, so the layout must already be the one that fits the
// file at GamePath.
platform::ReplacementFile PrepareGameReplacement() { return GameFileWithSeason(TheSeason, GameLayout, GamePath); }

void WriteSeasonToGame() { PrepareGameReplacement().Commit(); }

void ReadSeasonFromGame() {
  // Both files are read before TheSeason is touched, so an exception from either read leaves the
  // season in memory as it was.
  const NamesFileContents names = ReadNamesFile(NamesPath);
  const GameImage game = LoadGameImage(GamePath, GameLayout);
  ReadSeasonFromImage(TheSeason, names, game, GameLayout);
  // The folder comes before the season file that is written next, and the image for that file is
  // built from TheSeason as just filled.
  MakeDataFolder();
  platform::ReplaceWholeFile(SeasonPath, MakeRebuiltSeasonImage(TheSeason));
}

}  // namespace vlm

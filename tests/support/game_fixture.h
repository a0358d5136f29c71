// Synthetic game files, names files, seasons and work folders for the tests of the game
// reader and writer and of the /m, /c and /n commands. No real game file is
// used: a game here is a seeded byte pattern with the version text at one or
// more of the three signature offsets.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "season/season.h"
#include "support/test_support.h"
#include "tables/game_layouts.h"

namespace vlm::test {

inline constexpr std::size_t SyntheticGameBytes = 211100;

// The variable that names the per-user data folder (where the editor keeps
// the games' originals): a test points it into its scratch folder.
inline constexpr const char* UserDataVariable = OnWindows ? "APPDATA" : "XDG_DATA_HOME";
inline constexpr std::array<std::int32_t, 4> SignatureOffsetOf = {0, 0x33841, 0x33803, 0x3380D};

// The offsets of variants 1..3, written out here so that a wrong layout table
// in the program shows up in the tests.
// clang-format off
inline constexpr std::array<GameLayoutOffsets, 4> LayoutOf = {{
    {},
    {0x25D38, 0x26B24, 0x26C4B, 0x26EBD, 0x26AD4, 0x26AFC, 0x26AAC, 0x1F0F5, 0x1E4FF, 0x04D88, 0x04ED7},
    {0x25D0C, 0x26AF8, 0x26C1F, 0x26E91, 0x26AA8, 0x26AD0, 0x26A80, 0x1F0C9, 0x1E4D3, 0x04D88, 0x04ED7},
    {0x25D04, 0x26AF0, 0x26C17, 0x26E89, 0x26AA0, 0x26AC8, 0x26A78, 0x1F0C1, 0x1E4CB, 0x04D88, 0x04ED7},
}};
// clang-format on

// A reproducible byte pattern (xorshift32), different for every seed.
inline std::vector<std::uint8_t> PatternBytes(std::size_t size, std::uint32_t seed) {
  std::vector<std::uint8_t> bytes(size);
  std::uint32_t x = seed * 2654435761u + 1;
  for (auto& b : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b = static_cast<std::uint8_t>(x >> 24);
  }
  return bytes;
}

inline void PutText(std::vector<std::uint8_t>& bytes, std::size_t offset, std::string_view text) {
  std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

inline void Put16Le(std::vector<std::uint8_t>& bytes, std::int32_t offset, std::uint16_t value) {
  bytes[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[static_cast<std::size_t>(offset) + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A game with "Version 1.05" at the signature offset of each listed variant.
inline std::vector<std::uint8_t> MakeSyntheticGame(std::initializer_list<int> variants,
                                                   std::size_t size = SyntheticGameBytes, std::uint32_t seed = 1) {
  auto bytes = PatternBytes(size, seed);
  for (const int v : variants)
    PutText(bytes, static_cast<std::size_t>(SignatureOffsetOf[static_cast<std::size_t>(v)]), "Version 1.05");
  return bytes;
}

// "Team 7" and the like.
inline std::string Numbered(const char* prefix, int n) {
  std::string text = prefix;
  text += std::to_string(n);
  return text;
}

template <std::size_t N>
void PutName(std::array<std::uint8_t, N>& field, std::string_view name, std::uint8_t stale) {
  field.fill(stale);  // bytes after the zero belong to the field and travel with it
  std::copy(name.begin(), name.end(), field.begin());
  field[name.size()] = 0;
}

// A season in which every field the game or the names file carries has its
// own value. Team `player_team` is named "McLaren". Cars 1..36 are on, as the
// editor keeps them; records 19 and 20 hold the options.
inline Season MakeDistinctSeason(std::uint8_t player_team = 1, std::int16_t players_horsepower = 1000,
                                 std::int16_t grip = 37, std::uint8_t aids = 0x05) {
  Season s;
  for (int t = 1; t <= TeamRecords; ++t) {
    TeamEntry& team = s.Teams[static_cast<std::size_t>(t)];
    const auto u = static_cast<std::uint8_t>(t);
    PutName(team.TeamName, t == player_team ? std::string("McLaren") : Numbered("Team ", t), 0x40 + u);
    PutName(team.EngineName, Numbered("Engine ", t), 0x60 + u);
    for (std::size_t i = 0; i < 16; ++i) {
      team.CarColours[i] = static_cast<std::uint8_t>(t * 16 + i);
      team.SuitColours[i] = static_cast<std::uint8_t>(255 - t * 13 - i);
    }
    team.Horsepower = static_cast<std::int16_t>(600 + t * 11);
    team.FirstCar = t <= RealTeams ? static_cast<std::uint8_t>(2 * t - 1) : 0;
    team.SecondCar = t <= RealTeams ? static_cast<std::uint8_t>(2 * t) : 0;
  }
  s.Teams[19].Horsepower = players_horsepower;
  s.Teams[19].FirstCar = aids;
  s.Teams[20].Horsepower = grip;
  for (int d = 1; d <= DriverRecords; ++d) {
    DriverEntry& driver = s.Drivers[static_cast<std::size_t>(d)];
    PutName(driver.DriverName, Numbered("Driver ", d), static_cast<std::uint8_t>(0x20 + d));
    for (std::size_t i = 0; i < 16; ++i) driver.HelmetColours[i] = static_cast<std::uint8_t>(d * 5 + i * 11 + 3);
    driver.RatingA = static_cast<std::uint8_t>(d);
    driver.RatingB = static_cast<std::uint8_t>(41 - d);
  }
  for (std::size_t i = 0; i < 15; ++i) s.Drivers[40].HelmetColours[i] = static_cast<std::uint8_t>(10 + 3 * i);
  // The values a load derives from the records.
  for (int t = 1; t <= TeamRecords; ++t) {
    s.CarNumbers[static_cast<std::size_t>(2 * t - 1)] = s.Teams[static_cast<std::size_t>(t)].FirstCar;
    s.CarNumbers[static_cast<std::size_t>(2 * t)] = s.Teams[static_cast<std::size_t>(t)].SecondCar;
  }
  s.PlayerTeam = player_team;
  s.PlayersHorsepower = players_horsepower;
  s.ComputerCarsGrip = grip;
  return s;
}

// Season file bytes, laid out here independently of the program's own code:
// per record the team (names, colours, horsepower low byte first, two car
// bytes), then its two drivers (name, helmet colours, two ratings).
inline void AppendTeam(std::vector<std::uint8_t>& out, const TeamEntry& t) {
  out.insert(out.end(), t.TeamName.begin(), t.TeamName.end());
  out.insert(out.end(), t.EngineName.begin(), t.EngineName.end());
  out.insert(out.end(), t.CarColours.begin(), t.CarColours.end());
  out.insert(out.end(), t.SuitColours.begin(), t.SuitColours.end());
  const auto hp = static_cast<std::uint16_t>(t.Horsepower);
  out.push_back(static_cast<std::uint8_t>(hp & 0xFF));
  out.push_back(static_cast<std::uint8_t>(hp >> 8));
  out.push_back(t.FirstCar);
  out.push_back(t.SecondCar);
}

inline void AppendDriver(std::vector<std::uint8_t>& out, const DriverEntry& d) {
  out.insert(out.end(), d.DriverName.begin(), d.DriverName.end());
  out.insert(out.end(), d.HelmetColours.begin(), d.HelmetColours.end());
  out.push_back(d.RatingA);
  out.push_back(d.RatingB);
}

// Record t: Teams[t], Drivers[2t - 1], Drivers[2t].
inline std::vector<std::uint8_t> SeasonFileBytes(const Season& s) {
  std::vector<std::uint8_t> out;
  for (std::size_t t = 1; t <= TeamRecords; ++t) {
    AppendTeam(out, s.Teams[t]);
    AppendDriver(out, s.Drivers[2 * t - 1]);
    AppendDriver(out, s.Drivers[2 * t]);
  }
  return out;
}

inline std::size_t FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  const auto m = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return static_cast<std::size_t>(m.first - a.begin());
}

// A scratch folder laid out as the game commands expect it: the program's
// directory with its data folder, a season file, a synthetic game.exe and a
// names file; the built program runs there as if it lay in that folder.
struct GameWorkplace {
  TempDir dir;

  explicit GameWorkplace(const Season& season = MakeDistinctSeason(4), int variant = 1) {
    std::filesystem::create_directory(dir / "data");
    // A Windows program knows its own folder whatever argument 0 says: it
    // has to lie here.
    if (OnWindows) std::filesystem::copy_file(VELMARIN_BINARY, dir / ExecutableName("velmarin"));
    WriteBytes(dir / "data/s.vlm", SeasonFileBytes(season));
    WriteBytes(dir / "game.exe", MakeSyntheticGame({variant}));
    WriteBytes(dir / "names.dat", PatternBytes(1484, 9));
  }

  // Argument 0 as if the program lay in this folder, so that its data folder is ours.
  std::string Argv0() const { return (dir / ExecutableName("velmarin")).string(); }
  std::string ProgramDir() const { return dir.path().string() + "/"; }
  std::filesystem::path operator/(const std::string& name) const { return dir / name; }
  // What lies in the folder, less the program's copy on Windows.
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries = SortedEntries(dir.path());
    if (OnWindows) std::erase(entries, ExecutableName("velmarin"));
    return entries;
  }

  RunResult Run(const std::vector<std::string>& args) const {
    RunResult r = RunProgram(OnWindows ? Argv0() : VELMARIN_BINARY, args, dir.path(), Argv0());
    std::erase(r.err, '\r');
    return r;
  }
};

// Standard input from /dev/null while it lives, so that a command run inside
// the test program never waits for a key, even when the tests run in a terminal.
class StdinFromNull {
 public:
  StdinFromNull() : saved_(::dup(STDIN_FILENO)) {
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, STDIN_FILENO);
    ::close(null);
  }
  ~StdinFromNull() {
    ::dup2(saved_, STDIN_FILENO);
    ::close(saved_);
  }
  StdinFromNull(const StdinFromNull&) = delete;
  StdinFromNull& operator=(const StdinFromNull&) = delete;

 private:
  int saved_;
};

inline bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace vlm::test

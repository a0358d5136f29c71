// The built-in 1994 season: 20 records of 146 bytes in the season file layout
//   record i (1..20) at 146 x (i - 1): team i (62 bytes), driver 2i-1 (42), driver 2i (42)
//   team:   0 TeamName(13) 13 EngineName(13) 26 CarColours(16) 42 SuitColours(16)
//           58 Horsepower(int16 LE) 60 FirstCar 61 SecondCar
//   driver: 0 DriverName(24) 24 HelmetColours(16) 40 RatingA 41 RatingB
// built at compile time from the readable tables below. Team i drives cars
// 2i-1 and 2i; records 8, 9 and 18 are empty slots whose drivers wait for a
// car to be switched on. Colours are indices of the start-up palette.
#include <string_view>

#include "tables/little_endian.h"
#include "tables/tables.h"

namespace vlm {

namespace {

// Start-up palette indices used for the liveries.
enum Colour : std::uint8_t {
  Black = 32,
  DarkGrey = 37,
  Grey = 41,
  Silver = 44,
  White = 47,
  Red = 63,
  DarkRed = 58,
  Green = 79,
  DarkGreen = 72,
  Blue = 95,
  Navy = 87,
  SkyBlue = 128,
  Yellow = 111,
  Gold = 141,
  Orange = 119,
  Teal = 231,
  Violet = 160,
  Crimson = 164,
};

struct TeamRow {
  std::string_view name, engine;
  std::uint8_t body, trim, accent;  // main colour, second colour, small details
  std::int16_t horsepower;
  bool cars_on;
};

struct DriverRow {
  std::string_view name;
  std::uint8_t shell, band, stripe;  // helmet colours
  std::uint8_t rating_a, rating_b;
};

// clang-format off
constexpr TeamRow kTeams[18] = {
    // name         engine          body      trim      accent   bhp  cars
    {"Williams",    "Renault",      Navy,     White,    Yellow,  760, true},   // 1
    {"Tyrrell",     "Yamaha",       White,    Teal,     Blue,    690, true},   // 2
    {"Benetton",    "Ford",         SkyBlue,  Green,    White,   745, true},   // 3
    {"McLaren",     "Peugeot",      Red,      White,    Black,   735, true},   // 4
    {"Footwork",    "Ford",         White,    Navy,     Red,     680, true},   // 5
    {"Lotus",       "Mugen-Honda",  DarkGreen, Yellow,  White,   675, true},   // 6
    {"Jordan",      "Hart",         Teal,     Blue,     White,   700, true},   // 7
    {" no team",    "",             Grey,     Silver,   Black,   450, false},  // 8
    {" no team",    "",             Grey,     Silver,   Black,   450, false},  // 9
    {"Larrousse",   "Ford",         Black,    Blue,     Gold,    670, true},   // 10
    {"Lola",        "Ford",         Orange,   White,    Black,   660, true},   // 11
    {"Minardi",     "Ford",         Yellow,   Blue,     White,   665, true},   // 12
    {"Ligier",      "Renault",      Blue,     White,    Navy,    740, true},   // 13
    {"Ferrari",     "Ferrari",      Red,      DarkRed,  Yellow,  770, true},   // 14
    {"Sauber",      "Mercedes",     Black,    Navy,     Silver,  720, true},   // 15
    {"Simtek",      "Ford",         Violet,   Black,    White,   655, true},   // 16
    {"Pacific",     "Ilmor",        Crimson,  White,    Blue,    650, true},   // 17
    {" no team",    "",             Grey,     Silver,   Black,   450, false},  // 18
};

// Drivers 2i-1 and 2i belong to team i.
constexpr DriverRow kDrivers[36] = {
    // name                     shell     band      stripe    A   B
    {"Damon Hill",              Navy,     White,    Red,      39, 37},  // 1
    {"Ayrton Senna",            Yellow,   Green,    Blue,     40, 40},  // 2
    {"Ukyo Katayama",           White,    Red,      Black,    22, 20},  // 3
    {"Mark Blundell",           White,    Blue,     Red,      24, 26},  // 4
    {"Michael Schumacher",      SkyBlue,  White,    Red,      38, 39},  // 5
    {"Jos Verstappen",          Orange,   White,    Black,    20, 17},  // 6
    {"Mika Hakkinen",           White,    Blue,     SkyBlue,  35, 35},  // 7
    {"Martin Brundle",          White,    Yellow,   Blue,     28, 28},  // 8
    {"Christian Fittipaldi",    Yellow,   Green,    Blue,     19, 22},  // 9
    {"Gianni Morbidelli",       Red,      White,    Green,    18, 15},  // 10
    {"Johnny Herbert",          White,    Red,      Blue,     26, 27},  // 11
    {"Pedro Lamy",              Red,      Green,    Yellow,   10, 9 },  // 12
    {"Rubens Barrichello",      Yellow,   Green,    Blue,     27, 24},  // 13
    {"Eddie Irvine",            White,    Green,    Orange,   23, 25},  // 14
    {"David Coulthard",         Navy,     White,    Red,      25, 23},  // 15
    {"Nigel Mansell",           White,    Red,      Blue,     36, 38},  // 16
    {"J.J. Lehto",              Blue,     White,    Yellow,   16, 19},  // 17
    {"Andrea de Cesaris",       Red,      Blue,     White,    15, 12},  // 18
    {"Erik Comas",              Blue,     White,    Red,      14, 13},  // 19
    {"Olivier Beretta",         Red,      White,    Black,    5,  3},   // 20
    {"Mika Salo",               White,    Blue,     Navy,     11, 14},  // 21
    {"Yannick Dalmas",          Blue,     Red,      White,    3,  5},   // 22
    {"Pierluigi Martini",       Black,    Red,      White,    13, 16},  // 23
    {"Michele Alboreto",        Blue,     Yellow,   Red,      12, 11},  // 24
    {"Olivier Panis",           Blue,     White,    Red,      17, 18},  // 25
    {"Eric Bernard",            Blue,     Yellow,   White,    9,  8},  // 26
    {"Jean Alesi",              Red,      Blue,     White,    37, 36},  // 27
    {"Gerhard Berger",          Red,      White,    Black,    29, 30},  // 28
    {"Karl Wendlinger",         Black,    Red,      Yellow,   21, 21},  // 29
    {"Heinz-Harald Frentzen",   Yellow,   Black,    Red,      30, 29},  // 30
    {"David Brabham",           Green,    Gold,     White,    7,  6},   // 31
    {"Roland Ratzenberger",     White,    Red,      Black,    4,  4},   // 32
    {"Bertrand Gachot",         Red,      Yellow,   Black,    6,  7},   // 33
    {"Paul Belmondo",           Black,    White,    Red,      1,  1},   // 34
    {"Nicola Larini",           Red,      Yellow,   White,    8,  10},  // 35
    {"Alessandro Zanardi",      Green,    White,    Red,      2,  2},   // 36
};

// Car colour slots 0..15 from a livery. Slot 0 is the same in every car; the
// rear wing (slot 4) carries the trim colour and the box above the nose
// (slot 7) the main colour; the thin strip along the side (slot 15) stays
// black and slot 9, which the side view does not draw, dark grey.
constexpr std::uint8_t kCarSlot0 = 0;
enum Part : std::uint8_t { Fixed0, Body, Trim, Accent, Tyre, Rim };
constexpr Part kCarSlots[16] = {
    Fixed0, Body, Trim, Body, Trim, Body, Accent, Body, Body,
    Rim,    Trim, Body, Accent, Trim, Body, Tyre,
};

// Suit slots 3, 4, 5, 6 and 11 take the team's colours; every other slot is
// the same in every team (skin, boots, gloves, outline).
constexpr std::uint8_t kSuitFixed[16] = {
    0, 8, 152, 0, 0, 0, 0, 37, 32, 156, 44, 0, 1, 4, 38, 47,
};
constexpr Part kSuitSlots[16] = {
    Fixed0, Fixed0, Fixed0, Body, Trim, Accent, Body, Fixed0,
    Fixed0, Fixed0, Fixed0, Trim, Fixed0, Fixed0, Fixed0, Fixed0,
};

// Helmet slot 0 is the visor (black), slot 1 is not drawn; 2..15 the design.
enum HelmetPart : std::uint8_t { Visor, Unused, Shell, Band, Stripe };
constexpr HelmetPart kHelmetSlots[16] = {
    Visor, Unused, Shell, Shell, Band, Band, Shell, Stripe,
    Stripe, Shell, Band, Shell, Stripe, Shell, Band, Shell,
};

// The five custom palette colours (entries 195..199), red, green, blue.
constexpr std::uint8_t kCustomColours[5][3] = {
    {63, 20, 0},   // 195 orange
    {0, 40, 20},   // 196 racing green
    {48, 0, 40},   // 197 magenta
    {20, 28, 63},  // 198 light blue
    {58, 52, 30},  // 199 sand
};
// clang-format on

constexpr std::int16_t kPlayersHorsepower = 716;
constexpr std::uint8_t kDrivingAids = 2;  // only aid 2 on
constexpr std::int16_t kComputerCarsGrip = 1;

constexpr std::uint8_t PartColour(Part part, const TeamRow& team) {
  switch (part) {
    case Body:
      return team.body;
    case Trim:
      return team.trim;
    case Accent:
      return team.accent;
    case Tyre:
      return Black;
    case Rim:
      return DarkGrey;
    default:
      return kCarSlot0;
  }
}

constexpr std::uint8_t HelmetColour(HelmetPart part, const DriverRow& driver) {
  switch (part) {
    case Visor:
      return 0;
    case Unused:
      return 1;
    case Shell:
      return driver.shell;
    case Band:
      return driver.band;
    default:
      return driver.stripe;
  }
}

constexpr std::size_t kRecord = 146;
constexpr std::size_t kDriverAt[2] = {62, 104};

constexpr void PutText(std::array<std::uint8_t, 2920>& image, std::size_t at, std::string_view text) {
  for (std::size_t k = 0; k < text.size(); ++k) image[at + k] = static_cast<std::uint8_t>(text[k]);
}

constexpr void PutLe16(std::array<std::uint8_t, 2920>& image, std::size_t at, std::int16_t value) {
  StoreLe16(static_cast<std::uint16_t>(value), image.data() + at);
}

constexpr std::array<std::uint8_t, 2920> BuildImage() {
  std::array<std::uint8_t, 2920> image{};
  for (std::size_t t = 0; t < 18; ++t) {
    const TeamRow& team = kTeams[t];
    const std::size_t at = kRecord * t;
    PutText(image, at + 0, team.name);
    PutText(image, at + 13, team.engine);
    for (std::size_t s = 0; s < 16; ++s) {
      image[at + 26 + s] = PartColour(kCarSlots[s], team);
      image[at + 42 + s] = kSuitSlots[s] == Fixed0 ? kSuitFixed[s] : PartColour(kSuitSlots[s], team);
    }
    PutLe16(image, at + 58, team.horsepower);
    image[at + 60] = team.cars_on ? static_cast<std::uint8_t>(2 * t + 1) : 0;
    image[at + 61] = team.cars_on ? static_cast<std::uint8_t>(2 * t + 2) : 0;
    for (std::size_t d = 0; d < 2; ++d) {
      const DriverRow& driver = kDrivers[2 * t + d];
      const std::size_t driver_at = at + kDriverAt[d];
      PutText(image, driver_at, driver.name);
      for (std::size_t s = 0; s < 16; ++s) image[driver_at + 24 + s] = HelmetColour(kHelmetSlots[s], driver);
      image[driver_at + 40] = driver.rating_a;
      image[driver_at + 41] = driver.rating_b;
    }
  }
  // Records 19 and 20 hold the options; driver 40 the custom colours.
  PutLe16(image, kRecord * 18 + 58, kPlayersHorsepower);
  image[kRecord * 18 + 60] = kDrivingAids;
  PutLe16(image, kRecord * 19 + 58, kComputerCarsGrip);
  for (std::size_t c = 0; c < 5; ++c) {
    for (std::size_t k = 0; k < 3; ++k) image[kRecord * 19 + kDriverAt[1] + 24 + 3 * c + k] = kCustomColours[c][k];
  }
  return image;
}

constexpr std::array<std::uint8_t, 2920> kImage = BuildImage();

}  // namespace

std::span<const std::uint8_t, 2920> BuiltInSeasonImage() { return kImage; }

}  // namespace vlm

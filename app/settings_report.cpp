/*
 * Builds the text report of a season and runs the command that prints it. ShowSettings takes the
 * paths from its arguments, reads the file into the shared TheSeason and, once that has succeeded,
 * clears the console and sends the text from SettingsReport out in one write. The helpers before
 * it turn numbers and names into padded columns, so that the drivers line up under each other.
 */
#include "app/settings_report.h"

#include "app/command_errors.h"
#include "platform/dos/console.h"
#include "season/paths.h"
#include "season/season_file.h"
#include "season/season_name.h"

namespace vlm {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Blanks after a text up to `width` columns; a longer text is left as it is.
std::string PadRight(std::string text, std::size_t width) {
  // Sizes are unsigned, so without this test a longer text would make the difference wrap to a
  // huge count.
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// A number right-aligned in `width` columns, wider when it needs more.
std::string RightAligned(std::int32_t value, std::size_t width) {
  std::string text = NumberToText(value);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// A name as the report shows it.
template <std::size_t N>
std::string NameText(const std::array<std::uint8_t, N>& field, bool for_terminal) {
  const std::string text = FieldToText(field);
  return for_terminal ? platform::ShownOnTerminal(text) : text;
}

// Car number, one blank, the driver's name up to column 61, "(A-B)".
std::string DriverColumns(Season& season, int car_number, std::uint8_t driver_record, bool for_terminal) {
  const DriverEntry& driver = season.DriverOfCar(driver_record);
  return RightAligned(car_number, 2) + " " + PadRight(NameText(driver.DriverName, for_terminal), 22) + "(" +
         RightAligned(driver.RatingA, 2) + "-" + RightAligned(driver.RatingB, 2) + ")";
}

}  // namespace

std::string SettingsReport(Season& season, const std::string& season_path, bool for_terminal) {
  std::string report;
  auto line = [&](const std::string& text) {
    report += text;
    report += kLineEnd;
  };
  line("  File   : " + season_path);
  line("  BHP    : " + NumberToText(season.PlayersHorsepower));
  line("  AI-Grip: " + NumberToText(season.ComputerCarsGrip));
  line("");
  for (int i = 1; i <= RealTeams; ++i) {
    const TeamEntry& team = season.Teams[static_cast<std::size_t>(i)];
    std::string first =
        "   " + PadRight(NameText(team.TeamName, for_terminal) + " " + NameText(team.EngineName, for_terminal), 26) +
        RightAligned(team.Horsepower, 3);
    // Car numbers follow from the team's place: team 3 has cars 5 and 6, even when one is empty. A
    // record number of 0 is skipped before DriverOfCar sees it.
    if (team.FirstCar != 0) first += "    " + DriverColumns(season, 2 * i - 1, team.FirstCar, for_terminal);
    line(first);
    // The 36 blanks match what precedes the first driver: 3 blanks, 26 for the names, 3 for the
    // horsepower and 4 more. Change them together.
    if (team.SecondCar != 0) line(std::string(36, ' ') + DriverColumns(season, 2 * i, team.SecondCar, for_terminal));
  }
  return report;
}

int ShowSettings(const std::vector<std::string>& args) {
  if (!TakeSeasonPath(args, 2)) return 1;
  GamePath = GameFilePath(Argument(args, 3));
  NamesPath = Argument(args, 4);
  switch (ReadSeasonFileIfValid(TheSeason, SeasonPath)) {
    case SeasonFileRead::Missing:
      return ReportError(SeasonPath + " not found.");
    case SeasonFileRead::Invalid:
      return ReportError(SeasonPath + " is no valid *.VLM file.");
    case SeasonFileRead::Read:
      break;
  }
  platform::ConsoleClear();
  platform::StdoutWrite(SettingsReport(TheSeason, SeasonPath, platform::StdoutIsTerminal()));
  platform::StdoutClose();
  return 0;
}

}  // namespace vlm

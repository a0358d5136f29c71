/*
 * Turns a command's season argument into a season image, whichever form it was given in.
 * ReadAnySeason tries the forms in a fixed order: link, reserved name, existing season name, then
 * a file or standard input, whose content it sorts into image or text. ReadTextSeasonFile takes
 * only links and text. Both hand over to the narrower readers, which print their own error and
 * return false, so a caller has nothing to add. The image is assigned only once a reading has
 * succeeded.
 */
#include "app/season_source.h"

#include <algorithm>

#include "app/long_options.h"
#include "platform/dos/files.h"
#include "platform/dos/input_file.h"
#include "platform/pc/transliteration.h"
#include "season/paths.h"
#include "season/season_file.h"
#include "season/season_link.h"
#include "season/season_name.h"
#include "season/season_text.h"

namespace vlm {

namespace {

std::string Place(const std::string& path, const TextMessage& message) {
  std::string place = InputName(path);
  if (message.line > 0) place += ":" + std::to_string(message.line);
  if (message.column > 0) place += ":" + std::to_string(message.column);
  return place;
}

bool ImageFromText(const std::string& path, const std::string& content, SeasonImage& image, bool warn) {
  // Letters beyond ASCII as the editor takes them when typed.
  const TextReading reading = ReadSeasonText(content, platform::AsciiOf);
  // Warnings are printed before the outcome is looked at, so they also appear ahead of an error
  // that ends the reading.
  if (warn)
    for (const TextMessage& warning : reading.warnings) ReportTextWarning(Place(path, warning) + ": " + warning.text);
  // Tested before the general failure, because this message names the input alone, with no line or
  // column.
  if (reading.not_a_season) {
    ReportTextError(InputName(path) + " is not a Velmarind season as text (TOML or JSON)");
    return false;
  }
  if (!reading.ok) {
    ReportTextError(Place(path, reading.error) + ": " + reading.error.text);
    return false;
  }
  image = reading.image;
  return true;
}

// No text season comes near the limit (an export is some 22 KB as TOML, 36 KB
// as JSON); a larger input is refused before it is read whole.
bool RefusedAsTooLarge(platform::InputRead read, const std::string& path) {
  // Only the size is dealt with here; a failed read returns false as well, and the callers test
  // for it next, each with its own wording.
  if (read != platform::InputRead::TooLarge) return false;
  ReportTextError(InputName(path) + " is larger than " + platform::MegabytesText(MaxSeasonTextBytes) +
                  ", too large for a season as text");
  return true;
}

}  // namespace

std::string InputName(const std::string& path) { return path == "-" ? "standard input" : path; }

std::string BuiltInNameRefused() {
  return std::string(BuiltInSeasonName) + " is the name of the built-in 1994 season; choose another name.";
}

bool ReadNamedSeason(const std::string& given, SeasonImage& image) {
  if (IsBuiltInSeasonName(given)) {
    Season built_in;
    LoadBuiltInSeason(built_in);
    PackSeason(built_in);  // as a save of it would write it
    image = MakeSeasonImage(built_in);
    return true;
  }
  const auto name = SeasonNameOf(given);
  if (!name) {
    ReportTextError(NoSeasonNameText(given));
    return false;
  }
  const std::string path = SeasonFilePath(*name);
  // Only read: a read-only season is fine; a disk error is fatal, never "not found".
  if (!platform::OpensForReading(path)) {
    ReportTextError(path + " not found.");
    return false;
  }
  if (!IsValidSeasonFile(path)) {
    ReportTextError(path + " is no valid *.VLM file.");
    return false;
  }
  const auto bytes = platform::ReadFileRange(path, 0, SeasonImageBytes);
  // The file shrank since it was tested: a read past its end, as DOS reports it.
  if (bytes.size() != SeasonImageBytes) throw platform::IoFailure(platform::DosError::DiskRead, "reading", path);
  // The copy has no bound of its own and relies on the length check just above.
  std::copy(bytes.begin(), bytes.end(), image.begin());
  return true;
}

bool ReadLinkArgument(const std::string& argument, SeasonImage& image, std::string* name) {
  const SeasonCodeReading reading = ReadSeasonLink(argument, false);
  if (!reading.ok) {
    ReportTextError(reading.error);
    return false;
  }
  image = reading.image;
  if (name != nullptr) *name = reading.name;
  return true;
}

std::string SeasonTitleOf(const std::string& argument) {
  if (!IsWrittenAsLink(argument)) return argument;
  // The code is read again just for its name, and an error in it is not reported here: without a
  // name the title falls back to the general one.
  const SeasonCodeReading reading = ReadSeasonLink(argument, false);
  return reading.name.empty() ? "shared season" : reading.name;
}

bool ReadTextSeasonFile(const std::string& path, SeasonImage& image) {
  if (IsWrittenAsLink(path)) return ReadLinkArgument(path, image);
  std::string content, error;
  const platform::InputRead read = platform::ReadInputFile(path, MaxSeasonTextBytes, content, error);
  if (RefusedAsTooLarge(read, path)) return false;
  if (read == platform::InputRead::Failed) {
    ReportTextError("can't read " + InputName(path) + ": " + error);
    return false;
  }
  return ImageFromText(path, content, image, true);
}

bool ReadAnySeason(const std::string& argument, SeasonImage& image) {
  if (IsWrittenAsLink(argument)) return ReadLinkArgument(argument, image);
  if (IsBuiltInSeasonName(argument)) return ReadNamedSeason(argument, image);
  const auto name = SeasonNameOf(argument);
  // A name without a season file is no error yet: the argument goes on to be read as a path. "-"
  // is kept out, so that it means standard input even if a season file of that name exists.
  if (argument != "-" && name && platform::OpensForReading(SeasonFilePath(*name)))
    return ReadNamedSeason(argument, image);
  std::string content, error;
  const platform::InputRead read = platform::ReadInputFile(argument, MaxSeasonTextBytes, content, error);
  if (RefusedAsTooLarge(read, argument)) return false;
  if (read == platform::InputRead::Failed) {
    // The name found earlier decides the reason given: with one, its season file was missing;
    // without one, the argument could not be a season name at all.
    const std::string why = name ? SeasonFilePath(*name) + " not found" : "it holds a folder";
    ReportTextError(InputName(argument) + " is neither a season name (" + why +
                    ") nor a file that can be read: " + error);
    return false;
  }
  // The zero byte tells an image from a text that happens to be 2,920 bytes long; such a text
  // still goes to the text reader.
  const bool binary = content.size() == SeasonImageBytes && content.find('\0') != std::string::npos;
  if (argument != "-" && (EndsWithInAnyCase(argument, ".vlm") || binary)) {
    // Only an argument ending in .vlm can fail here, since the other way in already requires this
    // size.
    if (content.size() != SeasonImageBytes) {
      ReportTextError(argument + " is no valid *.VLM file.");
      return false;
    }
    std::copy(content.begin(), content.end(), image.begin());
    return true;
  }
  return ImageFromText(argument, content, image, false);
}

}  // namespace vlm

#include "editor/dropped_file.h"

#include <algorithm>
#include <utility>

#include "editor/alert.h"
#include "editor/buttons.h"
#include "editor/dropped_kind.h"
#include "editor/game_actions.h"
#include "editor/game_panel.h"
#include "editor/season_questions.h"
#include "editor/session.h"
#include "editor/team_view.h"
#include "platform/dos/input_file.h"
#include "platform/dos/places.h"
#include "platform/pc/host.h"
#include "season/game_finder.h"
#include "season/paths.h"
#include "season/season.h"
#include "season/season_link.h"
#include "season/season_text.h"
#include "video/text.h"

namespace vlm {

namespace {

std::string WithoutExtension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// A message on the panel; the click that ends it is not taken as a click on
// the main screen.
void Report(const std::string& path, const std::string& text, const std::string& more = {}) {
  ShowPanelError(path, text, more);
  WaitForNoButtons();
}

// Read up to the text form's cap, beyond which no season (a file or a text)
// can be: a dropped /dev/zero or a huge file ends there. A named pipe is
// refused at once, since waiting for its writer would freeze the window.
bool ReadWhole(const std::string& path, std::string& content) {
  std::string error;
  switch (platform::ReadInputFile(path, MaxSeasonTextBytes, content, error, platform::Pipes::Refused)) {
    case platform::InputRead::Whole:
      return true;
    case platform::InputRead::TooLarge:
      Report(path, "is larger than " + platform::MegabytesText(MaxSeasonTextBytes) + ",", "too large for a season.");
      return false;
    case platform::InputRead::Failed:
      break;
  }
  Report(path, "could not be read:", error + ".");
  return false;
}

// The season of an image in place of TheSeason, on the team shown.
void TakeImage(const SeasonImage& image) {
  Season loaded = TheSeason;
  LoadSeasonImage(loaded, image);
  TheSeason = loaded;
}

void OpenSeasonFile(const std::string& path) {
  std::string content;
  if (!ReadWhole(path, content)) return;
  if (content.size() != SeasonImageBytes) {
    Report(path, "is no valid *.vlm file.");
    return;
  }
  if (!MayReplaceSeason()) return;
  SeasonImage image{};
  std::copy(content.begin(), content.end(), image.begin());
  TakeImage(image);
  // Save goes back to the file opened, by its path; a copy of the user's file
  // (the page's drops), and a file of the data folder itself, are saved into
  // the data folder by their names instead.
  if (platform::IsDroppedCopy(path) || IsInDataFolder(path)) {
    SeasonLoaded(WithoutExtension(FileNameOf(path)));
  } else {
    SeasonLoaded(FileTitle(path), path);
  }
}

// `text` in two lines of the panel, broken after a word; what does not fit
// ends in "..".
std::pair<std::string, std::string> TwoLines(const std::string& text) {
  constexpr int Width = 310;
  std::size_t cut = text.size();
  while (TextWidth(text.substr(0, cut)) > Width) {
    const std::size_t blank = text.rfind(' ', cut - 1);
    cut = blank == std::string::npos || blank == 0 ? cut - 1 : blank;
  }
  std::string second = cut < text.size() ? text.substr(text[cut] == ' ' ? cut + 1 : cut) : std::string();
  if (TextWidth(second) > Width) {
    while (!second.empty() && TextWidth(second + "..") > Width) second.pop_back();
    second += "..";
  }
  return {text.substr(0, cut), second};
}

std::string Place(const TextMessage& message) {
  if (message.line == 0) return {};
  return "line " + std::to_string(message.line) + (message.column > 0 ? ":" + std::to_string(message.column) : "") +
         ": ";
}

void OpenTextSeason(const std::string& path) {
  std::string content;
  if (!ReadWhole(path, content)) return;
  const TextReading reading = ReadSeasonText(content);
  if (reading.not_a_season) {
    Report(path, "is no Velmarind season as text", "(TOML or JSON).");
    return;
  }
  if (!reading.ok) {
    const auto [first, second] = TwoLines("is not taken in: " + Place(reading.error) + reading.error.text);
    Report(path, first, second);
    return;
  }
  if (!MayReplaceSeason()) return;
  TakeImage(reading.image);
  // Save proposes the text file itself, written back as text in its own form.
  const std::string name = FileNameOf(path);
  if (platform::IsDroppedCopy(path)) {
    SeasonFromElsewhere(name, WithoutExtension(name));
  } else {
    SeasonFromElsewhere(FileTitle(path), path);
  }
}

bool IsGame(const std::string& path) { return DroppedKindOf(path) == DroppedKind::Game; }

}  // namespace

void OpenDroppedFile(const std::string& path) {
  // A link dragged from a browser may come as a URI list, as files do.
  if (IsWrittenAsLink(path)) {
    OpenSeasonLink(path);
    return;
  }
  switch (DroppedKindOf(path)) {
    case DroppedKind::SeasonFile:
      OpenSeasonFile(path);
      break;
    case DroppedKind::TextSeason:
      OpenTextSeason(path);
      break;
    case DroppedKind::Game:
      GamePanel(path);  // draws the main screen again itself
      return;
    case DroppedKind::Unknown:
      // Dropped together with a game that comes after it in the drop: the
      // game's names file.
      if (const auto game = platform::TakeDroppedFileIf(IsGame)) {
        GamePanel(*game, path);
        return;
      }
      Report(path, "is neither a season (.vlm), a text season", "(.toml, .json) nor a game (.exe).");
      break;
  }
  RedrawPaletteAndTeam();
}

void OpenSeasonLink(const std::string& text) {
  const SeasonCodeReading reading = ReadSeasonLink(text, true);
  if (!reading.ok) {
    const auto [first, second] = TwoLines(reading.error);
    Report("This season link cannot be opened:", first, second);
  } else if (MayReplaceSeason()) {
    TakeImage(reading.image);
    SeasonFromElsewhere(reading.name.empty() ? "shared season" : reading.name, reading.name);
  }
  RedrawPaletteAndTeam();
}

void ReadGameAsked(const std::string& exe, const std::string& names) {
  ReadFromGame(GameTarget{FindGame(exe), names});
  RedrawPaletteAndTeam();
}

}  // namespace vlm

#include "app/settings_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/dos/console.h"
#include "platform/dos/input_file.h"
#include "platform/dos/places.h"
#include "platform/dos/replacement_file.h"
#include "platform/os/os_files.h"
#include "platform/os/os_paths.h"
#include "platform/os/os_places.h"
#include "season/season_link.h"
#include "season/toml_guard.h"

// The library is used header-only and without exceptions, so that nothing of
// it is loaded at run time and a bad file is an ordinary result.
#define TOML_HEADER_ONLY 1
#define TOML_EXCEPTIONS 0
#include <toml++/toml.h>

namespace vlm {

namespace {

using platform::WindowSettings;

constexpr std::int64_t kFarthestPlace = 1 << 20;
// Far above any settings file, so that a file grown by mistake (or an endless
// one) is not read whole.
constexpr std::size_t kLargestFile = std::size_t{1} << 20;

void Note(const std::string& text) { platform::ConsoleWriteLine("velmarin: " + text); }

// The value at `key` of `table` when it is an integer from low to high; a key
// that is there with anything else is reported and left out.
std::optional<std::int64_t> Integer(const std::string& path, const toml::table& table, const char* section,
                                    const char* key, std::int64_t low, std::int64_t high) {
  const toml::node* node = table.get(key);
  if (node == nullptr) return std::nullopt;
  const auto value = node->value_exact<std::int64_t>();
  if (value && *value >= low && *value <= high) return value;
  Note(path + ": " + section + "." + key + " must be a whole number from " + std::to_string(low) + " to " +
       std::to_string(high) + "; not used");
  return std::nullopt;
}

void ReadWindow(const std::string& path, const toml::table& window, WindowSettings& settings) {
  platform::WindowGeometry& geometry = settings.geometry;
  const auto width =
      Integer(path, window, "window", "width", platform::MinimumWindowWidth, platform::LargestWindowSide);
  const auto height =
      Integer(path, window, "window", "height", platform::MinimumWindowHeight, platform::LargestWindowSide);
  if (width && height) {
    geometry.width = static_cast<int>(*width);
    geometry.height = static_cast<int>(*height);
  }
  const auto x = Integer(path, window, "window", "x", -kFarthestPlace, kFarthestPlace);
  const auto y = Integer(path, window, "window", "y", -kFarthestPlace, kFarthestPlace);
  if (x && y) {
    geometry.has_position = true;
    geometry.x = static_cast<int>(*x);
    geometry.y = static_cast<int>(*y);
  }
  if (const toml::node* node = window.get("fullscreen")) {
    if (const auto value = node->value_exact<bool>()) {
      geometry.fullscreen = *value;
    } else {
      Note(path + ": window.fullscreen must be true or false; not used");
    }
  }
  if (const toml::node* node = window.get("scale")) {
    const auto value = node->value_exact<std::string>();
    const auto scaling = value ? platform::ScalingNamed(*value) : std::nullopt;
    if (scaling) settings.scaling = *scaling;
    if (!scaling) Note(path + ": window.scale must be \"sharp\", \"integer\" or \"smooth\"; not used");
  }
}

void ReadScreenshots(const std::string& path, const toml::table& screenshots, WindowSettings& settings) {
  const toml::node* node = screenshots.get("folder");
  if (node == nullptr) return;
  const auto value = node->value_exact<std::string>();
  const std::string folder = value ? platform::WithHomeExpanded(*value) : std::string();
  if (!value || folder.empty() || folder.size() >= platform::MaxFolderBytes) {
    Note(path + ": screenshots.folder must name a folder; not used");
    return;
  }
  std::memcpy(settings.screenshot_folder, folder.c_str(), folder.size() + 1);
}

// A page's address, http:// or https://; empty is the default (velmarind: links).
void ReadShare(const std::string& path, const toml::table& share, SettingsFile& file) {
  const toml::node* node = share.get("page");
  if (node == nullptr) return;
  const auto value = node->value_exact<std::string>();
  if (value && (value->empty() || IsWebPage(*value))) {
    file.share_page = *value;
    return;
  }
  Note(path + ": share.page must be a web page's address (https://...) in quotes, or \"\"; not used");
}

std::string ParentFolder(const std::string& path) {
  const std::size_t folder = platform::os::FolderPartLength(path);
  return folder == 0 ? std::string(".") : path.substr(0, folder - 1);
}

// The table under `key`, made (or put in place of a value that is no table).
toml::table& Section(toml::table& table, const char* key) {
  if (toml::table* section = table[key].as_table()) return *section;
  return *table.insert_or_assign(key, toml::table{}).first->second.as_table();
}

// A file that does not parse: reported, left as it is, the defaults used.
SettingsFile Unparsed(SettingsFile file, const text::SyntaxError& why) {
  file.writable = false;
  Note(file.path + ":" + std::to_string(why.line) + ":" + std::to_string(why.column) + ": " + why.text +
       "; settings file left as it is, defaults used");
  return file;
}

}  // namespace

std::string SettingsFilePath() {
  const std::string config = platform::os::UserFolderPath(platform::os::UserFolder::Config);
  const char slash = platform::os::PathSeparator;
  return config.empty() ? std::string() : config + slash + "velmarind" + slash + "velmarind.toml";
}

SettingsFile ReadSettingsFile(const std::string& path) {
  SettingsFile file;
  file.path = path;
  if (path.empty()) return file;
  platform::os::FileStatus status;
  const int missing = platform::os::Status(path, &status);
  // A missing file, or a missing folder on the way to it: the defaults.
  if (missing != 0 && missing != EACCES) return file;
  std::string why;
  const platform::InputRead read = missing == 0 && status.is_regular
                                       ? platform::ReadInputFile(path, kLargestFile, file.text, why)
                                       : platform::InputRead::Failed;
  if (read != platform::InputRead::Whole) {
    file.writable = false;
    Note("settings file " + path +
         (read == platform::InputRead::TooLarge ? " is larger than " + platform::MegabytesText(kLargestFile)
                                                : " cannot be read") +
         "; left as it is, defaults used");
    return file;
  }
  // What toml++ cannot take safely (deep nesting, some characters) is dealt
  // with first, as for a text season.
  text::SyntaxError refused;
  std::string safe;
  if (!text::GuardTomlText(file.text, safe, refused)) return Unparsed(std::move(file), refused);
  file.text = std::move(safe);
  toml::parse_result parsed = toml::parse(file.text, path);
  if (!parsed) {
    const toml::parse_error& failure = parsed.error();
    return Unparsed(std::move(file),
                    {static_cast<int>(failure.source().begin.line), static_cast<int>(failure.source().begin.column),
                     text::ParserMessage(failure.description())});
  }
  const toml::table& table = parsed.table();
  if (const toml::table* window = table["window"].as_table()) ReadWindow(path, *window, file.stored);
  for (auto [section, key, into] :
       {std::tuple{"editor", "confirm_quit", &file.confirm_quit}, std::tuple{"access", "speak", &file.speak}}) {
    const toml::table* in = table[section].as_table();
    const toml::node* node = in != nullptr ? in->get(key) : nullptr;
    if (node == nullptr) continue;
    if (const auto value = node->value_exact<bool>()) {
      *into = *value;
    } else {
      Note(path + ": " + section + "." + key + " must be true or false; not used");
    }
  }
  if (const toml::table* game = table["game"].as_table()) {
    for (auto [key, into] : {std::pair{"exe", &file.game_exe}, std::pair{"names", &file.game_names}}) {
      const toml::node* node = game->get(key);
      if (node == nullptr) continue;
      if (const auto value = node->value_exact<std::string>()) {
        *into = *value;
      } else {
        Note(path + ": game." + key + " must be a path in quotes; not used");
      }
    }
  }
  if (const toml::table* screenshots = table["screenshots"].as_table()) {
    ReadScreenshots(path, *screenshots, file.stored);
  }
  if (const toml::table* share = table["share"].as_table()) ReadShare(path, *share, file);
  return file;
}

namespace {

// The keys the program knows, in the order they are written, each with its
// one-line comment, and the line written where the file has no value (the
// default, or the key commented out where leaving it out means something).
struct KnownKey {
  const char* section;
  const char* key;
  const char* comment;
  const char* absent;
};
constexpr KnownKey kKnownKeys[] = {
    {"window", "width", "the window's width in pixels, 320 or more (as it was when the editor ended)", nullptr},
    {"window", "height", "the window's height in pixels, 240 or more", nullptr},
    {"window", "x", "where the window's left edge was on the desktop; left out: centred", "# x = 100"},
    {"window", "y", "where the window's top edge was on the desktop; left out: centred", "# y = 80"},
    {"window", "fullscreen", "true: the editor starts fullscreen (F11 or Alt+Enter toggles it)", nullptr},
    {"window", "scale", "\"sharp\" (the default), \"integer\" (whole numbers only) or \"smooth\"", nullptr},
    {"screenshots", "folder", "where F12 writes velmarin-NNN.png; left out: the pictures folder, else the current one",
     "# folder = \"~/Pictures/velmarind\""},
    {"editor", "confirm_quit", "false: quit without asking about unsaved changes (as --no-confirm)",
     "confirm_quit = true"},
    {"access", "speak", "true: say the focused control through speech-dispatcher (as --speak)", "speak = false"},
    {"share", "page", "the web page that season links open (PAGE#CODE); empty: velmarind: links for the program",
     "page = \"\""},
    {"game", "exe", "the Game panel's game.exe (Ctrl+G), as it was last used", nullptr},
    {"game", "names", "the names file the Game panel writes and reads, as it was last used", nullptr},
};
constexpr const char* kSections[] = {"window", "screenshots", "editor", "access", "game", "share"};

bool IsKnown(std::string_view section, std::string_view key) {
  for (const KnownKey& known : kKnownKeys) {
    if (section == known.section && key == known.key) return true;
  }
  return false;
}

bool IsSection(std::string_view key) {
  for (const char* section : kSections) {
    if (key == section) return true;
  }
  return false;
}

// A value that is written as KEY = VALUE on a line of its own table, as
// opposed to a table or an array of tables, which have headers of their own.
bool IsKeyValue(const toml::node& node) {
  if (const toml::table* table = node.as_table()) return table->is_inline();
  const toml::array* array = node.as_array();
  return array == nullptr || !array->is_array_of_tables();
}

// Strings in double quotes, as people write them.
std::string Formatted(const toml::table& table) {
  std::ostringstream text;
  text << toml::toml_formatter(table, toml::toml_formatter::default_flags & ~toml::format_flags::allow_literal_strings);
  std::string out = text.str();
  if (!out.empty() && out.back() != '\n') out += '\n';
  return out;
}

std::string KeyValue(std::string_view key, const toml::node& value) {
  toml::table one;
  one.insert(key, value);
  return Formatted(one);
}

// The file as the program writes it: the user's own keys of the top level
// first, then each known table with every known key under its comment (one
// the file has no value for commented out), followed by the user's own keys of
// that table, and last the user's own tables (a known key of the wrong kind is
// the user's too, and kept as it is). Comments of the user's are not
// kept: the library does not read them.
std::string SettingsText(const toml::table& table) {
  std::string text =
      "# Velmarind's settings: read when the editor starts, written when it ends.\n"
      "# Keys and values of your own are kept; comments other than these are not.\n";
  toml::table rest;
  for (const auto& [key, value] : table) {
    if (IsSection(key.str())) continue;
    if (IsKeyValue(value)) {
      text += KeyValue(key.str(), value);
    } else {
      rest.insert(key.str(), value);
    }
  }
  for (const char* section : kSections) {
    const toml::table* values = table[section].as_table();
    text += std::string("\n[") + section + "]\n";
    for (const KnownKey& known : kKnownKeys) {
      if (std::string_view(known.section) != section) continue;
      text += std::string("# ") + known.comment + "\n";
      const toml::node* value = values != nullptr ? values->get(known.key) : nullptr;
      if (value != nullptr) {
        text += KeyValue(known.key, *value);
      } else if (known.absent != nullptr) {
        text += std::string(known.absent) + "\n";
      }
    }
    if (values == nullptr) continue;
    for (const auto& [key, value] : *values) {
      if (IsKnown(section, key.str())) continue;
      if (IsKeyValue(value)) {
        text += KeyValue(key.str(), value);
      } else {
        Section(rest, section).insert(key.str(), value);
      }
    }
  }
  if (!rest.empty()) text += "\n" + Formatted(rest);
  return text;
}

}  // namespace

void WriteSettingsFile(const SettingsFile& file, const WindowSettings& window, const GameSettings& game) {
  if (file.path.empty() || !file.writable) return;
  toml::table table;
  if (!file.text.empty()) {
    toml::parse_result parsed = toml::parse(file.text, file.path);
    if (!parsed) return;
    table = std::move(parsed).table();
  }
  const toml::table before = table;
  toml::table& section = Section(table, "window");
  const platform::WindowGeometry& geometry = window.geometry;
  section.insert_or_assign("width", geometry.width);
  section.insert_or_assign("height", geometry.height);
  if (geometry.has_position) {
    section.insert_or_assign("x", geometry.x);
    section.insert_or_assign("y", geometry.y);
  }
  section.insert_or_assign("fullscreen", geometry.fullscreen);
  // The scaling choice is the user's to make in the file; it is only written
  // out where the file has none, so that the choices can be found there.
  if (!section.contains("scale")) {
    section.insert("scale", std::string(platform::ScalingNames[static_cast<std::size_t>(window.scaling)]));
  }
  if (!game.exe.empty() || !game.names.empty()) {
    toml::table& remembered = Section(table, "game");
    if (!game.exe.empty()) remembered.insert_or_assign("exe", game.exe);
    if (!game.names.empty()) remembered.insert_or_assign("names", game.names);
  }
  if (table == before && !file.text.empty()) return;

  const std::string bytes = SettingsText(table);
  std::string reason;
  if (!platform::MakeDirectories(ParentFolder(file.path), &reason)) {
    Note("settings not saved: " + reason);
    return;
  }
  try {
    platform::ReplaceWholeFile(file.path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  } catch (const platform::IoFailure& failure) {
    const std::string why = failure.Reason();
    Note("settings not saved: " + failure.what_failed() + " " + failure.path() + " failed" +
         (why.empty() ? "" : ": " + why));
  }
}

}  // namespace vlm

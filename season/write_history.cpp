/*
 * Keeps a numbered list of writes as tab-separated text, with one season image file beside it for
 * each number. RecordWrite reads the list back through ReadHistory, appends an entry, trims the
 * front and rewrites the whole text, so entries stay oldest first. SeasonOfWrite goes straight to
 * the image by number without consulting the list. No state is held in memory between calls; the
 * state folder passed in carries it all.
 */
#include "season/write_history.h"

#include <ctime>
#include <string_view>

#include "platform/dos/files.h"
#include "platform/dos/places.h"
#include "platform/dos/replacement_file.h"
#include "season/originals.h"

namespace vlm {

namespace {

constexpr const char* HistoryFolder = "history/";
constexpr const char* HistoryFile = "history/history.txt";

std::string SeasonFileOf(const std::string& folder, int number) {
  return folder + HistoryFolder + std::to_string(number) + ".vlm";
}

// Keeps empty fields, so positions stay fixed: "7", tab, tab, "x" gives three fields with an empty
// one in the middle, and an empty line gives one empty field.
std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields;
  for (std::size_t start = 0;;) {
    const auto tab = line.find('\t', start);
    fields.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// At most 18 digits pass, which always fit the 64-bit time; signs and blanks fail.
bool Digits(const std::string& text) {
  return !text.empty() && text.size() < 19 && text.find_first_not_of("0123456789") == std::string::npos;
}

std::string Formatted(std::int64_t time, const char* format) {
  const std::time_t at = static_cast<std::time_t>(time);
  char text[40] = "";
  // The buffer starts as an empty string, so a time that localtime cannot convert yields empty
  // text.
  if (const std::tm* local = std::localtime(&at)) std::strftime(text, sizeof text, format, local);
  return text;
}

}  // namespace

std::vector<HistoryEntry> ReadHistory(const std::string& folder) {
  std::vector<HistoryEntry> entries;
  // A folder with no history yet is an ordinary case and gives an empty list, not a failure.
  if (!platform::RegularFileSize(folder + HistoryFile)) return entries;
  const auto bytes = platform::ReadWholeFile(folder + HistoryFile);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (std::size_t start = 0; start < text.size();) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::vector<std::string> f = Fields(text.substr(start, end - start));
    start = end + 1;
    // A line without exactly six fields or with a non-numeric number or time is skipped, and the
    // rest are still read.
    if (f.size() != 6 || !Digits(f[0]) || !Digits(f[1])) continue;
    entries.push_back({std::stoi(f[0]), std::stoll(f[1]), f[2], f[3], f[4], f[5]});
  }
  return entries;
}

void RecordWrite(const std::string& folder, const SeasonImage& image, const std::string& season_name,
                 const std::string& names, const std::string& game_sha256, const std::string& names_sha256) {
  std::vector<HistoryEntry> entries = ReadHistory(folder);
  // Counts on from the last entry, not from the list's length: with 2 to 51 kept, the next write
  // is 52.
  const int number = entries.empty() ? 1 : entries.back().number + 1;
  MakeStateFolder(folder + HistoryFolder);
  // The season goes to disk before the list names it, so a stop in between leaves at most an
  // unlisted image, whose number the next write takes again.
  platform::ReplaceWholeFile(SeasonFileOf(folder, number), image);
  std::string safe_name = season_name;
  // A tab or line break in the name would split the entry into extra fields or lines, and
  // ReadHistory would then skip it.
  for (char& c : safe_name)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  entries.push_back(
      {number, static_cast<std::int64_t>(std::time(nullptr)), game_sha256, names_sha256, names, safe_name});
  std::vector<int> dropped;
  while (entries.size() > static_cast<std::size_t>(KeptWrites)) {
    dropped.push_back(entries.front().number);
    entries.erase(entries.begin());
  }
  std::string text;
  for (const HistoryEntry& e : entries) {
    text += std::to_string(e.number) + "\t" + std::to_string(e.time) + "\t" + e.game_sha256 + "\t" + e.names_sha256 +
            "\t" + e.names + "\t" + e.season + "\n";
  }
  platform::ReplaceWholeFile(folder + HistoryFile,
                             std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  // Old images go only after the new list is in place, so the list on disk does not name an image
  // already deleted here.
  for (const int gone : dropped) platform::RemoveFile(SeasonFileOf(folder, gone));
}

std::optional<SeasonImage> SeasonOfWrite(const std::string& folder, int number) {
  const std::string path = SeasonFileOf(folder, number);
  // An absent file has no size and so compares unequal too; the exact match also keeps the copy
  // below within the fixed-size image.
  if (platform::RegularFileSize(path) != static_cast<std::int64_t>(SeasonImageBytes)) return std::nullopt;
  const auto bytes = platform::ReadWholeFile(path);
  SeasonImage image{};
  std::copy(bytes.begin(), bytes.end(), image.begin());
  return image;
}

std::string WrittenAt(std::int64_t time) { return Formatted(time, "%Y-%m-%d %H:%M"); }

std::string WrittenShort(std::int64_t time) {
  std::string text = Formatted(time, "%d %b %H:%M");
  // Only the day's leading zero goes: "03 Jan 09:05" becomes "3 Jan 09:05".
  if (!text.empty() && text[0] == '0') text.erase(0, 1);
  return text;
}

}  // namespace vlm

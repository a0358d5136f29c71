/*
 * Pages through a list of names and maps mouse points back to them. SlotAtPoint turns a point into
 * a slot, and NameAt turns the slot into an index through page_, which Turn keeps in range.
 * SlotAtPoint repeats the grid steps of SlotX and SlotY as numbers, so a layout change must touch
 * all three.
 */
#include "editor/season_file_list.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int ColumnWidth = 71;
constexpr int PanelFace = 12;
// The markers sit right of the third column, before the buttons: "<<" at the
// top while pages come before, ">>" at the bottom while pages follow.
constexpr int MarkerX = 226, EarlierMarkerY = 4, LaterMarkerY = 49;

// Slots count from 1 down each column: slot 8 has 7 / 6 = 1 and 7 % 6 = 1, so it is drawn at (79,
// 13).
int SlotX(int slot) { return 4 + 75 * ((slot - 1) / 6); }
int SlotY(int slot) { return 4 + 9 * ((slot - 1) % 6); }

std::string Folded(const std::string& name) {
  std::string folded = name;
  // Through unsigned char, since tolower is undefined for negative values other than EOF.
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

}  // namespace

std::vector<std::string> SortedSeasonFiles(std::vector<std::string> files) {
  // Each name folded once, not at every comparison: thousands of seasons
  // sort in a few milliseconds.
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(files.size());
  for (std::string& file : files) {
    std::string folded = Folded(file);
    keyed.emplace_back(std::move(folded), std::move(file));
  }
  std::sort(keyed.begin(), keyed.end());
  for (std::size_t i = 0; i < keyed.size(); ++i) files[i] = std::move(keyed[i].second);
  return files;
}

std::string ShortenedToWidth(const std::string& name, int width) {
  if (TextWidth(name) <= width) return name;
  // One character always stays, so the result can exceed a very small width.
  std::string cut = name;
  while (cut.size() > 1 && TextWidth(cut + "..") > width) cut.pop_back();
  return cut + "..";
}

std::string ShortenedInMiddle(const std::string& name, int width) {
  if (TextWidth(name) <= width) return name;
  // The end kept: its last two characters, where names that share their start
  // differ ("season1950", "season1954").
  const std::size_t kept_end = std::min<std::size_t>(2, name.size() - 1);
  // A two-character name keeps just one here, so that the start is not empty.
  const std::string end = name.substr(name.size() - kept_end);
  std::string start = name.substr(0, name.size() - kept_end);
  while (start.size() > 1 && TextWidth(start + ".." + end) > width) start.pop_back();
  return start + ".." + end;
}

std::string ShortenedAtLeft(const std::string& path, int width) {
  if (TextWidth(path) <= width) return path;
  std::string cut = path;
  while (cut.size() > 1 && TextWidth(".." + cut) > width) cut.erase(0, 1);
  return ".." + cut;
}

int SeasonFileList::Pages() const {
  // Rounded up: 19 names give 36 / 18 = 2. An empty list still has one page, which keeps Turn's
  // clamp bounds in order.
  return std::max(1, (static_cast<int>(names_.size()) + ListedPerPage - 1) / ListedPerPage);
}

bool SeasonFileList::Turn(int pages) {
  const int page = std::clamp(page_ + pages, 0, Pages() - 1);
  if (page == page_) return false;
  page_ = page;
  return true;
}

void SeasonFileList::Draw() const {
  SetPenColour(PanelFace);
  FillRectangle(2, 2, 246, 58);
  for (int slot = 1; slot <= ListedPerPage; ++slot) {
    if (const std::string* name = NameAt(slot))
      DrawText(SlotX(slot), SlotY(slot), ShortenedInMiddle(*name, ColumnWidth), 0);
  }
  if (page_ > 0) DrawText(MarkerX, EarlierMarkerY, "<<", 0);
  if (page_ + 1 < Pages()) DrawText(MarkerX, LaterMarkerY, ">>", 0);
}

const std::string* SeasonFileList::NameAt(int slot) const {
  if (slot < 1 || slot > ListedPerPage) return nullptr;
  const std::size_t index = static_cast<std::size_t>(page_ * ListedPerPage + slot - 1);
  // The pointer leads into names_, so it must not outlive the list.
  return index < names_.size() ? &names_[index] : nullptr;
}

int SlotAtPoint(int x, int y) {
  if (y < 4 || y > 57) return 0;
  if (!(x <= 68 || (x >= 80 && x <= 143) || (x >= 155 && x <= 218))) return 0;
  // (80, 13) gives 6 * 1 + 1 + 1 = slot 8. For x 0..3 the division truncates to column 0.
  return 6 * ((x - 4) / 75) + (y - 4) / 9 + 1;
}

}  // namespace vlm

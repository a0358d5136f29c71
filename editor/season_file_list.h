// The season file dialog's list: the data directory's season files sorted by
// name (letter case aside), shown 18 to a page in three columns of six, with
// a marker while more pages come before or after the one shown; a name too
// long for its column is cut in its middle, so that its end still shows.
#pragma once

#include <string>
#include <vector>

namespace vlm {

inline constexpr int ListedPerPage = 18;

// Whole file names, sorted ignoring letter case (names equal but for case in
// their byte order).
std::vector<std::string> SortedSeasonFiles(std::vector<std::string> files);

// A text cut to `width` pixels, with ".." at its end when it was cut.
std::string ShortenedToWidth(const std::string& name, int width);

// A name cut to `width` pixels in its middle, with ".." where it was cut:
// as much of its start as fits, and its last two characters.
std::string ShortenedInMiddle(const std::string& name, int width);

// A path cut to `width` pixels at its left, with ".." in front when it was
// cut, so that the file's own name at its end is always seen.
std::string ShortenedAtLeft(const std::string& path, int width);

class SeasonFileList {
 public:
  explicit SeasonFileList(std::vector<std::string> names) : names_(std::move(names)) {}

  int Pages() const;
  // Moves `pages` pages on (back when negative), within the first and the
  // last; returns whether the page shown changed.
  bool Turn(int pages);
  // Draws the page shown, its names and markers, over what was there.
  void Draw() const;
  // The name in list slot 1..18 of the page shown, or null for an empty slot.
  const std::string* NameAt(int slot) const;

 private:
  std::vector<std::string> names_;
  int page_ = 0;
};

// The list slot under (x, y), or 0: rows y 4..57, columns x 0..68, 80..143
// and 155..218 (the four pixels left of the first column's names count).
int SlotAtPoint(int x, int y);

}  // namespace vlm

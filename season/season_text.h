// Seasons as text (TOML or JSON): the writer and the checked reader. The form
// itself, field by field, is in text_form.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "season/season.h"
#include "season/text_form.h"

namespace vlm {

enum class TextFormat { Toml, Json };

// The whole text of a season image; the same image gives the same bytes.
std::string SeasonToText(const SeasonImage& image, TextFormat format);
std::string TextSeasonToToml(const text::TextSeason& season);
std::string TextSeasonToJson(const text::TextSeason& season);
// A value as both forms write it: 735, true, "McLaren".
std::string ValueText(const text::Value& value);

// The differences of two seasons, one a line in the text form's names:
//   team 4 "McLaren": horsepower 720 -> 735
// Records are named as in `before`. None when the images are equal.
// The bytes no field shows (a record's `extra`) are said as their count
// ("3 bytes beyond the fields differ") or shown as their text.
enum class ExtraBytes { Counted, Shown };
std::vector<std::string> SeasonDifferences(const SeasonImage& before, const SeasonImage& after,
                                           ExtraBytes extra = ExtraBytes::Counted);

// Something the reader has to say; line and column are 0 where the parsing
// library gives no place.
struct TextMessage {
  int line = 0, column = 0;
  std::string text;
};

struct TextReading {
  bool ok = false;
  bool not_a_season = false;  // no text season at all (another file, an empty one)
  SeasonImage image{};
  text::TextSeason season;  // the records as read, when ok
  std::vector<TextMessage> warnings;
  TextMessage error;
};

// A cap on what is read as a text season: far above any season (an export is
// some 22 KB as TOML, 36 KB as JSON), far below what would strain memory.
inline constexpr std::size_t MaxSeasonTextBytes = std::size_t{4} << 20;

// JSON when the first character other than white space (after a byte-order
// mark) is '{', else TOML.
bool LooksLikeJson(std::string_view text);

// How a name with letters beyond ASCII is taken: as the closest ASCII
// letters (the editor's rule, handed in by the program), with a warning that
// shows the name as given. Without one such a name is refused.
using AsciiRule = std::string (*)(std::string_view utf8);

// Parses and checks a whole text season; nothing of it counts unless ok.
TextReading ReadSeasonText(std::string_view text, AsciiRule ascii = nullptr);

}  // namespace vlm

// The season as text, before it is written as TOML or JSON and after it was
// read from either: one record a table, its fields by name, in the order the
// text shows them.
//
//   options         players' horsepower, computer cars' grip, six driving aids
//   custom_colours  palette entries 195..199, 6-bit red, green and blue each
//   team 1..18      names, horsepower, car numbers, car and suit colour slots
//   driver 1..36    name, the two ratings, helmet colour slots
//
// Records 19 and 20 (and drivers 37..40 in them) appear only through the
// options and the custom colours. Bytes that no field shows (bytes after a
// name's end, characters outside printable ASCII, shown as '?', the unused
// bits of the driving-aid byte, the rest of records 19 and 20) go into the
// record's `extra` text: "OFFSET:HEX" runs, OFFSET the season-file offset in
// decimal, HEX the bytes from there. A clean season has no extra anywhere.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "season/season.h"

namespace vlm::text {

enum class FieldType { Integer, Text, Flag };

struct FieldShape {
  std::string_view group;  // "" for the record's own table, else its sub-table
  std::string_view key;
  FieldType type = FieldType::Integer;
  std::int64_t min = 0, max = 0;  // Integer: what the file can hold; Text: max = length
  // Integer values outside used_min..used_max are accepted with a warning.
  std::int64_t used_min = 0, used_max = 0;
  std::string_view used_by;  // who uses that range: "the game", "the editor"
  bool optional = false;     // only `extra`: left out when empty
};

enum class RecordKind { Options, CustomColours, Team, Driver };

struct RecordShape {
  RecordKind kind;
  std::string_view section;  // the table's (or array's) key
  int count;                 // 1 for a table, else the records of the array
  bool inline_groups;        // sub-tables written inline, one a line
  std::span<const FieldShape> fields;
};

// Options, custom colours, teams, drivers: the order of the text.
std::span<const RecordShape> RecordShapes();
const RecordShape& ShapeOf(RecordKind kind);

using Value = std::variant<std::int64_t, std::string, bool>;

struct TextRecord {
  RecordKind kind = RecordKind::Options;
  int number = 0;             // 1.. in an array, 0 for a table
  std::vector<Value> values;  // one per field of its shape, in that order
  // Where each value stood in the text (line, column), when read from one.
  std::vector<std::pair<int, int>> places;
};

// Every record, in the order of RecordShapes.
using TextSeason = std::vector<TextRecord>;

inline constexpr int TextFormVersion = 1;
inline constexpr std::string_view VersionKey = "velmarind_season";

// The text form of a season image.
TextSeason TextFromImage(const SeasonImage& image);

// The season image of a text form whose values passed their ranges. Empty
// text on success; otherwise what is wrong with an `extra` field, and
// `bad_record` and `bad_field` say where.
std::string ImageFromText(const TextSeason& text, SeasonImage& image, std::size_t& bad_record, std::size_t& bad_field);

// "options", "custom colours", `team 4 "McLaren"`, `driver 12 "Mika Hakkinen"`.
std::string RecordLabel(const TextRecord& record);

// A field's name in messages, as the text names it (so that it can be
// searched for there): "horsepower", "rating_a", "car.nose", "helmet.stripe_3".
std::string FieldLabel(const FieldShape& field);

}  // namespace vlm::text

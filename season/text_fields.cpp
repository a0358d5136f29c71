// The fields of the text form, record by record, with the names the text
// gives them. Colour slots are named after the picture part they paint; slots
// that paint nothing are "slot_N".
#include <array>

#include "season/text_form.h"
#include "season/text_tree.h"

namespace vlm::text {

namespace {

constexpr std::int64_t Int16Min = -32768;
constexpr std::int64_t Int16Max = 32767;

// A byte can hold 0..255 and the used range starts out just as wide, so no value draws a warning
// until Used narrows it.
constexpr FieldShape Byte(std::string_view group, std::string_view key) {
  return {group, key, FieldType::Integer, 0, 255, 0, 255, {}, false};
}
// Works on a copy of the shape, so it can wrap Byte inside a constant table. `min` and `max` keep
// what the file can hold: a team's first_car of 41 is accepted with a warning, 256 does not fit.
constexpr FieldShape Used(FieldShape field, std::int64_t low, std::int64_t high, std::string_view by) {
  field.used_min = low;
  field.used_max = high;
  field.used_by = by;
  return field;
}
// `length` counts the bytes of the field in the file. A name may fill it completely; PutName then
// stores no ending zero.
constexpr FieldShape Name(std::string_view key, std::int64_t length) {
  return {"", key, FieldType::Text, 0, length, 0, 0, {}, false};
}
// `low` and `high` set only the used range. The hard range is that of the signed word in the file.
constexpr FieldShape Int16(std::string_view key, std::int64_t low, std::int64_t high, std::string_view by) {
  return {"", key, FieldType::Integer, Int16Min, Int16Max, low, high, by, false};
}
constexpr FieldShape Flag(std::string_view key) { return {"", key, FieldType::Flag, 0, 1, 0, 1, {}, false}; }
constexpr FieldShape Extra() { return {"", "extra", FieldType::Text, 0, 0, 0, 0, {}, true}; }

// clang-format off
constexpr std::array<std::string_view, 16> CarParts = {
    "slot_0", "airbox", "windscreen", "nose_tip", "rear_wing", "chassis", "floor", "front_wing",
    "nose_top", "slot_9", "diffuser", "nose", "cockpit", "sidepod", "engine_cover", "sidepod_stripe",
};
// The index in these part tables is the slot's byte offset within its group, so entries cannot be
// reordered: "boots" is suit slot 3, byte 45 of a team's record (42 + 3).
constexpr std::array<std::string_view, 16> SuitParts = {
    "slot_0", "slot_1", "slot_2", "boots", "legs", "stripes", "body", "slot_7",
    "slot_8", "slot_9", "slot_10", "leg_stripes", "slot_12", "slot_13", "slot_14", "slot_15",
};
// Helmet stripes 1..14 from the top down are slots 2..15; stripe 5 colours the visor rim too.
constexpr std::array<std::string_view, 16> HelmetParts = {
    "visor", "slot_1", "stripe_1", "stripe_2", "stripe_3", "stripe_4", "stripe_5", "stripe_6",
    "stripe_7", "stripe_8", "stripe_9", "stripe_10", "stripe_11", "stripe_12", "stripe_13", "stripe_14",
};
// The options dialog shows the six aids as icons: a ring, bars, an arrow, a
// diamond, dashes and a curve.
constexpr std::array<FieldShape, 9> OptionFields = {{
    Int16("players_horsepower", 450, 1400, "the Options dialog"),
    Int16("computer_cars_grip", 1, 100, "the Options dialog"),
    Flag("driving_aid_1_ring"), Flag("driving_aid_2_bars"), Flag("driving_aid_3_arrow"),
    Flag("driving_aid_4_diamond"), Flag("driving_aid_5_dashes"), Flag("driving_aid_6_curve"),
    Extra(),
}};
// clang-format on

constexpr std::array<std::string_view, 5> CustomEntries = {"195", "196", "197", "198", "199"};

// Three fields an entry, in the order of the file's bytes. Entry 197 has c = 2 and takes fields
// 6..8, which are bytes 2908..2910.
constexpr std::array<FieldShape, 15> MakeCustomFields() {
  std::array<FieldShape, 15> fields{};
  for (std::size_t c = 0; c < CustomEntries.size(); ++c) {
    fields[3 * c] = Used(Byte(CustomEntries[c], "red"), 0, 63, "the palette");
    fields[3 * c + 1] = Used(Byte(CustomEntries[c], "green"), 0, 63, "the palette");
    fields[3 * c + 2] = Used(Byte(CustomEntries[c], "blue"), 0, 63, "the palette");
  }
  return fields;
}
constexpr std::array<FieldShape, 15> CustomFields = MakeCustomFields();

// The positions are a contract with text_form.cpp, which reads and writes a team's values by
// number: 2 is the horsepower, 5 the `extra` text. Moving a field here means moving it in
// TextFromImage and ImageFromText too.
constexpr std::array<FieldShape, 38> MakeTeamFields() {
  std::array<FieldShape, 38> fields{};
  fields[0] = Name("name", 13);
  fields[1] = Name("engine", 13);
  fields[2] = Int16("horsepower", 450, 999, "the editor");
  fields[3] = Used(Byte("", "first_car"), 0, 40, "the game");
  fields[4] = Used(Byte("", "second_car"), 0, 40, "the game");
  fields[5] = Extra();
  // Car slots fill 6..21 and suit slots 22..37, because the image code copies both in one run of
  // 32 bytes, value 6 + s from byte 26 + s.
  for (std::size_t s = 0; s < 16; ++s) {
    fields[6 + s] = Byte("car", CarParts[s]);
    fields[22 + s] = Byte("suit", SuitParts[s]);
  }
  return fields;
}
constexpr std::array<FieldShape, 38> TeamFields = MakeTeamFields();

// Bound by number to text_form.cpp as the team's fields are: `extra` is value 3 and helmet slot s
// is value 4 + s. "stripe_3" is slot 4, so value 8.
constexpr std::array<FieldShape, 20> MakeDriverFields() {
  std::array<FieldShape, 20> fields{};
  fields[0] = Name("name", 24);
  fields[1] = Used(Byte("", "rating_a"), 0, 40, "the game");
  fields[2] = Used(Byte("", "rating_b"), 0, 40, "the game");
  fields[3] = Extra();
  for (std::size_t s = 0; s < 16; ++s) fields[4 + s] = Byte("helmet", HelmetParts[s]);
  return fields;
}
constexpr std::array<FieldShape, 20> DriverFields = MakeDriverFields();

// The rows stand in the order of the RecordKind enumerators, since ShapeOf uses the kind as an
// index. A new kind needs its row at the same place.
constexpr std::array<RecordShape, 4> Shapes = {{
    {RecordKind::Options, "options", 1, false, OptionFields},
    {RecordKind::CustomColours, "custom_colours", 1, true, CustomFields},
    {RecordKind::Team, "team", RealTeams, false, TeamFields},
    {RecordKind::Driver, "driver", 2 * RealTeams, false, DriverFields},
}};

}  // namespace

std::span<const RecordShape> RecordShapes() { return Shapes; }

const RecordShape& ShapeOf(RecordKind kind) { return Shapes[static_cast<std::size_t>(kind)]; }

std::string FieldLabel(const FieldShape& field) {
  if (field.group.empty()) return std::string(field.key);
  return std::string(field.group) + "." + std::string(field.key);
}

std::string RecordLabel(const TextRecord& record) {
  switch (record.kind) {
    case RecordKind::Options:
      return "options";
    case RecordKind::CustomColours:
      return "custom colours";
    case RecordKind::Team:
    case RecordKind::Driver:
      break;
  }
  // Teams and drivers both keep their name as value 0. A record without values yet, or whose first
  // value is not text, is labelled by its number alone, as in "team 4".
  std::string label = std::string(ShapeOf(record.kind).section) + " " + std::to_string(record.number);
  if (!record.values.empty()) {
    if (const auto* name = std::get_if<std::string>(&record.values[0])) label += " " + Quoted(*name);
  }
  return label;
}

}  // namespace vlm::text

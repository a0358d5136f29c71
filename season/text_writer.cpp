// Writing the text form as TOML or JSON: records in the order of the form,
// fields in the order of their shape, one a line, so that one changed field is
// one changed line.
#include <algorithm>
#include <array>
#include <cstdio>

#include "season/season_text.h"
#include "tables/tables.h"

namespace vlm {

namespace {

using text::FieldShape;
using text::RecordShape;
using text::TextRecord;
using text::Value;

constexpr std::string_view TomlHeading =
    "# A Velmarind season as text. Colours are palette indices (0..255), each with\n"
    "# its red, green and blue (0..63) in a comment; the custom colours are palette\n"
    "# entries 195..199 (velmarin --palette SEASON FILE.png shows all 256). Each\n"
    "# team's drivers follow it, keyed by \"number\"; tables may stand in any order.\n"
    "# \"extra\" keeps bytes of the season file that no field shows.\n";

// Where the comment of a colour line starts.
constexpr std::size_t CommentColumn = 22;

std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(c));
      out += code;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

std::string ValueText(const Value& value) {
  if (const auto* n = std::get_if<std::int64_t>(&value)) return std::to_string(*n);
  if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  return Quoted(std::get<std::string>(value));
}

namespace {

bool Shown(const FieldShape& field, const Value& value) {
  return !field.optional || !std::get<std::string>(value).empty();
}

// The fields of one group ("" the record's own), as (key, value) texts.
std::vector<std::pair<std::string_view, std::string>> GroupFields(const RecordShape& shape, const TextRecord& record,
                                                                  std::string_view group) {
  std::vector<std::pair<std::string_view, std::string>> fields;
  for (std::size_t f = 0; f < shape.fields.size(); ++f) {
    const FieldShape& field = shape.fields[f];
    if (field.group == group && Shown(field, record.values[f]))
      fields.emplace_back(field.key, ValueText(record.values[f]));
  }
  return fields;
}

// The sub-tables of a record, in the order of their first field.
std::vector<std::string_view> Groups(const RecordShape& shape) {
  std::vector<std::string_view> groups;
  for (const FieldShape& field : shape.fields)
    if (!field.group.empty() && (groups.empty() || groups.back() != field.group)) groups.push_back(field.group);
  return groups;
}

// The season's palette as the editor shows it: the start-up palette, entry
// 255 white, and the custom colours 195..199 from the season itself.
struct Palette {
  Palette() {
    for (std::size_t i = 0; i < 768; ++i) rgb[i] = static_cast<std::uint8_t>(StartupPalette[i] & 0x3F);
    rgb[3 * 255] = rgb[3 * 255 + 1] = rgb[3 * 255 + 2] = 63;
  }
  // "# red R, green G, blue B" of the entry; the custom colours' own values
  // stand in their table, so that a change of one is a change of one line.
  std::string Comment(std::int64_t entry) const {
    if (entry >= FirstCustomEntry && entry < FirstCustomEntry + 5) return "# custom colour, see [custom_colours]";
    const auto at = static_cast<std::size_t>(3 * entry);
    return "# red " + std::to_string(rgb[at]) + ", green " + std::to_string(rgb[at + 1]) + ", blue " +
           std::to_string(rgb[at + 2]);
  }
  std::array<std::uint8_t, 768> rgb{};
};

// A field a line, and a colour's comment at its end.
std::string TomlLine(std::string_view key, const std::string& value, const Palette* palette) {
  std::string line = std::string(key) + " = " + value;
  if (palette) {
    line.resize(std::max(line.size() + 2, CommentColumn), ' ');
    line += palette->Comment(std::stoll(value));
  }
  return line + "\n";
}

void TomlRecord(std::string& out, const TextRecord& record, const Palette& palette) {
  const RecordShape& shape = text::ShapeOf(record.kind);
  const std::string section(shape.section);
  out += shape.count == 1 ? "\n[" + section + "]\n" : "\n[[" + section + "]]\n";
  if (record.number != 0) out += "number = " + std::to_string(record.number) + "\n";
  for (const auto& [key, value] : GroupFields(shape, record, "")) out += TomlLine(key, value, nullptr);
  for (std::string_view group : Groups(shape)) {
    const auto fields = GroupFields(shape, record, group);
    if (shape.inline_groups) {
      out += std::string(group) + " = {";
      for (std::size_t k = 0; k < fields.size(); ++k)
        out += (k ? ", " : " ") + std::string(fields[k].first) + " = " + fields[k].second;
      out += " }\n";
      continue;
    }
    // Only the colour slots of cars, suits and helmets have sub-tables.
    out += "\n[" + section + "." + std::string(group) + "]\n";
    for (const auto& [key, value] : fields) out += TomlLine(key, value, &palette);
  }
}

std::string JsonMembers(const std::vector<std::pair<std::string_view, std::string>>& fields,
                        const std::string& indent) {
  std::string out;
  for (std::size_t k = 0; k < fields.size(); ++k)
    out += (k ? ",\n" : "") + indent + Quoted(std::string(fields[k].first)) + ": " + fields[k].second;
  return out;
}

// One record as a JSON object whose braces stand at `indent`.
std::string JsonRecord(const TextRecord& record, const std::string& indent) {
  const RecordShape& shape = text::ShapeOf(record.kind);
  const std::string inner = indent + "  ";
  std::vector<std::pair<std::string_view, std::string>> members;
  if (record.number != 0) members.emplace_back("number", std::to_string(record.number));
  for (auto& field : GroupFields(shape, record, "")) members.push_back(std::move(field));
  std::vector<std::string> group_texts;
  for (std::string_view group : Groups(shape)) {
    const auto fields = GroupFields(shape, record, group);
    if (shape.inline_groups) {
      std::string line = "{ ";
      for (std::size_t k = 0; k < fields.size(); ++k)
        line += (k ? ", " : "") + Quoted(std::string(fields[k].first)) + ": " + fields[k].second;
      members.emplace_back(group, line + " }");
    } else {
      members.emplace_back(group, "{\n" + JsonMembers(fields, inner + "  ") + "\n" + inner + "}");
    }
  }
  return "{\n" + JsonMembers(members, inner) + "\n" + indent + "}";
}

}  // namespace

namespace {

// The order of the text: the options, the custom colours, then each team
// followed by the drivers its two cars lead to, then the drivers no car
// leads to.
std::vector<const TextRecord*> TextOrder(const text::TextSeason& season) {
  std::vector<const TextRecord*> order, drivers;
  for (const TextRecord& record : season)
    if (record.kind == text::RecordKind::Driver) drivers.push_back(&record);
  std::vector<bool> placed(drivers.size(), false);
  auto place_driver = [&](const Value& car) {
    const std::int64_t number = std::get<std::int64_t>(car);
    for (std::size_t d = 0; d < drivers.size(); ++d) {
      if (drivers[d]->number != number || placed[d]) continue;
      placed[d] = true;
      order.push_back(drivers[d]);
    }
  };
  for (const TextRecord& record : season) {
    if (record.kind == text::RecordKind::Driver) continue;
    order.push_back(&record);
    if (record.kind != text::RecordKind::Team) continue;
    place_driver(record.values[3]);  // first_car
    place_driver(record.values[4]);  // second_car
  }
  for (std::size_t d = 0; d < drivers.size(); ++d)
    if (!placed[d]) order.push_back(drivers[d]);
  return order;
}

}  // namespace

std::string TextSeasonToToml(const text::TextSeason& season) {
  std::string out(TomlHeading);
  out += std::string(text::VersionKey) + " = " + std::to_string(text::TextFormVersion) + "\n";
  const Palette palette;
  for (const TextRecord* record : TextOrder(season)) TomlRecord(out, *record, palette);
  return out;
}

std::string TextSeasonToJson(const text::TextSeason& season) {
  std::string out = "{\n  " + Quoted(std::string(text::VersionKey)) + ": " + std::to_string(text::TextFormVersion);
  for (const RecordShape& shape : text::RecordShapes()) {
    out += ",\n  " + Quoted(std::string(shape.section)) + ": ";
    if (shape.count == 1) {
      for (const TextRecord& record : season)
        if (record.kind == shape.kind) out += JsonRecord(record, "  ");
      continue;
    }
    out += "[";
    bool first = true;
    for (const TextRecord* record : TextOrder(season)) {
      if (record->kind != shape.kind) continue;
      out += (first ? "\n    " : ",\n    ") + JsonRecord(*record, "    ");
      first = false;
    }
    out += "\n  ]";
  }
  return out + "\n}\n";
}

std::string SeasonToText(const SeasonImage& image, TextFormat format) {
  const text::TextSeason season = text::TextFromImage(image);
  return format == TextFormat::Json ? TextSeasonToJson(season) : TextSeasonToToml(season);
}

}  // namespace vlm

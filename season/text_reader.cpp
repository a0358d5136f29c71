// Reading a text season: parse (TOML or JSON), then check it whole against
// the form: every key known, every field present, of its type and within what
// the file can hold. Values the file holds but the game or the editor never
// uses are taken, with a warning.
#include <algorithm>

#include "season/season_text.h"
#include "season/text_tree.h"

namespace vlm {

namespace {

using text::FieldShape;
using text::FieldType;
using text::RecordShape;
using text::TextNode;
using text::TextRecord;

// The first error ends the reading: thrown inside, caught at the top.
struct Refusal {
  // Place and text of the error; ReadSeasonText copies them into `reading.error` as they are.
  TextMessage message;
};

// Since this never returns, callers go on without an else: after `if (!node) Refuse(...)` the
// pointer can be used as not null.
[[noreturn]] void Refuse(const TextNode& at, std::string text) { throw Refusal{{at.line, at.column, std::move(text)}}; }

// The result points into the tree and is null when the key is absent, so it lasts only as long as
// the tree stays unchanged.
const TextNode* Member(const TextNode& table, std::string_view key) {
  for (const auto& [name, node] : table.members)
    if (name == key) return &node;
  return nullptr;
}

// The same, looking from `hint` on first: the text mostly holds the keys in
// the order they are asked for, so each is found at once.
const TextNode* Member(const TextNode& table, std::string_view key, std::size_t& hint) {
  // With no members the loop never runs, so the `% count` below never divides by zero.
  const std::size_t count = table.members.size();
  for (std::size_t k = 0; k < count; ++k) {
    // The search wraps round, so a key that stands before `hint` is still found. With 3 members
    // and `hint` 3 (the last one was just found) it tries 0, 1, 2.
    const std::size_t at = (hint + k) % count;
    if (table.members[at].first == key) {
      // May equal `count`; the modulo of the next search brings it back to 0.
      hint = at + 1;
      return &table.members[at].second;
    }
  }
  return nullptr;
}

// Whether the shape has a field `key` in `group`, looking from `hint` on first.
bool HasField(std::span<const FieldShape> fields, std::string_view group, std::string_view key, std::size_t& hint) {
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const std::size_t at = (hint + k) % fields.size();
    // Key and group must both match, since the same key may stand in several groups.
    if (fields[at].key == key && fields[at].group == group) {
      hint = at + 1;
      return true;
    }
  }
  return false;
}

std::string KindName(const TextNode& node) {
  switch (node.kind) {
    case TextNode::Kind::Table:
      return "a table";
    case TextNode::Kind::Array:
      return "an array";
    case TextNode::Kind::Integer:
      return "an integer";
    case TextNode::Kind::String:
      return "a string";
    case TextNode::Kind::Boolean:
      return "true or false";
    case TextNode::Kind::Other:
      break;
  }
  // Only an Other value gets here, and its `type_name` completes the phrase, such as "a
  // floating-point number" or "a date or time".
  return std::string("a ") + node.type_name;
}

std::string Range(std::int64_t low, std::int64_t high) { return std::to_string(low) + ".." + std::to_string(high); }

// Checks one parsed season in a single pass, Season to Section to Record to Field. Accepted
// records and warnings go straight into the caller's reading, while an error leaves through Refuse
// and may find the records half collected.
class Checker {
 public:
  Checker(TextReading& reading, AsciiRule ascii) : reading_(reading), ascii_(ascii) {}

  void Season(const TextNode& root) {
    // Unknown keys are looked for before any section is read, so a misspelt section name is
    // reported as unknown at its own line and not as a missing section.
    for (const auto& [key, node] : root.members) {
      const std::string& name = key;  // a structured binding cannot be captured by clang 14
      const bool known =
          key == text::VersionKey || std::any_of(text::RecordShapes().begin(), text::RecordShapes().end(),
                                                 [&](const RecordShape& s) { return s.section == name; });
      if (!known) Refuse(node, "unknown key " + text::Quoted(key) + " at the top of the season");
    }
    // Sections are read in the order of the shapes, so the records come out in that order wherever
    // the text puts its tables.
    for (const RecordShape& shape : text::RecordShapes()) Section(root, shape);
  }

 private:
  void Section(const TextNode& root, const RecordShape& shape) {
    const std::string section(shape.section);
    const TextNode* node = Member(root, shape.section);
    // A kind with one record is a plain table and carries the number 0, which Record takes as "not
    // numbered".
    if (shape.count == 1) {
      if (!node) Refuse(root, "the table [" + section + "] is missing");
      Record(*node, shape, 0);
      return;
    }
    const std::string header = "[[" + section + "]]";
    if (!node) Refuse(root, "the " + header + " tables are missing");
    if (node->kind != TextNode::Kind::Array)
      Refuse(*node, section + ": expected " + header + " tables, found " + KindName(*node));
    // This count, the range check in NumberOf and the refusal of repeats together prove the set
    // complete: with a count of 3, three different numbers within 1..3 can only be 1, 2 and 3. So
    // no separate search for a missing number is needed.
    if (static_cast<int>(node->items.size()) != shape.count)
      Refuse(*node, "there are " + std::to_string(node->items.size()) + " " + header + " tables; a season has " +
                        std::to_string(shape.count));
    // The tables may stand in any order (each team's drivers after it, or
    // all drivers after the teams): their "number" keys them, each number once.
    std::vector<const TextNode*> numbered(static_cast<std::size_t>(shape.count) + 1, nullptr);
    // Records of earlier sections are already in the list; the sort below must start here to leave
    // them in place.
    const std::size_t first = reading_.season.size();
    for (const TextNode& item : node->items) {
      // Comes before anything else is done with the item: it refuses what is not a table and keeps
      // the number within `numbered`, whose slot 0 stays unused.
      const int number = NumberOf(item, shape);
      if (const TextNode* earlier = numbered[static_cast<std::size_t>(number)])
        Refuse(*Member(item, "number"), section + " " + std::to_string(number) + ": \"number\" " +
                                            std::to_string(number) + " is given twice (also at line " +
                                            std::to_string(Member(*earlier, "number")->line) + ")");
      numbered[static_cast<std::size_t>(number)] = &item;
      Record(item, shape, number);
    }
    // The records were added in the text's order; afterwards number n of this kind stands at index
    // first + n - 1.
    std::sort(reading_.season.begin() + static_cast<std::ptrdiff_t>(first), reading_.season.end(),
              [](const TextRecord& a, const TextRecord& b) { return a.number < b.number; });
  }

  // The "number" of a [[team]] or [[driver]] table: 1 to the count of its kind.
  static int NumberOf(const TextNode& table, const RecordShape& shape) {
    const std::string header = "[[" + std::string(shape.section) + "]]";
    if (table.kind != TextNode::Kind::Table) Refuse(table, header + ": expected a table, found " + KindName(table));
    const TextNode* given = Member(table, "number");
    if (!given) Refuse(table, "a " + header + " table without the key \"number\"");
    // `huge` is tested before the value, because `integer` does not hold a number beyond 64 bits.
    if (given->kind != TextNode::Kind::Integer || given->huge || given->integer < 1 || given->integer > shape.count)
      Refuse(*given, header + ": \"number\" must be 1.." + std::to_string(shape.count) + ", the record it is");
    return static_cast<int>(given->integer);
  }

  void Record(const TextNode& table, const RecordShape& shape, int number) {
    TextRecord record{shape.kind, number, {}, {}};
    // Set before the first check, since CheckKeys, Field and CheckName begin their messages with
    // it. A numbered record gives, for example, "driver 7".
    label_ = number == 0 ? text::RecordLabel(record) : std::string(shape.section) + " " + std::to_string(number);
    if (table.kind != TextNode::Kind::Table) Refuse(table, label_ + ": expected a table, found " + KindName(table));
    // The name, where there is one, goes into every message about the record.
    const TextNode* name = Member(table, "name");
    // The name is not checked yet at this point: one of a wrong type is left out here and refused
    // later by Field, and Quoted shortens a long one and escapes its control characters.
    if (number != 0 && name && name->kind == TextNode::Kind::String) label_ += " " + text::Quoted(name->string);
    // Runs before the fields are read, so a misspelt key is named itself instead of the field it
    // leaves missing.
    CheckKeys(table, shape);
    const TextNode* holder = &table;
    std::string_view holder_group;
    std::size_t hint = 0;
    for (const FieldShape& field : shape.fields) {
      // The sub-table is looked up only when the group changes. `holder` becomes null if the text
      // leaves the group out, and `hint` starts again because it counted the members of the former
      // holder.
      if (field.group != holder_group) {
        holder_group = field.group;
        holder = field.group.empty() ? &table : Member(table, field.group);
        hint = 0;
      }
      // Field adds one place for each value it returns, so `values`, `places` and the shape's
      // fields share one index. ReadSeasonText relies on this to find the place of a bad field.
      record.values.push_back(Field(table, holder, hint, field, record.places));
    }
    reading_.season.push_back(std::move(record));
  }

  void CheckKeys(const TextNode& table, const RecordShape& shape) {
    std::size_t hint = 0;
    for (const auto& [key, node] : table.members) {
      // NumberOf has already checked this key, and it is not among the shape's fields.
      if (key == "number" && shape.count != 1) continue;
      const std::string& name = key;  // a structured binding cannot be captured by clang 14
      const bool group =
          std::any_of(shape.fields.begin(), shape.fields.end(), [&](const FieldShape& f) { return f.group == name; });
      // A group's keys are checked one level down and reported in dotted form, as "group.key".
      if (group) {
        if (node.kind != TextNode::Kind::Table)
          Refuse(node, label_ + ": " + key + ": expected a table, found " + KindName(node));
        for (const auto& [inner, inner_node] : node.members)
          if (!HasField(shape.fields, key, inner, hint))
            Refuse(inner_node, label_ + ": unknown key " + text::Quoted(key + "." + inner));
        continue;
      }
      if (!HasField(shape.fields, "", key, hint)) Refuse(node, label_ + ": unknown key " + text::Quoted(key));
    }
  }

  // A field of `table`, in `holder` (the table or its group's sub-table, if there is one).
  text::Value Field(const TextNode& table, const TextNode* holder, std::size_t& hint, const FieldShape& field,
                    std::vector<std::pair<int, int>>& places) {
    const std::string name =
        field.group.empty() ? std::string(field.key) : std::string(field.group) + "." + std::string(field.key);
    const TextNode* node = holder ? Member(*holder, field.key, hint) : nullptr;
    // Added even for an absent field, as 0, 0, to keep the places in step with the values.
    places.emplace_back(node ? node->line : 0, node ? node->column : 0);
    if (!node) {
      // An absent optional field and one given as "" become the same value; the writer leaves both
      // out.
      if (field.optional) return std::string();
      // Without the group's table the message points at the record's table instead.
      Refuse(holder ? *holder : table, label_ + ": the key \"" + name + "\" is missing");
    }
    const std::string at = label_ + ": " + name + ": ";
    switch (field.type) {
      case FieldType::Flag:
        if (node->kind != TextNode::Kind::Boolean)
          Refuse(*node, at + "expected true or false, found " + KindName(*node));
        return node->boolean;
      case FieldType::Text:
        if (node->kind != TextNode::Kind::String) Refuse(*node, at + "expected a string, found " + KindName(*node));
        // Only required strings are names; an optional one is returned as written, neither
        // converted nor measured here.
        if (!field.optional) return CheckName(*node, field, at);
        return node->string;
      case FieldType::Integer:
        break;
    }
    if (node->kind != TextNode::Kind::Integer) Refuse(*node, at + "expected an integer, found " + KindName(*node));
    const std::string value = node->huge ? "a number beyond 64 bits" : std::to_string(node->integer);
    // Two ranges apply: outside min..max the value is refused, outside used_min..used_max it is
    // kept with a warning. If the file held 0..255 and the game used 0..99, 300 would be refused
    // and 120 taken with a warning.
    if (node->huge || node->integer < field.min || node->integer > field.max)
      Refuse(*node, at + value + " is out of range; the file holds " + Range(field.min, field.max));
    if (node->integer < field.used_min || node->integer > field.used_max)
      reading_.warnings.push_back({node->line, node->column,
                                   label_ + ": " + name + " " + value + " is outside " +
                                       Range(field.used_min, field.used_max) + ", the range " +
                                       std::string(field.used_by) + " uses"});
    return node->integer;
  }

  // The name as the file will hold it.
  std::string CheckName(const TextNode& node, const FieldShape& field, const std::string& at) {
    std::string name = node.string;
    const bool beyond_ascii =
        std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    // The rule may be empty; a name beyond ASCII then stays as it is and is refused by the
    // character check below.
    if (beyond_ascii && ascii_) {
      name = ascii_(node.string);
      if (name.empty()) Refuse(node, at + text::Quoted(node.string) + " has no letter the game can show (ASCII)");
      Warn(node, at + text::Quoted(node.string) + " is taken as " + text::Quoted(name) +
                     ", its closest ASCII letters: the game and the editor show no others");
    }
    // Measured after the replacement, since those are the bytes that count. With a field of 10, 11
    // characters are refused, 10 pass with the warning below, and 9 pass silently.
    if (static_cast<std::int64_t>(name.size()) > field.max)
      Refuse(node, at + std::to_string(name.size()) + " characters, but the field holds " + std::to_string(field.max));
    // Read as unsigned char, so that bytes from 0x80 up compare as large and not as negative
    // numbers. It also checks what the ASCII rule gave back.
    for (unsigned char c : name)
      if (c < 0x20 || c >= 0x7F)
        Refuse(node, at + "holds a character outside printable ASCII; put '?' in its place and the byte in \"extra\"");
    // A name that fills its field has no zero to end it.
    if (static_cast<std::int64_t>(name.size()) == field.max)
      Warn(node, at + std::to_string(name.size()) + " characters fill the whole field, leaving no end zero: the " +
                     "game will run the name into the next field (" + std::to_string(field.max - 1) +
                     " characters or fewer end in the field)");
    return name;
  }

  void Warn(const TextNode& node, std::string text) {
    reading_.warnings.push_back({node.line, node.column, std::move(text)});
  }

  // A reference, so the warnings gathered before a refusal are still in the caller's reading.
  TextReading& reading_;
  AsciiRule ascii_;
  std::string label_;
};

}  // namespace

bool LooksLikeJson(std::string_view text) {
  // A byte-order mark says nothing of the form; both parsers skip it.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // One character decides, because no TOML text can start with '{'. An empty or blank text gives
  // npos and goes to the TOML parser.
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '{';
}

TextReading ReadSeasonText(std::string_view source, AsciiRule ascii) {
  TextReading reading;
  TextNode root;
  text::SyntaxError syntax;
  const bool parsed =
      LooksLikeJson(source) ? text::ParseJson(source, root, syntax) : text::ParseToml(source, root, syntax);
  // A text that does not even name the form is some other file.
  const bool names_form = source.find(text::VersionKey) != std::string_view::npos;
  if (!parsed) {
    // A broken text that mentions the version key anywhere still counts as a season, so its syntax
    // error is reported as one in a season.
    reading.not_a_season = !names_form;
    reading.error = {syntax.line, syntax.column, "syntax error: " + syntax.text};
    return reading;
  }
  const TextNode* version = root.kind == TextNode::Kind::Table ? Member(root, text::VersionKey) : nullptr;
  // Here the key must stand at the top; a mention in a comment or a sub-table is not enough.
  if (!version) {
    reading.not_a_season = true;
    reading.error = {0, 0, "no \"" + std::string(text::VersionKey) + "\" key at its top"};
    return reading;
  }
  try {
    // Checked before the rest, so a text of another form version is told so and not refused for
    // some key this version does not know.
    if (version->kind != TextNode::Kind::Integer || version->integer != text::TextFormVersion)
      Refuse(*version, std::string(text::VersionKey) + " must be " + std::to_string(text::TextFormVersion) +
                           ", the text form this program reads");
    Checker(reading, ascii).Season(root);
    std::size_t bad_record = 0, bad_field = 0;
    // Takes the checked records to the file's image; an empty result means success, otherwise the
    // two indexes tell which record and field it could not take.
    const std::string wrong = text::ImageFromText(reading.season, reading.image, bad_record, bad_field);
    if (!wrong.empty()) {
      const TextRecord& record = reading.season[bad_record];
      // Copies the place, and the label is built on the next line, both before `season` is
      // cleared, which ends the life of `record`.
      const auto [line, column] = record.places[bad_field];
      reading.error = {line, column, text::RecordLabel(record) + ": " + wrong};
      reading.season.clear();
      return reading;
    }
  } catch (const Refusal& refusal) {
    reading.error = refusal.message;
    // Drops the records collected before the refusal, so a failed reading never hands out part of
    // a season; its warnings stay.
    reading.season.clear();
    return reading;
  }
  // Reached only when parsing, the checks and the image have all succeeded.
  reading.ok = true;
  return reading;
}

}  // namespace vlm

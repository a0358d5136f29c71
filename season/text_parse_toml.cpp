// TOML through toml++, turned into the text tree. The library is used
// header-only and without exceptions, as everywhere in the program (one
// configuration of it in the program), so that nothing of it is loaded at run
// time and a bad text is an ordinary result.
#include <algorithm>

#define TOML_HEADER_ONLY 1
#define TOML_EXCEPTIONS 0
#include <toml++/toml.h>

#include "season/text_tree.h"

namespace vlm::text {

namespace {

void Place(const toml::source_region& source, TextNode& node) {
  node.line = static_cast<int>(source.begin.line);
  node.column = static_cast<int>(source.begin.column);
}

TextNode Convert(const toml::node& node);

// toml++ 3.3 runs into unreachable code (undefined behaviour) when it asks
// whether some characters are white space: U+00A1..U+0499, U+2C5E..U+3057
// but U+3000, and U+FB26..U+FEFE. None of them may stand anywhere in a season
// but a comment, so each is replaced by a harmless character of the same
// length before parsing: a comment stays a comment, and a string holding one
// is still refused (not printable ASCII), at the same line and column.
bool Troublesome(char32_t c) {
  return (c >= 0xA1 && c <= 0x499) || (c >= 0x2C5E && c <= 0x3057 && c != 0x3000) || (c >= 0xFB26 && c <= 0xFEFE);
}

std::string WithoutTroublesomeCharacters(std::string_view text) {
  std::string safe(text);
  auto follows = [&](std::size_t at) {
    return at < safe.size() && (static_cast<unsigned char>(safe[at]) & 0xC0) == 0x80;
  };
  auto bits = [&](std::size_t at) { return static_cast<char32_t>(static_cast<unsigned char>(safe[at]) & 0x3F); };
  for (std::size_t i = 0; i < safe.size(); ++i) {
    const auto lead = static_cast<unsigned char>(safe[i]);
    if ((lead & 0xE0) == 0xC0 && follows(i + 1)) {
      if (Troublesome(static_cast<char32_t>(lead & 0x1F) << 6 | bits(i + 1))) safe.replace(i, 2, "\xD4\x80");  // U+0500
      i += 1;
    } else if ((lead & 0xF0) == 0xE0 && follows(i + 1) && follows(i + 2)) {
      if (Troublesome(static_cast<char32_t>(lead & 0x0F) << 12 | bits(i + 1) << 6 | bits(i + 2)))
        safe.replace(i, 3, "\xE4\xB8\x80");  // U+4E00
      i += 2;
    }
  }
  return safe;
}

TextNode ConvertTable(const toml::table& table) {
  TextNode out;
  out.kind = TextNode::Kind::Table;
  Place(table.source(), out);
  // toml++ keeps keys sorted; the text's own order reads better in messages.
  std::vector<std::pair<const toml::key*, const toml::node*>> members;
  members.reserve(table.size());
  for (auto&& [key, value] : table) members.emplace_back(&key, &value);
  std::stable_sort(members.begin(), members.end(),
                   [](const auto& a, const auto& b) { return a.first->source().begin < b.first->source().begin; });
  out.members.reserve(members.size());
  for (const auto& [key, value] : members) {
    out.members.emplace_back(std::string(key->str()), Convert(*value));
    // A member's place is its key's: that is the line a reader looks for.
    TextNode& member = out.members.back().second;
    if (key->source().begin.line != 0) {
      member.line = static_cast<int>(key->source().begin.line);
      member.column = static_cast<int>(key->source().begin.column);
    }
  }
  return out;
}

TextNode Convert(const toml::node& node) {
  TextNode out;
  Place(node.source(), out);
  switch (node.type()) {
    case toml::node_type::table: {
      TextNode table = ConvertTable(*node.as_table());
      table.line = out.line;
      table.column = out.column;
      return table;
    }
    case toml::node_type::array:
      out.kind = TextNode::Kind::Array;
      for (const toml::node& item : *node.as_array()) out.items.push_back(Convert(item));
      return out;
    case toml::node_type::integer:
      out.kind = TextNode::Kind::Integer;
      out.integer = node.as_integer()->get();
      return out;
    case toml::node_type::string:
      out.kind = TextNode::Kind::String;
      out.string = node.as_string()->get();
      return out;
    case toml::node_type::boolean:
      out.kind = TextNode::Kind::Boolean;
      out.boolean = node.as_boolean()->get();
      return out;
    case toml::node_type::floating_point:
      out.type_name = "floating-point number";
      return out;
    default:
      out.type_name = "date or time";
      return out;
  }
}

}  // namespace

bool ParseToml(std::string_view text, TextNode& root, SyntaxError& error) {
  const std::string safe = WithoutTroublesomeCharacters(text);
  const toml::parse_result result = toml::parse(safe);
  if (!result) {
    const toml::parse_error& e = result.error();
    error.line = static_cast<int>(e.source().begin.line);
    error.column = static_cast<int>(e.source().begin.column);
    error.text = std::string(e.description());
    return false;
  }
  root = ConvertTable(result.table());
  root.line = 1;
  root.column = 1;
  return true;
}

}  // namespace vlm::text

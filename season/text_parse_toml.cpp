// TOML through toml++, turned into the text tree. The library is used
// header-only and without exceptions, as everywhere in the program (one
// configuration of it in the program), so that nothing of it is loaded at run
// time and a bad text is an ordinary result.
#include <algorithm>
#include <cstdio>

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
// but U+3000, and U+FB26..U+FEFE. So none of them reaches it as it is: in a
// basic string ("...", """...""") each becomes its escape \uXXXX, which
// gives the same string (a name such as "Velm\u00e4r"); anywhere else (a
// comment, a literal string, a bare key, where no such letter counts) it
// becomes a harmless character of the same length, so that places stay.
bool Troublesome(char32_t c) {
  return (c >= 0xA1 && c <= 0x499) || (c >= 0x2C5E && c <= 0x3057 && c != 0x3000) || (c >= 0xFB26 && c <= 0xFEFE);
}

std::string WithoutTroublesomeCharacters(std::string_view text) {
  enum class In { Text, Comment, Basic, MultiBasic, Literal, MultiLiteral } in = In::Text;
  std::string safe;
  safe.reserve(text.size());
  auto follows = [&](std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
  };
  auto bits = [&](std::size_t at) { return static_cast<char32_t>(static_cast<unsigned char>(text[at]) & 0x3F); };
  auto starts = [&](std::size_t at, std::string_view what) { return text.substr(at, what.size()) == what; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto lead = static_cast<unsigned char>(c);
    std::size_t length = 1;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0 && follows(i + 1)) {
      length = 2;
      code = static_cast<char32_t>(lead & 0x1F) << 6 | bits(i + 1);
    } else if ((lead & 0xF0) == 0xE0 && follows(i + 1) && follows(i + 2)) {
      length = 3;
      code = static_cast<char32_t>(lead & 0x0F) << 12 | bits(i + 1) << 6 | bits(i + 2);
    }
    if (length > 1) {
      if (!Troublesome(code)) {
        safe.append(text.substr(i, length));
      } else if (in == In::Basic || in == In::MultiBasic) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(code));
        safe += escape;
      } else {
        safe += length == 2 ? "\xD4\x80" : "\xE4\xB8\x80";  // U+0500, U+4E00
      }
      i += length - 1;
      continue;
    }
    safe += c;
    switch (in) {
      case In::Text:
        if (c == '#') in = In::Comment;
        if (c == '"') in = starts(i, "\"\"\"") ? In::MultiBasic : In::Basic;
        if (c == '\'') in = starts(i, "\'\'\'") ? In::MultiLiteral : In::Literal;
        if (in == In::MultiBasic || in == In::MultiLiteral) {
          safe.append(text.substr(i + 1, 2));
          i += 2;
        }
        break;
      case In::Comment:
        if (c == '\n') in = In::Text;
        break;
      case In::Basic:
      case In::MultiBasic:
        if (c == '\\' && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0x80) {
          safe += text[++i];  // an escaped character, a quote too
        } else if (in == In::Basic ? (c == '"' || c == '\n') : starts(i, "\"\"\"")) {
          if (in == In::MultiBasic) {
            safe.append(text.substr(i + 1, 2));
            i += 2;
          }
          in = In::Text;
        }
        break;
      case In::Literal:
        if (c == '\'' || c == '\n') in = In::Text;
        break;
      case In::MultiLiteral:
        if (starts(i, "\'\'\'")) {
          safe.append(text.substr(i + 1, 2));
          i += 2;
          in = In::Text;
        }
        break;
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

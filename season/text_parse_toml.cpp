// TOML through toml++, turned into the text tree. The library is used
// header-only and without exceptions, as everywhere in the program (one
// configuration of it in the program), so that nothing of it is loaded at run
// time and a bad text is an ordinary result.
#include <algorithm>

#define TOML_HEADER_ONLY 1
#define TOML_EXCEPTIONS 0
#include <toml++/toml.h>

#include "season/text_tree.h"
#include "season/toml_guard.h"

namespace vlm::text {

namespace {

void Place(const toml::source_region& source, TextNode& node) {
  node.line = static_cast<int>(source.begin.line);
  node.column = static_cast<int>(source.begin.column);
}

TextNode Convert(const toml::node& node);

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
  std::string safe;
  if (!GuardTomlText(text, safe, error)) return false;
  const toml::parse_result result = toml::parse(safe);
  if (!result) {
    const toml::parse_error& e = result.error();
    error.line = static_cast<int>(e.source().begin.line);
    error.column = static_cast<int>(e.source().begin.column);
    error.text = ParserMessage(e.description());
    return false;
  }
  root = ConvertTable(result.table());
  root.line = 1;
  root.column = 1;
  return true;
}

}  // namespace vlm::text

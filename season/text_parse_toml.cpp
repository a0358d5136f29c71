// TOML through toml++ (compiled here in its header-only form, so that the
// program needs no shared library for it), turned into the text tree.
#include <algorithm>

#define TOML_HEADER_ONLY 1
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

#include "season/text_tree.h"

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
  try {
    const toml::table table = toml::parse(text);
    root = ConvertTable(table);
    root.line = 1;
    root.column = 1;
    return true;
  } catch (const toml::parse_error& e) {
    error.line = static_cast<int>(e.source().begin.line);
    error.column = static_cast<int>(e.source().begin.column);
    error.text = std::string(e.description());
    return false;
  }
}

}  // namespace vlm::text

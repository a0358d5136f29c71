// JSON through nlohmann-json's event interface, straight into the text tree:
// no second tree, and a key given twice is caught (the library's own tree
// would keep the last silently). JSON values carry no place of their own.
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "season/text_tree.h"

namespace vlm::text {

namespace {

// Receives the parser's events in text order and hangs each value on the innermost open container.
// `stack_` and `keys_` grow and shrink together, one entry for each open object or array. A
// handler that returns false stops the parse.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  TreeBuilder(std::string_view text, TextNode& root, SyntaxError& error) : text_(text), root_(root), error_(error) {}

  bool null() override { return Other("null"); }
  bool boolean(bool value) override {
    TextNode node;
    node.kind = TextNode::Kind::Boolean;
    node.boolean = value;
    return Add(std::move(node));
  }
  bool number_integer(number_integer_t value) override {
    TextNode node;
    node.kind = TextNode::Kind::Integer;
    node.integer = value;
    return Add(std::move(node));
  }
  // The library reports integers without a minus sign here. One above INT64_MAX, such as
  // 9223372036854775808, is held at INT64_MAX with `huge` set, so that it does not wrap to a
  // negative number.
  bool number_unsigned(number_unsigned_t value) override {
    TextNode node;
    node.kind = TextNode::Kind::Integer;
    node.huge = value > static_cast<number_unsigned_t>(INT64_MAX);
    node.integer = node.huge ? INT64_MAX : static_cast<std::int64_t>(value);
    return Add(std::move(node));
  }
  bool number_float(number_float_t, const string_t&) override { return Other("floating-point number"); }
  bool string(string_t& value) override {
    TextNode node;
    node.kind = TextNode::Kind::String;
    node.string = std::move(value);
    return Add(std::move(node));
  }
  bool binary(binary_t&) override { return Other("binary value"); }
  bool start_object(std::size_t) override { return Open(TextNode::Kind::Table); }
  // Keys are compared within one object only, so each team can have its own "name". The key then
  // waits in `key_` until the event of its value, when Add takes it.
  bool key(string_t& value) override {
    if (!keys_.back().insert(value).second) {
      error_.text = "the key " + Quoted(value) + " is given twice in one object";
      return false;
    }
    key_ = std::move(value);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(TextNode::Kind::Array); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    // "[json.exception.parse_error.101] parse error at line 2, column 5: syntax error ..." without its prefix.
    const std::string what = e.what();
    const std::size_t colon = what.find(": ");
    error_.text = ParserMessage(colon == std::string::npos ? what : what.substr(colon + 2));
    // `position` counts the characters read, the offending one included, so its offset is one
    // less; 0 stays 0.
    PlaceAt(position == 0 ? 0 : position - 1);
    return false;
  }

 private:
  // Keeps a value no field can use as a node with just its type name, and parsing goes on.
  bool Other(const char* type_name) {
    TextNode node;
    node.type_name = type_name;
    return Add(std::move(node));
  }
  bool Add(TextNode&& node) {
    if (stack_.empty()) {
      root_ = std::move(node);
      return true;
    }
    TextNode& parent = *stack_.back();
    if (parent.kind == TextNode::Kind::Array) {
      parent.items.push_back(std::move(node));
    } else {
      parent.members.emplace_back(std::move(key_), std::move(node));
    }
    return true;
  }
  // The empty node is put into the tree first, and then its address there goes on the stack. That
  // pointer stays valid because a parent gets no further child while this one is open, so its
  // vector cannot move.
  bool Open(TextNode::Kind kind) {
    // Deeper than any season goes; the limit keeps the tree's own recursion short.
    if (stack_.size() >= static_cast<std::size_t>(MaxNesting)) {
      error_.text = NestedTooDeep();
      return false;
    }
    TextNode node;
    node.kind = kind;
    Add(std::move(node));
    if (stack_.empty()) {
      stack_.push_back(&root_);
    } else {
      TextNode& parent = *stack_.back();
      stack_.push_back(parent.kind == TextNode::Kind::Array ? &parent.items.back() : &parent.members.back().second);
    }
    // Arrays get a key set too, though it stays empty, so that Close can pop both stacks without
    // asking for the kind.
    keys_.emplace_back();
    return true;
  }
  bool Close() {
    stack_.pop_back();
    keys_.pop_back();
    return true;
  }
  void PlaceAt(std::size_t offset) {
    int line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    error_.line = line;
    error_.column = column;
  }

  std::string_view text_;
  TextNode& root_;
  SyntaxError& error_;
  std::vector<TextNode*> stack_;
  // The keys of each open object so far, to find one given twice at once.
  std::vector<std::unordered_set<std::string>> keys_;
  std::string key_;
};

}  // namespace

// `root` is filled as the events arrive, so after a false return it may hold part of a tree and
// must not be used.
bool ParseJson(std::string_view text, TextNode& root, SyntaxError& error) {
  error = {};
  TreeBuilder builder(text, root, error);
  const bool parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  if (!parsed && error.text.empty()) error.text = "not valid JSON";
  return parsed;
}

}  // namespace vlm::text

// The parsed text, whichever library read it: tables, arrays and values with
// the place in the text where the library gives one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vlm::text {

struct TextNode {
  enum class Kind { Table, Array, Integer, String, Boolean, Other };
  Kind kind = Kind::Other;
  std::int64_t integer = 0;
  bool huge = false;  // an integer beyond 64 bits
  std::string string;
  bool boolean = false;
  const char* type_name = "";  // of an Other value: "floating-point number", "date or time", "null"
  std::vector<std::pair<std::string, TextNode>> members;  // Table, in the text's order where known
  std::vector<TextNode> items;                            // Array
  int line = 0, column = 0;                               // 0: unknown
};

// Deeper than any season or settings file goes (a season needs 4), and shallow
// enough for the parsers and every recursive reader of the tree.
inline constexpr int MaxNesting = 64;
inline std::string NestedTooDeep() { return "values nested more than " + std::to_string(MaxNesting) + " deep"; }

// A message's piece of the text cut after `shown` bytes (never inside a
// character) with "...", so that a hostile text of megabytes never comes back
// whole in a message.
inline std::string Shortened(std::string_view piece, std::size_t shown) {
  if (piece.size() <= shown) return std::string(piece);
  std::size_t cut = shown;
  while (cut > 0 && (static_cast<unsigned char>(piece[cut]) & 0xC0) == 0x80) --cut;
  return std::string(piece.substr(0, cut)) + "...";
}
// The same with its control characters written as TOML and JSON escape
// them (\n, \r, \t, \u0001), so that a message stays one line.
inline std::string OneLine(std::string_view piece, std::size_t shown) {
  static const char hex[] = "0123456789abcdef";
  std::string line;
  for (const char c : Shortened(piece, shown)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      line += std::string("\\u00") + hex[byte >> 4] + hex[byte & 15];
    } else {
      line += c;
    }
  }
  return line;
}
// A key, a name or a value in double quotes as messages show it.
inline std::string Quoted(std::string_view piece) { return "\"" + OneLine(piece, 60) + "\""; }
// A parser's own message, which may quote the text too (even a line end).
inline std::string ParserMessage(std::string_view said) { return OneLine(said, 200); }

// What went wrong while parsing, at its place.
struct SyntaxError {
  int line = 0, column = 0;
  std::string text;
};

// Both return false and fill `error` on a syntax error. A key given twice in
// one table is a syntax error too.
bool ParseToml(std::string_view text, TextNode& root, SyntaxError& error);
bool ParseJson(std::string_view text, TextNode& root, SyntaxError& error);

}  // namespace vlm::text

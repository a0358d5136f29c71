// The differences of two seasons, field by field in the text form: as every
// byte is in some field, equal fields mean equal files.
#include <charconv>
#include <set>
#include <string_view>

#include "season/season_text.h"

namespace vlm {

namespace {

// The season-file offsets an `extra` text names: "OFFSET:HEX" runs, a blank
// between them, each hex pair one byte from OFFSET on.
void OffsetsOf(const std::string& extra, std::set<std::size_t>& offsets) {
  std::string_view rest = extra;
  while (!rest.empty()) {
    const std::size_t end = rest.find(' ');
    const std::string_view run = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    const std::size_t colon = run.find(':');
    std::size_t offset = 0;
    if (colon == std::string_view::npos || std::from_chars(run.data(), run.data() + colon, offset).ec != std::errc())
      continue;
    for (std::size_t i = 0; i < (run.size() - colon - 1) / 2; ++i) offsets.insert(offset + i);
  }
}

// "1 byte beyond the fields differs", "3 bytes beyond the fields differ".
std::string CountedExtra(const text::Value& a, const text::Value& b, const SeasonImage& before,
                         const SeasonImage& after) {
  std::set<std::size_t> offsets;
  for (const text::Value* value : {&a, &b}) {
    if (const auto* extra = std::get_if<std::string>(value)) OffsetsOf(*extra, offsets);
  }
  std::size_t differing = 0;
  for (const std::size_t offset : offsets) {
    if (offset < before.size() && before[offset] != after[offset]) ++differing;
  }
  return std::to_string(differing) +
         (differing == 1 ? " byte beyond the fields differs" : " bytes beyond the fields differ");
}

}  // namespace

std::vector<std::string> SeasonDifferences(const SeasonImage& before, const SeasonImage& after, ExtraBytes extra) {
  const text::TextSeason a = text::TextFromImage(before);
  const text::TextSeason b = text::TextFromImage(after);
  std::vector<std::string> lines;
  for (std::size_t r = 0; r < a.size(); ++r) {
    const text::RecordShape& shape = text::ShapeOf(a[r].kind);
    for (std::size_t f = 0; f < shape.fields.size(); ++f) {
      if (a[r].values[f] == b[r].values[f]) continue;
      // The bytes no field shows, in words unless they are asked for in full.
      if (shape.fields[f].optional && extra == ExtraBytes::Counted) {
        lines.push_back(text::RecordLabel(a[r]) + ": " + CountedExtra(a[r].values[f], b[r].values[f], before, after));
        continue;
      }
      lines.push_back(text::RecordLabel(a[r]) + ": " + text::FieldLabel(shape.fields[f]) + " " +
                      ValueText(a[r].values[f]) + " -> " + ValueText(b[r].values[f]));
    }
  }
  return lines;
}

}  // namespace vlm

// The differences of two seasons, field by field in the text form: as every
// byte is in some field, equal fields mean equal files.
#include "season/season_text.h"

namespace vlm {

std::vector<std::string> SeasonDifferences(const SeasonImage& before, const SeasonImage& after) {
  const text::TextSeason a = text::TextFromImage(before);
  const text::TextSeason b = text::TextFromImage(after);
  std::vector<std::string> lines;
  for (std::size_t r = 0; r < a.size(); ++r) {
    const text::RecordShape& shape = text::ShapeOf(a[r].kind);
    for (std::size_t f = 0; f < shape.fields.size(); ++f) {
      if (a[r].values[f] == b[r].values[f]) continue;
      lines.push_back(text::RecordLabel(a[r]) + ": " + text::FieldLabel(shape.fields[f]) + " " +
                      ValueText(a[r].values[f]) + " -> " + ValueText(b[r].values[f]));
    }
  }
  return lines;
}

}  // namespace vlm

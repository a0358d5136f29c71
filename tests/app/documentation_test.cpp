// README.md, the manual page and `velmarin --help` tell the same story: the
// same commands and options, the same ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "season/text_form.h"
#include "support/test_support.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

std::string Source(const char* file) { return test::ReadText(fs::path(VELMARIN_SOURCE_DIR) / file); }

// The text from the line starting with `from` up to the next one starting
// with `to` (or the end).
std::string Part(const std::string& text, const std::string& from, const std::string& to) {
  const auto start = text.find("\n" + from);
  EXPECT_NE(start, std::string::npos) << from;
  if (start == std::string::npos) return {};
  const auto end = text.find("\n" + to, start + 1 + from.size());
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string Help() {
  const test::RunResult help = test::RunProgram(VELMARIN_BINARY, {"--help"}, fs::temp_directory_path());
  EXPECT_EQ(help.exit_code, 0) << help.err;
  return help.out;
}

// Every long option (--export), short option (-h) and slash command (/s) the
// text names, in lower case: a word of its own, not part of a path or a name.
std::set<std::string> OptionsNamed(const std::string& text) {
  const auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  const auto lower = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; };
  std::set<std::string> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '-' && text[i] != '/') continue;
    if (i > 0 && (alnum(text[i - 1]) || std::string_view("./~-").find(text[i - 1]) != std::string_view::npos)) continue;
    std::size_t end = i + 1;
    if (text[i] == '/') {
      if (end >= text.size() || !(std::isalpha(static_cast<unsigned char>(text[end])) || text[end] == '?')) continue;
      ++end;
    } else {
      if (end < text.size() && text[end] == '-') ++end;
      if (end >= text.size() || text[end] < 'a' || text[end] > 'z') continue;
      while (end < text.size() && lower(text[end])) ++end;
    }
    if (end < text.size() && alnum(text[end])) continue;
    std::string name = text.substr(i, end - i);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    found.insert(name);
  }
  return found;
}

std::string Listed(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += " " + name;
  return text;
}

// The commands and options of velmarin: README's "Commands" section, the
// manual's COMMANDS and OPTIONS (up to velmarin-replay's part) and the help.
TEST(Documentation, ReadmeManualAndHelpNameTheSameOptions) {
  const std::set<std::string> help = OptionsNamed(Help());
  const std::set<std::string> readme = OptionsNamed(Part(Source("README.md"), "## Commands", "## "));
  const std::set<std::string> manual =
      OptionsNamed(Part(Source("dist/velmarin.1.scd"), "# COMMANDS", "; New options go here"));
  for (const char* known : {"--help", "-h", "--version", "--export", "/s", "/?"}) {
    EXPECT_TRUE(help.count(known)) << known << " not found in the help:" << Listed(help);
  }
  EXPECT_EQ(readme, help) << "README:" << Listed(readme) << "\n--help:" << Listed(help);
  EXPECT_EQ(manual, help) << "manual:" << Listed(manual) << "\n--help:" << Listed(help);
}

// --sheet's --scale takes 1 to 8 (tests/app/text_commands_test.cpp), and the
// three say so.
TEST(Documentation, TheSheetsScaleRangeIsTheSameInAllThree) {
  const std::string help = Help();
  const std::string readme = Source("README.md");
  const std::string manual = Source("dist/velmarin.1.scd");
  for (const auto& [name, text] : {std::pair{"--help", &help}, {"README", &readme}, {"manual", &manual}}) {
    SCOPED_TRACE(name);
    EXPECT_NE(text->find("(1 to 8)"), std::string::npos);
    EXPECT_EQ(text->find("2 to 8"), std::string::npos);
  }
}

// The paragraph (between empty lines) of `text` that holds `words`, with its
// lines joined by spaces.
std::string ParagraphWith(const std::string& text, const std::string& words) {
  for (std::size_t start = 0; start < text.size();) {
    const auto end = std::min(text.find("\n\n", start), text.size());
    std::string paragraph = text.substr(start, end - start);
    std::replace(paragraph.begin(), paragraph.end(), '\n', ' ');
    if (paragraph.find(words) != std::string::npos) return paragraph;
    start = end + 2;
  }
  ADD_FAILURE() << "no paragraph says \"" << words << "\"";
  return {};
}

// Every range the text form takes with a warning (a value the file holds but
// the game, the editor or the options dialog does not use) is in the
// README's and the manual's list of them.
TEST(Documentation, TheWarningsListNamesEveryRangeTakenWithAWarning) {
  const std::string readme = ParagraphWith(Source("README.md"), "with a warning");
  const std::string manual = ParagraphWith(Source("dist/velmarin.1.scd"), "with a warning");
  for (const text::RecordShape& shape : text::RecordShapes()) {
    for (const text::FieldShape& field : shape.fields) {
      if (field.type != text::FieldType::Integer || (field.used_min == field.min && field.used_max == field.max))
        continue;
      SCOPED_TRACE(std::string(shape.section) + " " + std::string(field.key));
      const std::string low = std::to_string(field.used_min), high = std::to_string(field.used_max);
      const bool from_zero = field.used_min == field.min;
      EXPECT_NE(readme.find(from_zero ? "above " + high : low + ".." + high), std::string::npos) << readme;
      EXPECT_NE(manual.find(from_zero ? "above " + high : low + " to " + high), std::string::npos) << manual;
    }
  }
}

}  // namespace
}  // namespace vlm

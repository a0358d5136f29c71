// The settings reader on mutated and random texts (run under AddressSanitizer
// and UndefinedBehaviorSanitizer by ./test), the second target beside the text
// season's: no crash, only one-line notes, a file not understood left byte for
// byte, and what is taken written and read back as itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "app/capture.h"
#include "app/settings_file.h"
#include "support/test_support.h"
#include "support/text_mutations.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

const char kSettings[] =
    "# my settings\n"
    "theme = \"dark\"\n"
    "[window]\n"
    "width = 1100\n"
    "height = 800\n"
    "x = 40\n"
    "y = 30\n"
    "fullscreen = true\n"
    "scale = \"integer\"\n"
    "[screenshots]\n"
    "folder = \"/tmp/shots\"\n"
    "[editor]\n"
    "confirm_quit = false\n"
    "[mine]\n"
    "list = [1, [2, 3], { a = 1, b.c = \"d\" }]\n";

class SettingsFileFuzz : public ::testing::Test {
 protected:
  void ExpectCleanOutcome(const std::string& text) {
    test::WriteBytes(path_, std::vector<std::uint8_t>(text.begin(), text.end()));
    std::string said;
    SettingsFile file;
    {
      test::OutputCapture err;
      file = ReadSettingsFile(path_.string());
      said = err.Text();
    }
    for (std::size_t at = 0; at < said.size(); at = said.find('\n', at) + 1)
      EXPECT_EQ(said.compare(at, 10, "velmarin: "), 0) << "a note is one line: " << said;
    if (!file.writable) {
      WriteSettingsFile(file, file.stored);
      EXPECT_TRUE(test::ReadText(path_) == text) << "a file not understood was changed";
      return;
    }
    // Taken: written with what was read, it reads back the same.
    test::OutputCapture quiet;
    WriteSettingsFile(file, file.stored);
    const SettingsFile again = ReadSettingsFile(path_.string());
    EXPECT_TRUE(again.writable) << test::ReadText(path_);
    EXPECT_EQ(again.stored.geometry, file.stored.geometry);
    EXPECT_EQ(again.stored.scaling, file.stored.scaling);
    EXPECT_EQ(again.confirm_quit, file.confirm_quit);
  }

  test::TempDir dir_;
  fs::path path_ = dir_ / "velmarind.toml";
};

TEST_F(SettingsFileFuzz, MutatedFilesAreTakenOrLeftAlone) {
  std::mt19937 random(17);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    ExpectCleanOutcome(test::Mutated(kSettings, random));
  }
}

TEST_F(SettingsFileFuzz, RandomFilesAreTakenOrLeftAlone) {
  std::mt19937 random(5);
  const std::string pieces[] = {"[window]\n",
                                "width = ",
                                "height = ",
                                "x = ",
                                "960",
                                "-7",
                                "1e3",
                                "\"sharp\"",
                                "fullscreen = ",
                                "true",
                                "[[window]]\n",
                                "{",
                                "}",
                                "[",
                                "]",
                                "a.b.",
                                "=",
                                ",",
                                "\"",
                                "'''",
                                "\n",
                                "# \xc2\xa1\n",
                                "\xe3\x80\xb9",
                                "[[[[[[[[",
                                "{ a = { b = "};
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    ExpectCleanOutcome(test::RandomText(pieces, 30, random));
  }
}

// Files that once crashed the editor at every start, or ran into undefined
// behaviour, kept as they were found.
TEST_F(SettingsFileFuzz, OnceCrashingFilesAreLeftAlone) {
  std::string parts = "a";
  for (int k = 0; k < 300000; ++k) parts += ".a";
  const std::string crashers[] = {
      "[window]\nwidth = 960 \xc2\xa1\n",
      "[window]\nwidth = 960 \xc2\xa5\n",
      "[window]\nwidth = 960 \xc2\xb3\n",
      "[window]\nwidth = 960 \xe3\x80\xb9\n",
      "[window]\nwidth = 960\n" + parts + " = 1\n",
      "[" + parts + "]\n",
      "\nfullscreen = 960'''\xe3\x80\xb9height = [[[[[[[[960\n",
      "[editor]\nconfirm_quit = fal\n",  // toml++'s message quoted the line end
      "x = " + std::string(100000, '['),
      "x = " + std::string(100000, '{') + "a = ",
  };
  for (const std::string& text : crashers) {
    SCOPED_TRACE(text.substr(0, 40));
    ExpectCleanOutcome(text);
  }
}

}  // namespace
}  // namespace vlm

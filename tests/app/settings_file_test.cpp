// The settings file: read with defaults for what it does not say, written
// atomically with every key under a comment and the user's own keys kept,
// never destroyed when it cannot be understood, and never fatal.
#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/capture.h"
#include "platform/dos/files.h"
#include "support/test_support.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using platform::Scaling;
using platform::WindowSettings;

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

WindowSettings Moved() {
  WindowSettings window;
  window.geometry = {1100, 800, true, 40, 30, true};
  return window;
}

class SettingsFileTest : public ::testing::Test {
 protected:
  std::string Path() const { return (dir / "config/velmarind/velmarind.toml").string(); }
  test::TempDir dir;
};

TEST_F(SettingsFileTest, AMissingFileGivesTheDefaultsAndIsMadeWithItsFolder) {
  test::OutputCapture err;
  const SettingsFile file = ReadSettingsFile(Path());
  EXPECT_TRUE(file.writable);
  EXPECT_EQ(file.stored.geometry, platform::WindowGeometry{});
  EXPECT_EQ(file.stored.scaling, Scaling::Sharp);
  EXPECT_STREQ(file.stored.screenshot_folder, "");
  WriteSettingsFile(file, Moved());
  EXPECT_EQ(err.Text(), "");

  const SettingsFile again = ReadSettingsFile(Path());
  EXPECT_EQ(again.stored.geometry, Moved().geometry);
  EXPECT_NE(again.text.find("scale = \"sharp\""), std::string::npos) << again.text;
  for (const auto& entry : fs::directory_iterator(dir / "config/velmarind")) {
    EXPECT_EQ(entry.path().filename(), "velmarind.toml") << "temporary file left";
  }
}

TEST_F(SettingsFileTest, WritingKeepsTheUsersOwnKeysAndChoices) {
  VELMARIN_UNIX_ONLY("the settings file below HOME; Windows keeps it in %APPDATA%");
  test::SetEnvironment("HOME", dir.path().string().c_str());
  WriteText(Path(),
            "theme = \"dark\"\n"
            "[window]\nwidth = 640\nheight = 480\nscale = \"integer\"\nborder = 3\n"
            "[screenshots]\nfolder = \"~/shots\"\n"
            "[mine]\nlist = [1, 2]\n");
  const SettingsFile file = ReadSettingsFile(Path());
  EXPECT_EQ(file.stored.geometry.width, 640);
  EXPECT_EQ(file.stored.scaling, Scaling::Integer);
  EXPECT_EQ(std::string(file.stored.screenshot_folder), (dir / "shots").string());
  WriteSettingsFile(file, Moved());

  const std::string text = test::ReadText(Path());
  for (const char* kept :
       {"theme = \"dark\"", "border = 3", "scale = \"integer\"", "folder = \"~/shots\"", "list = [ 1, 2 ]",
        "width = 1100", "height = 800", "x = 40", "y = 30", "fullscreen = true"}) {
    EXPECT_NE(text.find(kept), std::string::npos) << kept << " in\n" << text;
  }
}

TEST_F(SettingsFileTest, TheGamePanelsGameIsReadAndRemembered) {
  WriteText(Path(), "[game]\nexe = \"/games/f1/GAME.EXE\"\nnames = 7\n[mine]\nkey = 1\n");
  test::OutputCapture err;
  const SettingsFile file = ReadSettingsFile(Path());
  EXPECT_EQ(file.game_exe, "/games/f1/GAME.EXE");
  EXPECT_EQ(file.game_names, "");
  EXPECT_NE(err.Text().find("game.names must be a path in quotes; not used"), std::string::npos) << err.Text();
  // Only what the panel chose is written; a choice it did not make stays as it was.
  WriteSettingsFile(file, Moved(), {"/games/f1 \xC3\xA9t\xC3\xA9/GAME.EXE", ""});
  const SettingsFile again = ReadSettingsFile(Path());
  EXPECT_EQ(again.game_exe, "/games/f1 \xC3\xA9t\xC3\xA9/GAME.EXE");
  EXPECT_NE(again.text.find("names = 7"), std::string::npos) << again.text;
  EXPECT_NE(again.text.find("key = 1"), std::string::npos) << again.text;
}

// Every key the program knows is written under a one-line comment (one the
// file has no value for, commented out), and the user's own keys, tables and
// arrays of tables follow, so that the file reads back as it was meant.
TEST_F(SettingsFileTest, EveryKeyIsWrittenUnderItsCommentAndTheUsersOwnAreKept) {
  WriteText(Path(),
            "theme = \"dark\"\n[window]\nborder = 3\n[window.colours]\nbar = 1\n"
            "[editor]\nconfirm_quit = false\n[access]\nspeak = true\n[[plugin]]\nname = \"a\"\n");
  WindowSettings unplaced = Moved();
  unplaced.geometry.has_position = false;
  WriteSettingsFile(ReadSettingsFile(Path()), unplaced);
  const std::string text = test::ReadText(Path());
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const auto end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  for (const char* key : {"width = 1100", "height = 800", "# x = ", "# y = ", "fullscreen = true", "scale = \"sharp\"",
                          "# folder = ", "confirm_quit = false", "speak = true"}) {
    const auto line =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(key); });
    ASSERT_NE(line, lines.end()) << key << " in\n" << text;
    ASSERT_NE(line, lines.begin());
    EXPECT_TRUE(line[-1].starts_with("# ") && line[-1].size() > 10) << key << " has no comment above it:\n" << text;
  }
  for (const char* kept :
       {"theme = \"dark\"", "border = 3", "[window.colours]", "bar = 1", "[[plugin]]", "name = \"a\""}) {
    EXPECT_NE(text.find(kept), std::string::npos) << kept << " in\n" << text;
  }
  EXPECT_LT(text.find("theme = "), text.find("[window]")) << "a key of the top level after a table is in that table";

  test::OutputCapture err;
  const SettingsFile again = ReadSettingsFile(Path());
  EXPECT_EQ(err.Text(), "");
  EXPECT_EQ(again.stored.geometry.width, 1100);
  EXPECT_EQ(again.stored.geometry.height, 800);
  EXPECT_FALSE(again.stored.geometry.has_position);
  EXPECT_TRUE(again.stored.geometry.fullscreen);
  EXPECT_FALSE(again.confirm_quit);
  EXPECT_TRUE(again.speak);
}

// Written only when something changed: a user's own layout and comments stay
// as long as the window does.
TEST_F(SettingsFileTest, AnUnchangedWindowLeavesTheFileAsItWas) {
  const std::string text =
      "# my settings\n[window]\nwidth = 1100 # wide\nheight = 800\nx = 40\ny = 30\nfullscreen = true\n"
      "scale = \"sharp\"\n";
  WriteText(Path(), text);
  const SettingsFile file = ReadSettingsFile(Path());
  WriteSettingsFile(file, Moved());
  EXPECT_EQ(test::ReadText(Path()), text);
}

// The settings file opens through the program's file layer, so that a user
// folder named beyond ASCII ("Grüße") works on Windows too.
TEST_F(SettingsFileTest, AFileInAFolderNamedBeyondAsciiIsReadAndWritten) {
  const std::u8string base = dir.path().u8string();
  const std::string path = std::string(base.begin(), base.end()) +
                           "/Gr\xC3\xBC\xC3\x9F"
                           "e/velmarind.toml";
  std::filesystem::create_directories(test::FsPath(path).parent_path());
  const std::string text = "[window]\nwidth = 1100\nheight = 800\n";
  test::WriteBytes(test::FsPath(path), std::vector<std::uint8_t>(text.begin(), text.end()));
  test::OutputCapture err;
  const SettingsFile file = ReadSettingsFile(path);
  EXPECT_EQ(file.stored.geometry.width, 1100);
  EXPECT_TRUE(file.writable);
  WriteSettingsFile(file, Moved());
  EXPECT_EQ(ReadSettingsFile(path).stored.geometry, Moved().geometry);
  EXPECT_EQ(err.Text(), "");
}

// Something that is no file where the settings file should be: said once,
// the defaults used, and it is never written.
TEST_F(SettingsFileTest, AFolderInTheFilesPlaceIsReportedAndLeftAlone) {
  fs::create_directories(Path());
  test::OutputCapture err;
  const SettingsFile file = ReadSettingsFile(Path());
  EXPECT_FALSE(file.writable);
  EXPECT_EQ(err.Text(), "velmarin: settings file " + Path() + " cannot be read; left as it is, defaults used\n");
  EXPECT_EQ(file.stored.geometry, platform::WindowGeometry{});
  WriteSettingsFile(file, Moved());
  EXPECT_TRUE(fs::is_directory(Path()));
}

// A file that does not parse, or that toml++ could not safely be given (a
// crash or undefined behaviour inside it before), is reported in one line at
// its place and left alone; the editor starts with its defaults.
TEST_F(SettingsFileTest, AFileThatDoesNotParseIsReportedOnceAndNeverWritten) {
  auto parts = [](const char* first, const char* part, int count) {
    std::string key = first;
    for (int k = 0; k < count; ++k) key += part;
    return key;
  };
  struct Case {
    const char* what;
    std::string text;
    const char* place;  // line and column, or what is said after the path
  } cases[] = {
      {"a syntax error", "[window]\nwidth = 1100\nheight = = 3\n\x01\xff garbage\n", ":3:"},
      {"a dotted key of 300,000 parts", "[window]\nwidth = 960\n" + parts("a", ".a", 300000) + " = 1\n", ":3:1:"},
      {"a table header of 300,000 parts", "# mine\n" + parts("[a", ".a", 300000) + "]\n", ":2:1:"},
      {"arrays and inline tables inside each other",
       "[window]\nlist = " + parts("", "[{a = ", 40) + "1" + parts("", "}]", 40) + "\n", ":2:"},
      {"U+00A1 outside a string", "[window]\nwidth = 960 \xC2\xA1\n", ":2:"},
      {"U+3039 outside a string", "[window]\nwidth = 960\n\xE3\x80\xB9 = 1\n", ":3:"},
      {"more than 1 MB", "[window]\nwidth = 960\n#" + std::string(1 << 20, '-') + "\n", " is larger than 1 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteText(Path(), c.text);
    test::OutputCapture err;
    const SettingsFile file = ReadSettingsFile(Path());
    WriteSettingsFile(file, Moved());
    const std::string said = err.Text();
    EXPECT_EQ(Lines(said), 1) << said;
    const std::string where = c.place[0] == ':' ? Path() + c.place : "settings file " + Path() + c.place;
    EXPECT_EQ(said.rfind("velmarin: " + where, 0), 0u) << said.substr(0, 200);
    EXPECT_NE(said.find("left as it is, defaults used"), std::string::npos) << said.substr(0, 200);
    EXPECT_FALSE(file.writable);
    EXPECT_EQ(file.stored.geometry, platform::WindowGeometry{});
    EXPECT_TRUE(test::ReadText(Path()) == c.text) << "the file was changed";
  }
}

// Characters beyond ASCII are fine in strings (a folder's name) and comments.
TEST_F(SettingsFileTest, CharactersBeyondAsciiInStringsAndCommentsAreTaken) {
  WriteText(Path(),
            "# fen\xC3\xAAtre \xC2\xA1 \xE3\x80\xB9\n[window]\nwidth = 1000 # \xC2\xA5\nheight = 700\n"
            "[screenshots]\nfolder = \"/tmp/jos\xC3\xA9 \xC2\xA1\"\n");
  test::OutputCapture err;
  const SettingsFile file = ReadSettingsFile(Path());
  EXPECT_EQ(err.Text(), "");
  EXPECT_TRUE(file.writable);
  EXPECT_EQ(file.stored.geometry.width, 1000);
  EXPECT_STREQ(file.stored.screenshot_folder, "/tmp/jos\xC3\xA9 \xC2\xA1");
}

// A value of the wrong kind is reported (one line each) and its default used;
// the rest of the file still counts.
TEST_F(SettingsFileTest, UnusableValuesAreReportedAndLeftOut) {
  struct Case {
    const char* toml;
    const char* message;
  } cases[] = {
      {"[window]\nwidth = \"big\"\nheight = 700\n", "window.width must be a whole number from 320 to 16384"},
      {"[window]\nwidth = 300\nheight = 700\n", "window.width must be a whole number from 320 to 16384"},
      {"[window]\nwidth = 800\nheight = 7.5\n", "window.height must be a whole number from 240 to 16384"},
      {"[window]\nx = 10\ny = true\n", "window.y must be a whole number"},
      {"[window]\nfullscreen = 1\n", "window.fullscreen must be true or false"},
      {"[window]\nscale = \"blurry\"\n", "window.scale must be \"sharp\", \"integer\" or \"smooth\""},
      {"[screenshots]\nfolder = 3\n", "screenshots.folder must name a folder"},
      {"[editor]\nconfirm_quit = \"no\"\n", "editor.confirm_quit must be true or false"},
      {"[access]\nspeak = \"yes\"\n", "access.speak must be true or false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toml);
    WriteText(Path(), std::string("[mine]\nkept = 1\n") + c.toml);
    test::OutputCapture err;
    const SettingsFile file = ReadSettingsFile(Path());
    const std::string said = err.Text();
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_EQ(said.rfind("velmarin: " + Path() + ": " + c.message, 0), 0u) << said;
    EXPECT_TRUE(said.ends_with("; not used\n")) << said;
    EXPECT_TRUE(file.writable);
    EXPECT_EQ(file.stored.geometry.width, platform::DefaultWindowWidth);
    EXPECT_FALSE(file.stored.geometry.has_position);
    EXPECT_EQ(file.stored.scaling, Scaling::Sharp);
    EXPECT_TRUE(file.confirm_quit);
    EXPECT_FALSE(file.speak);
  }
}

// A file where the settings folder should be: nothing is written, one line
// says so, and nothing is thrown at the editor.
TEST_F(SettingsFileTest, AFolderThatCannotBeMadeIsReportedInOneLine) {
  WriteText(dir / "config/velmarind", "not a folder");
  test::OutputCapture err;
  const SettingsFile file = ReadSettingsFile(Path());
  EXPECT_TRUE(file.writable);
  WriteSettingsFile(file, Moved());
  const std::string said = err.Text();
  EXPECT_EQ(said, "velmarin: settings not saved: " + (dir / "config/velmarind").string() + ": Not a directory\n");
  EXPECT_EQ(test::ReadText(dir / "config/velmarind"), "not a folder");
}

// A failed write says why, in one line, and leaves the old file.
TEST_F(SettingsFileTest, AFailedWriteSaysWhy) {
  WriteText(Path(), "[window]\nwidth = 640\nheight = 480\n");
  const SettingsFile file = ReadSettingsFile(Path());
  test::OutputCapture err;
  platform::InjectFault(platform::FileOp::Write, 1, ENOSPC);
  WriteSettingsFile(file, Moved());
  platform::ClearFaults();
  EXPECT_EQ(err.Text(), "velmarin: settings not saved: writing " + Path() + " failed: " + std::strerror(ENOSPC) + "\n");
  EXPECT_EQ(test::ReadText(Path()), "[window]\nwidth = 640\nheight = 480\n");
}

TEST(SettingsFilePath, FollowsXdgConfigHomeElseTheHomeFolder) {
  VELMARIN_UNIX_ONLY("the XDG folders; Windows keeps settings in %APPDATA%");
  test::SetEnvironment("XDG_CONFIG_HOME", "/somewhere/config");
  EXPECT_EQ(SettingsFilePath(), "/somewhere/config/velmarind/velmarind.toml");
  test::SetEnvironment("XDG_CONFIG_HOME", "relative");  // not absolute: not an XDG folder
  test::SetEnvironment("HOME", "/home/ann");
  EXPECT_EQ(SettingsFilePath(), "/home/ann/.config/velmarind/velmarind.toml");
  test::SetEnvironment("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(SettingsFilePath(), "/home/ann/.config/velmarind/velmarind.toml");
}

}  // namespace
}  // namespace vlm

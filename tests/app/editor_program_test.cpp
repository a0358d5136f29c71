// What the Windows editor program (Velmarind.exe) takes as a command for the
// console program, the note it shows for one, and the help's words for each
// system's folders.
#include "app/editor_program.h"

#include <gtest/gtest.h>

#include "app/help.h"

namespace vlm {
namespace {

TEST(EditorProgram, TellsCommandsFromTheEditorsCommandLines) {
  struct Case {
    std::vector<std::string> args;  // after argument 0
    bool command;
  } cases[] = {
      {{}, false},
      {{"1994"}, false},
      {{"C:\\Users\\Zoë\\Documents\\Velmarind\\Monza.vlm"}, false},
      {{"--open", "C:\\seasons\\Monza.vlm"}, false},
      {{"--fullscreen", "--open", "Monza.vlm"}, false},
      {{"--fullscreen"}, false},
      {{"--window", "1280x960", "monza"}, false},
      {{"--window", "12"}, false},  // the editor's start reports the mistake
      {{"/s", "monza"}, true},
      {{"/?"}, true},
      {{"/x"}, true},
      {{"--fullscreen", "/s", "monza"}, true},
      {{"monza", "game", "names"}, true},  // a switch that is none: the usage page
      {{"--help"}, true},
      {{"-h"}, true},
      {{"--version"}, true},
      {{"--export", "monza", "monza.toml"}, true},
      {{"--sheet", "monza", "teams.png"}, true},
      {{"--diff", "a", "b"}, true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"C:\\Programs\\Velmarind\\Velmarind.exe"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(IsConsoleCommand(args), c.command) << ::testing::PrintToString(c.args);
  }
}

TEST(EditorProgram, NoteNamesTheConsoleProgramTheCommandAndTheFolder) {
  const std::string note = ConsoleCommandNote({"Velmarind.exe", "/m", "my season", "C:\\Games\\F1\\game", "names.dat"},
                                              "C:\\Users\\Zoë\\AppData\\Local\\Programs\\Velmarind\\");
  EXPECT_NE(note.find("velmarin /m \"my season\" C:\\Games\\F1\\game names.dat\n"), std::string::npos) << note;
  EXPECT_NE(note.find("C:\\Users\\Zoë\\AppData\\Local\\Programs\\Velmarind\\\n"), std::string::npos) << note;
  EXPECT_NE(note.find("cmd.exe or PowerShell"), std::string::npos) << note;
  EXPECT_NE(note.find("velmarin --help"), std::string::npos) << note;
}

// Windows' help names its own folders and variables with backslashes, and none
// of the XDG ones; the Unix help the XDG ones and none of Windows'.
TEST(EditorProgram, HelpNamesEachSystemsFolders) {
  const DataFolderChoice data{DataFolderRule::Installed, "C:\\Users\\Zoë\\Documents\\Velmarind\\",
                              "C:\\Users\\Zoë\\AppData\\Local\\Programs\\Velmarind"};
  const std::string windows =
      HelpText(data, "C:\\Users\\Zoë\\AppData\\Roaming\\velmarind\\velmarind.toml", HelpWords::Windows);
  for (const char* want :
       {"data folder:    C:\\Users\\Zoë\\Documents\\Velmarind\\\n",
        "installed in C:\\Users\\Zoë\\AppData\\Local\\Programs\\Velmarind)", "%APPDATA%\\velmarind\\velmarind.toml",
        "%USERPROFILE%\\Pictures", "VELMARIND_DATA=DIR", "Documents\\Velmarind\\", "data\\ beside velmarin.exe"}) {
    EXPECT_NE(windows.find(want), std::string::npos) << want << "\n" << windows;
  }
  EXPECT_EQ(windows.find("XDG"), std::string::npos) << windows;
  const std::string unix = HelpText(data, "/home/zoe/.config/velmarind/velmarind.toml", HelpWords::Unix);
  EXPECT_NE(unix.find("XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_PICTURES_DIR"), std::string::npos) << unix;
  EXPECT_EQ(unix.find("APPDATA"), std::string::npos) << unix;
}

}  // namespace
}  // namespace vlm

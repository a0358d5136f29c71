// The editor's settings file, velmarind.toml in the user's settings folder
// ($XDG_CONFIG_HOME/velmarind/ on Linux):
//
//   [window]
//   width = 960          # the size in a window, at least 320 x 240
//   height = 720
//   x = 100              # the place; left out: centred
//   y = 80
//   fullscreen = false
//   scale = "sharp"      # "sharp", "integer" or "smooth"
//   [screenshots]
//   folder = "~/Pictures/velmarind"   # left out: the pictures folder, else the current folder
//   [editor]
//   confirm_quit = true  # false: quit without asking about unsaved changes (as --no-confirm)
//   [access]
//   speak = false        # true: say the focused control through speech-dispatcher (as --speak)
//   [game]
//   exe = "/home/me/games/f1/GAME.EXE"     # the Game panel's game, written by the editor
//   names = "/home/me/games/f1/NAMES.DAT"  # and its names file
//   [share]
//   page = "https://example.org/velmarind/"  # links for the web page (PAGE#CODE); empty: velmarind:CODE
//
// Read when the editor starts and written when it ends; of the text-mode
// commands only --link reads it, for its page. A user's file is never destroyed: one that does not
// parse is reported once and left as it is (defaults are used and nothing is
// written); keys the program does not know are kept when it is written, and
// every key it knows is written under a one-line comment.
#pragma once

#include <optional>
#include <string>

#include "platform/module/window_settings.h"

namespace vlm {

// The settings file's path; empty when the system gives no settings folder.
std::string SettingsFilePath();

struct SettingsFile {
  std::string path;
  bool writable = true;             // false: the file is there but was not understood, and is left alone
  std::string text;                 // the file as read, made safe for toml++ (empty when there was none)
  platform::WindowSettings stored;  // what the file says, defaults where it says nothing usable
  bool confirm_quit = true;         // editor.confirm_quit, read only
  bool speak = false;               // access.speak, read only
  std::string game_exe;             // game.exe, as the Game panel last used it
  std::string game_names;           // game.names
  std::string share_page;           // share.page: the web page links are made for; empty: velmarind: links
};

// What the Game panel remembers: written where not empty, else left as the file has it.
struct GameSettings {
  std::string exe;
  std::string names;
};

// Reads the file at `path` (a missing file gives the defaults). Problems are
// reported on the console, one line each.
SettingsFile ReadSettingsFile(const std::string& path);

// Writes `window` into the file, keeping every other key, when anything
// changed. Makes the folder when it is missing. Never fatal: a failure is
// reported in one line.
void WriteSettingsFile(const SettingsFile& file, const platform::WindowSettings& window, const GameSettings& game = {});

}  // namespace vlm

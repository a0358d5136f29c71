/*
 * Builds the --help text as one string and prints it. HelpText joins the fixed introduction, the
 * tables that Table makes from kRows through Row, a Files section with the folders in use on this
 * machine, and the environment notes of one system. The command and option rows are wrapped by
 * code, while the other blocks carry their own line breaks and indents. HelpText only returns the
 * string; ShowHelp is the part that writes to standard output.
 */
#include "app/help.h"

#include <algorithm>
#include <string_view>

#include "platform/dos/console.h"
#include "platform/os/os_paths.h"
#include "season/originals.h"

namespace vlm {

namespace {

// One row of the help's tables: what is typed, and what it does (wrapped to
// the width of the help). A row with no `text` is a heading. Add a command or
// an option by adding its row here.
struct HelpRow {
  // Row puts two spaces before it, so up to 31 characters still leave a space before the text
  // column. "velmarin --export SEASON [FILE]" has exactly 31 and shares its line with the text;
  // "velmarin --write NAME GAME NAMES" has 32 and gets a line to itself.
  std::string_view what;
  // Typed by hand and not tied to the code it describes: the range 1 to 8 given for --sheet's
  // --scale is checked in ParseLongOptions, so a change there needs a change in the row too. An
  // empty text makes Table treat the row as a heading.
  std::string_view text;
};

// clang-format off
constexpr HelpRow kRows[] = {
    {"Commands:", ""},
    {"velmarin [SEASON]",              "open the editor on SEASON, else on the built-in 1994 season"},
    {"velmarin --open FILE",           "open the editor on a season file (.vlm) or text season (.toml, .json) at any path (or a file:// URI), as a file manager's \"Open with\" does; what cannot be opened is said in the editor; FILE may be a season link"},
    {"velmarin LINK",                  "open the editor on a season link's season (velmarind:CODE or PAGE#CODE), unsaved; a bad link is said in one line, exit code 1"},
    {"velmarin /s SEASON",             "print the season's options, teams and drivers"},
    {"velmarin /e SEASON N",           "write team N's TEAM.car and its drivers' SURNAME.hel colour files (N is 1 to 18)"},
    {"velmarin /m SEASON GAME NAMES",  "write the season into GAME.exe and the names file NAMES"},
    {"velmarin /c SEASON GAME NAMES",  "make the season file from GAME.exe and NAMES"},
    {"velmarin /n SEASON NAMES",       "write the names file NAMES from the season"},
    {"velmarin --export SEASON [FILE]", "write the season (a name or a season file) as text (TOML, or JSON with --format json) to FILE or standard output"},
    {"velmarin --import FILE SEASON",  "check a text season (TOML or JSON; - is standard input; up to 4 MB) and only then write SEASON.vlm"},
    {"velmarin --diff A B",            "print the differences of two seasons (names, season files or text seasons), one a line, bytes no field shows counted (--verbose: shown); exit code 0 equal, 1 different, 2 trouble"},
    {"velmarin --sheet SEASON FILE.png", "draw all 18 teams as the editor shows them (4:3, as in the window) into one picture; --scale N (1 to 8) enlarges it N times"},
    {"velmarin --palette SEASON FILE", "draw the season's 256 colours, each with its number, into the PNG picture FILE (ending in .png), to pick colours for a text season"},
    {"velmarin --link SEASON",         "print the season's link, velmarind:CODE, or PAGE#CODE with --page URL or the settings file's [share] page; every SEASON, FILE, A and B of the commands above also takes a link"},
    {":1994",                          "the built-in 1994 season as SEASON of --export, --sheet and --palette and as A or B of --diff; no season file of that name is made"},
    {"velmarin --write NAME GAME NAMES", "write the season into GAME.exe and NAMES as the editor's Game panel does: originals kept and checked, one writer at a time, both files or neither even across a crash; --keep-damaged-originals writes although a kept original is damaged"},
    {"velmarin --restore GAME NAMES",  "put back the original GAME.exe and names file that the editor kept before its first write into the game, once both pass their check (/m keeps none); with N after NAMES, the files of write N of --history"},
    {"velmarin --history GAME",        "list the last 50 writes into GAME (0: the originals) and which one it holds now"},
    {"velmarin --find-games",          "list every recognised GAME.exe (its version, the names files beside it) in the folders that the configuration files of DOSBox, DOSBox Staging and DOSBox-X mount, and in the home, C:\\DOSGAMES and C:\\GOG Games, each to a depth of 4; at most 2 s and 20,000 folders"},
    {"velmarin /?",                    "the classic usage page (waits for a key)"},
    {"Editor options (for this run; the settings file keeps the rest):", ""},
    {"--fullscreen",                   "start fullscreen"},
    {"--window WxH",                   "start in a window of W x H pixels (320x240 or more)"},
    {"--scale sharp|integer|smooth",   "scale the picture to 4:3 with sharp pixels (the default), by whole numbers only, or smoothly"},
    {"--no-confirm",                   "quit without asking about unsaved changes"},
    {"--speak",                        "say the focused control and the panels' words through speech-dispatcher (Linux)"},
    {"In the editor:", ""},
    {"Ctrl+G, F3",                     "the Game panel: write the season into the game (its original is kept first), read a season from it, or restore its original"},
    {"Ctrl+L, Ctrl+V",                 "copy the season's link to the clipboard; open the link on the clipboard (or one dropped as text)"},
    {"Other options:", ""},
    {"-h, --help",                     "print this help"},
    {"--version",                      "print the version"},
};
// clang-format on

constexpr std::size_t kTextColumn = 34;
// Leaves 80 - 34 = 46 columns for the text of a row. Row measures in bytes, so the rows need to
// stay plain ASCII for the columns to line up.
constexpr std::size_t kWidth = 80;

// Printed as it stands, so its lines must be broken by hand within the width. It ends with a
// newline because Table opens with a blank line of its own. The exit codes listed here are a
// promise to scripts: ReportRefusalOrFailure, for one, returns the DOS error number itself.
constexpr std::string_view kIntroduction =
    "Usage: velmarin [OPTION ...] [SEASON]\n"
    "       velmarin COMMAND SEASON ...\n"
    "\n"
    "Edits the teams, drivers and colours of a 1990s Formula-One racing game and\n"
    "writes them into the game's files. SEASON names the season file SEASON.vlm\n"
    "in the data folder (no folder; a .vlm at its end is taken off); GAME names\n"
    "the game's GAME.exe (with or without .exe); NAMES is the names file, named\n"
    "in full. Messages go to standard error; the exit code is 0, 1 after a\n"
    "reported error, or the DOS error number (2, 3, 4, 5, 100, 101) after a\n"
    "failed file operation.\n";

// Both environment texts are built on every system and HelpText picks one at run time, so either
// can be asked for anywhere through its words argument.
constexpr std::string_view kUnixEnvironment =
    "Environment:\n"
    "  VELMARIND_DATA=DIR  keep the season files in DIR, for every command and the\n"
    "                      editor\n"
    "  XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_PICTURES_DIR  the per-user folders\n"
    "  NO_COLOR, TERM=dumb  no colours and no clearing of the terminal\n";

constexpr std::string_view kWindowsEnvironment =
    "The installed program keeps the season files in Documents\\Velmarind\\ (made on\n"
    "first use); a copy from the zip keeps them in data\\ beside velmarin.exe.\n"
    "\n"
    "Environment:\n"
    "  VELMARIND_DATA=DIR  keep the season files in DIR, for every command and the\n"
    "                      editor\n"
    "  APPDATA             the settings file is %APPDATA%\\velmarind\\velmarind.toml\n"
    "  USERPROFILE         screenshots go to %USERPROFILE%\\Pictures when it is there\n";

// "  what" and the text from kTextColumn on, wrapped at word ends.
std::string Row(const HelpRow& row) {
  std::string text = "  " + std::string(row.what);
  std::string line = std::string(kTextColumn, ' ');
  // For a short entry such as "velmarin /s SEASON", text is 20 characters and replaces the first
  // 20 of the 34 blanks in line, so 14 blanks remain before the description. The comparison is
  // strict because at 34 characters the entry would touch the description.
  if (text.size() < kTextColumn) {
    line.replace(0, text.size(), text);
    // The entry now lives in line; left in text it would be printed twice, since the result is
    // text followed by line.
    text.clear();
  } else {  // a long `what` has its text on the next line
    text += "\n";
  }
  std::size_t at = 0;
  bool line_empty = true;
  while (at < row.text.size()) {
    // find gives npos for the last word, which has no space after it; min turns that into the end
    // of the text, so substr gets a proper length.
    const std::size_t end = std::min(row.text.find(' ', at), row.text.size());
    const std::string_view word = row.text.substr(at, end - at);
    // The 1 is the space before the word. In the --scale row of the editor options, line is 76
    // long after "pixels"; "(the" would make 76 + 1 + 4 = 81, over 80, so it starts a new line.
    // Without the line_empty test, a word longer than 46 characters would first push out a line of
    // blanks; with it, the word stands alone and runs past the width.
    if (!line_empty && line.size() + 1 + word.size() > kWidth) {
      text += line + "\n";
      line = std::string(kTextColumn, ' ');
      line_empty = true;
    }
    line += (line_empty ? "" : " ") + std::string(word);
    line_empty = false;
    // Steps over the space. After the last word this is one past the size, which ends the loop.
    at = end + 1;
  }
  // The loop moves a line into text only when the next word does not fit, so the last line is
  // still waiting here.
  return text + line + "\n";
}

// Keeps the order of kRows, so a row belongs to the heading above it and its place in the array
// matters.
std::string Table() {
  std::string text;
  // A heading gets a blank line before it and no indent, which also parts it from the group above.
  // Row is not used for it, as that would pad it with blanks up to the text column.
  for (const HelpRow& row : kRows) text += row.text.empty() ? "\n" + std::string(row.what) + "\n" : Row(row);
  return text;
}

}  // namespace

// Judged by the path separator, so a system that does not use the backslash gets the Unix words.
HelpWords ThisSystemsWords() { return platform::os::PathSeparator == '\\' ? HelpWords::Windows : HelpWords::Unix; }

// Takes the folder choice and the settings path from the caller but asks OriginalsFolder itself.
// The words argument changes only the environment notes at the end; the Files section keeps the
// same wording for both systems.
std::string HelpText(const DataFolderChoice& data, const std::string& settings_file, HelpWords words) {
  std::string text(kIntroduction);
  text += Table();
  text += "\nFiles:\n";
  // Labels in this section fill 18 columns, and the lines that continue them start with 18 spaces.
  // Nothing is wrapped here, so a long folder path simply runs past the width.
  text += "  data folder:    " + ChosenFolder(data) + "\n";
  text += "                  (" + WhyChosen(data) + ")\n";
  text += "                  made when a file is first written there\n";
  // An empty path means there is no place for the file, and the help says so instead of showing a
  // blank. The originals folder below follows the same rule.
  text += "  settings file:  " + (settings_file.empty() ? std::string("none (no home folder)") : settings_file) + "\n";
  text += "                  (window size, place, fullscreen, scale; screenshot folder;\n";
  text += "                  the Game panel's game and names file)\n";
  const std::string originals = OriginalsFolder();
  text += "  originals:      " + (originals.empty() ? std::string("none (no home folder)") : originals) + "\n";
  text += "                  (each game's game.exe and names file as they were before the\n";
  text += "                  editor's first write into it, with their sizes and SHA-256;\n";
  text += "                  --restore puts them back; also each game's lock and journal)\n";
  text += "  keys:           F2 (or Ctrl+H) in the editor shows every key\n";
  text += "  screenshots:    F12 in the editor writes velmarin-NNN.png (1280 x 960) into\n";
  text += "                  the folder the settings file names, else the pictures\n";
  text += "                  folder, else the current folder\n";
  text += "\n";
  text += words == HelpWords::Windows ? kWindowsEnvironment : kUnixEnvironment;
  return text;
}

// Leaves words at its default, so the user sees the notes for the running system. The close comes
// after the one write because the text is complete by then; anything more to print belongs in
// HelpText.
void ShowHelp(const DataFolderChoice& data, const std::string& settings_file) {
  platform::StdoutWrite(HelpText(data, settings_file));
  platform::StdoutClose();
}

}  // namespace vlm

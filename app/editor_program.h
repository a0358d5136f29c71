// What the editor's own program on Windows (Velmarind.exe, which has no
// console) does with a command line meant for the console program
// velmarin.exe: it says so in a message box instead of running it unseen.
#pragma once

#include <string>
#include <vector>

namespace vlm {

// Whether `args` (argument 0 first) runs a command rather than the editor: a
// slash command (also after the editor's options), a long-option command, the
// help or the version.
bool IsConsoleCommand(const std::vector<std::string>& args);

// The message box's text for such a command line: which program runs it, and
// where (`program_folder`, the folder of both programs).
std::string ConsoleCommandNote(const std::vector<std::string>& args, const std::string& program_folder);

}  // namespace vlm

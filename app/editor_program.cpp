/*
 * Decides whether a command line belongs to the console program, and words the note that repeats
 * it for typing there. IsConsoleCommand follows the order of tests in DispatchCommandLine, so a
 * change to one needs the same change in the other.
 */
#include "app/editor_program.h"

#include "app/editor_options.h"
#include "app/long_options.h"

namespace vlm {

bool IsConsoleCommand(const std::vector<std::string>& args) {
  if (args.size() < 2) return false;
  const std::string& first = args[1];
  if (first == "--help" || first == "-h" || first == "--version" || IsLongOptionCommand(args)) return true;
  // The dispatch takes a switch first as a command, and so it does once the
  // editor's options are taken out.
  std::vector<std::string> rest = args;
  EditorOptions ignored;
  // A malformed option counts as no command, so the editor's start gets to report it.
  if (!first.starts_with('/') && TakeEditorOptions(rest, ignored)) return false;
  if (rest.size() > 1 && rest[1] == "--open") return false;
  // A lone leftover without a slash is a season for the editor; two or more count as a command, as
  // in the dispatch.
  return rest.size() > 2 || (rest.size() == 2 && rest[1].starts_with('/'));
}

std::string ConsoleCommandNote(const std::vector<std::string>& args, const std::string& program_folder) {
  std::string command = "velmarin";
  for (std::size_t k = 1; k < args.size(); ++k) {
    const bool quote = args[k].empty() || args[k].find(' ') != std::string::npos;
    command += quote ? " \"" + args[k] + "\"" : " " + args[k];
  }
  return "Velmarind.exe is the editor: it opens its window and shows no text.\n"
         "\n"
         "This command runs in a console. Open cmd.exe or PowerShell in\n"
         "    " +
         program_folder +
         "\n"
         "and type there:\n"
         "    " +
         command +
         "\n"
         "\n"
         "velmarin --help lists every command.";
}

}  // namespace vlm

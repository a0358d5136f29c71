// main of Velmarind.exe, the editor's program on Windows: the same program as
// velmarin.exe, linked for the GUI subsystem, so that a double-click shows the
// window and no console. It has no standard streams when started from
// Explorer, so a command meant for velmarin.exe is answered in a message box,
// and whatever the editor's start would have written to the console (a
// season not found, a fatal I/O failure) is shown in one at the end.
#include <exception>

#include "app/editor_program.h"
#include "app/program.h"
#include "platform/os/os_console.h"
#include "platform/os/os_paths.h"
#include "platform/os/os_places.h"

namespace {

constexpr const char* kTitle = "Velmarind";

// As velmarin.exe's: no DOS error number and no reported error.
constexpr int InternalFailureExitCode = 70;

std::string FolderOf(const std::string& path) { return path.substr(0, vlm::platform::os::FolderPartLength(path)); }

int Run(const std::vector<std::string>& args) {
  if (vlm::IsConsoleCommand(args)) {
    const std::string folder = FolderOf(vlm::platform::os::ExecutablePath());
    vlm::platform::os::ShowMessageBox(kTitle, vlm::ConsoleCommandNote(args, folder));
    return 1;
  }
  return vlm::RunVelmarin(args, vlm::OpenWindowHost, {.executable = {}, .settings_file = true});
}

}  // namespace

int main(int argc, char** argv) {
  int exit_code = InternalFailureExitCode;
  try {
    exit_code = Run(vlm::platform::os::ProgramArguments(argc, argv));
  } catch (const std::exception& e) {
    vlm::platform::os::WriteAll(vlm::platform::os::Stream::Error,
                                std::string("velmarin: internal error: ") + e.what() + "\n");
  } catch (...) {
    vlm::platform::os::WriteAll(vlm::platform::os::Stream::Error, "velmarin: internal error\n");
  }
  // What the start would have written to the console is an error (a season
  // not found, a failure): in the error box, without the blank lines and the
  // leading blank the console's layout gives it.
  const std::string unshown = vlm::platform::os::TakeUnshownText();
  if (const auto first = unshown.find_first_not_of(" \n"); first != std::string::npos) {
    const auto last = unshown.find_last_not_of(" \n");
    vlm::platform::os::ShowMessageBox(kTitle, unshown.substr(first, last - first + 1),
                                      vlm::platform::os::MessageKind::Error);
  }
  return exit_code;
}

#include "app/program.h"

#include "app/dispatch.h"
#include "app/long_options.h"
#include "app/startup.h"
#include "editor/main_screen.h"
#include "platform/console.h"
#include "platform/io_error.h"
#include "season/season.h"
#include "video/screen.h"

namespace vlm {

namespace {

// The window, if one is open, goes before a fatal report is printed, so the
// report is seen on the terminal.
void CloseWindow() {
  platform::Host* host = platform::CurrentHost();
  if (!host) return;
  platform::SetHost(nullptr);
  delete host;
}

// `--no-confirm` turns the question before quitting with unsaved changes off;
// it is taken out before the rest of the command line is read.
bool TakeNoConfirm(std::vector<std::string>& args) {
  bool found = false;
  for (auto it = args.begin() + (args.empty() ? 0 : 1); it != args.end();) {
    if (*it == "--no-confirm") {
      it = args.erase(it);
      found = true;
    } else {
      ++it;
    }
  }
  return found;
}

int RunEditor(const std::vector<std::string>& args, HostOpener open_host, bool confirm_quit) {
  if (!CheckFreeMemory()) return 1;
  TakePictures();
  try {
    platform::SetHost(open_host(args.empty() ? std::string() : args[0]));
  } catch (const std::runtime_error& e) {
    ReleasePictures();
    platform::ConsoleWriteLine(e.what());
    return 1;
  }
  try {
    RunMainScreen({args.size() >= 2 ? args[1] : std::string(), confirm_quit});
  } catch (const platform::WindowClosed&) {
    // A closed window ends the editor like a completed Quit.
  }
  CloseWindow();
  return Shutdown();
}

}  // namespace

int RunVelmarin(const std::vector<std::string>& command_line, HostOpener open_host) {
  try {
    std::vector<std::string> args = command_line;
    const bool no_confirm = TakeNoConfirm(args);
    // The long-option commands write for scripts and pipes: the terminal is
    // left as it is.
    if (!IsLongOptionCommand(args)) platform::ConsoleClear();
    TheSeason.PlayerTeam = 1;
    const DispatchResult dispatched = DispatchCommandLine(args);
    if (dispatched.ends) return dispatched.exit_code;
    return RunEditor(args, open_host, !no_confirm);
  } catch (const platform::IoFailure& e) {
    CloseWindow();
    platform::ConsoleWriteLine(e.Report());
    return static_cast<int>(e.code());
  }
}

}  // namespace vlm

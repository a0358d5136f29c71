#include "app/program.h"

#include "app/dispatch.h"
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

int RunEditor(const std::vector<std::string>& args, HostOpener open_host) {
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
    RunMainScreen();
  } catch (const platform::WindowClosed&) {
    // A closed window ends the editor like a completed Quit.
  }
  CloseWindow();
  return Shutdown();
}

}  // namespace

int RunVelmarin(const std::vector<std::string>& args, HostOpener open_host) {
  try {
    platform::ConsoleClear();
    TheSeason.PlayerTeam = 1;
    const DispatchResult dispatched = DispatchCommandLine(args);
    if (dispatched.ends) return dispatched.exit_code;
    return RunEditor(args, open_host);
  } catch (const platform::IoFailure& e) {
    CloseWindow();
    platform::ConsoleWriteLine(e.Report());
    return static_cast<int>(e.code());
  }
}

}  // namespace vlm

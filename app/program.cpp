#include "app/program.h"

#include <algorithm>
#include <utility>

#include "app/dispatch.h"
#include "app/long_options.h"
#include "app/recovery_files.h"
#include "app/settings_file.h"
#include "app/startup.h"
#include "editor/game_panel.h"
#include "editor/main_screen.h"
#include "platform/dos/console.h"
#include "platform/dos/io_error.h"
#include "platform/module/window_module.h"
#include "platform/os/os_places.h"
#include "platform/pc/host.h"
#include "platform/speech/speech_dispatcher.h"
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

// `--no-confirm` turns the question before quitting with unsaved changes off,
// `--speak` the voice on; each is taken out before the rest of the command
// line is read.
bool TakeEditorSwitch(std::vector<std::string>& args, const char* name) {
  bool found = false;
  for (auto it = args.begin() + (args.empty() ? 0 : 1); it != args.end();) {
    if (*it == name) {
      it = args.erase(it);
      found = true;
    } else {
      ++it;
    }
  }
  return found;
}

platform::WindowSettings the_window_settings;

// The voice through speech-dispatcher, when it was asked for; the editor
// runs on without one where it cannot be had, and says why.
void StartVoice(bool asked) {
  if (!asked) return;
  std::string error;
  if (platform::speech::OpenSpeechDispatcher(&error)) {
    platform::SetSpeaker(platform::speech::SayWithSpeechDispatcher);
  } else {
    platform::ConsoleWriteLine("velmarin: no voice: " + error);
  }
}

void StopVoice() {
  platform::SetSpeaker(nullptr);
  platform::speech::CloseSpeechDispatcher();
}

int RunEditor(const std::vector<std::string>& args, HostOpener open_host, const DispatchResult& dispatched,
              const RunOptions& options, bool confirm_quit, bool speak) {
  const EditorOptions& editor = dispatched.editor;
  if (!CheckFreeMemory()) return 1;
  std::optional<SettingsFile> settings;
  if (options.settings_file) settings = ReadSettingsFile(SettingsFilePath());
  const platform::WindowSettings stored = settings ? settings->stored : platform::WindowSettings{};
  const platform::WindowSettings opened = ApplyEditorOptions(stored, editor);
  the_window_settings = opened;
  // Screenshots go where the settings file says, else into the user's
  // pictures folder, else into the current folder.
  if (the_window_settings.screenshot_folder[0] == '\0') {
    const std::string pictures = platform::os::UserFolderPath(platform::os::UserFolder::Pictures);
    if (pictures.size() < platform::MaxFolderBytes) {
      std::copy(pictures.begin(), pictures.end(), the_window_settings.screenshot_folder);
      the_window_settings.screenshot_folder[pictures.size()] = '\0';
    }
  }
  TakePictures();
  try {
    platform::SetHost(open_host(args.empty() ? std::string() : args[0]));
  } catch (const std::runtime_error& e) {
    ReleasePictures();
    platform::ConsoleWriteLine(e.what());
    return 1;
  }
  // The Game panel opens on the game it last used; one that is gone is
  // reported there, never here.
  if (settings) RememberedGame() = {settings->game_exe, settings->game_names};
  StartVoice(speak || (settings && settings->speak));
  try {
    EditorStart start;
    start.season_name = dispatched.season_name;
    start.confirm_quit = confirm_quit && (!settings || settings->confirm_quit);
    start.open_path = dispatched.open_path;
    start.open_link = dispatched.open_link;
    start.share_page = settings ? settings->share_page : std::string();
#ifndef VELMARIN_NO_RECOVERY_FILE
    RecoveryFiles recovery = FindRecoveryFiles();
    start.recovery_file = std::move(recovery.own);
    start.left_recovery_files = std::move(recovery.left);
#endif
    RunMainScreen(start);
  } catch (const platform::WindowClosed&) {
    // A closed window ends the editor like a completed Quit.
  }
  StopVoice();
  CloseWindow();
  if (settings) {
    WriteSettingsFile(*settings, SettingsToKeep(stored, opened, the_window_settings, editor),
                      {RememberedGame().exe, RememberedGame().names});
  }
  return Shutdown();
}

}  // namespace

platform::WindowSettings& EditorWindowSettings() { return the_window_settings; }

platform::Host* OpenWindowHost(const std::string& argv0) {
  return platform::LoadWindowHost(argv0.c_str(), &the_window_settings);
}

int RunVelmarin(const std::vector<std::string>& command_line, HostOpener open_host, const RunOptions& options) {
  try {
    std::vector<std::string> args = command_line;
    // A command line with long options (--help, --export, --fullscreen ...)
    // is today's kind: the terminal is left as it is, and no key is waited for.
    platform::ConsoleSetQuiet(HasLongOption(args));
    const bool no_confirm = TakeEditorSwitch(args, "--no-confirm");
    const bool speak = TakeEditorSwitch(args, "--speak");
    platform::ConsoleClear();
    TheSeason.PlayerTeam = 1;
    const std::string executable = options.executable.empty() ? platform::os::ExecutablePath() : options.executable;
    const DispatchResult dispatched = DispatchCommandLine(args, executable);
    if (dispatched.ends) return dispatched.exit_code;
    return RunEditor(args, open_host, dispatched, options, !no_confirm, speak);
  } catch (const platform::IoFailure& e) {
    CloseWindow();
    platform::ConsoleWriteLine(e.Report());
    return static_cast<int>(e.code());
  }
}

}  // namespace vlm

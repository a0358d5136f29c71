// velmarin-replay [--argv0 PATH] SCRIPT [ARG ...]: runs the program as velmarin
// would with the command line ARG ..., as if started from PATH, with the mouse
// and keyboard of SCRIPT on a virtual clock. Shots are written relative to the
// current directory. A malformed script is reported with its line number and
// ends with exit code 2 before anything runs. A shot that could not be written
// makes the exit code 1 where the program itself ended with 0.
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script.h"
#include "platform/os/os_paths.h"
#include "platform/os/os_places.h"

namespace {

vlm::platform::Script the_script;
std::size_t failed_shots = 0;

// Counts the shots it could not write when the editor is done with it.
class ReplayHost final : public vlm::platform::HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  ~ReplayHost() override { failed_shots += FailedShots().size(); }
};

// The program owns the host it opens and deletes it when the editor ends.
vlm::platform::Host* OpenHeadless(const std::string& /*argv0*/) { return new ReplayHost(std::move(the_script), "."); }

constexpr const char* kUsage = "usage: velmarin-replay [--argv0 PATH] SCRIPT [ARG ...]\n";

int Usage() {
  std::cerr << kUsage;
  return 2;
}

// --help (or -h) in the place of the script: the usage on standard output.
int Help() {
  std::cout << kUsage
            << "\n"
               "Runs velmarin ARG ... with the mouse and keyboard taken from SCRIPT on a\n"
               "virtual clock and no window, as if started as PATH (else as if found on PATH),\n"
               "and writes the shots the script asks for, relative to the current folder.\n"
               "Exit code: the program's, 2 for a malformed script, 1 for a shot not written.\n"
               "The steps of a script: man velmarin-replay.\n";
  return std::cout.flush() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> given = vlm::platform::os::ProgramArguments(argc, argv);
  std::string argv0 = given.empty() ? "velmarin-replay" : given[0];
  std::size_t next = 1;
  // The program started as PATH also keeps its files where the one at PATH
  // would: its real place decides the data folder.
  vlm::RunOptions options;
  if (next < given.size() && given[next] == "--argv0") {
    if (next + 1 >= given.size()) return Usage();
    argv0 = given[next + 1];
    const std::string real = vlm::platform::os::RealPath(argv0);
    options.executable = real.empty() ? argv0 : real;
    next += 2;
  }
  if (next >= given.size()) return Usage();
  if (given[next] == "--help" || given[next] == "-h") return Help();
  // A script whose name starts with "--" is given as ./--NAME.
  if (given[next].starts_with("--")) {
    std::cerr << "velmarin-replay: unknown option " << given[next] << '\n';
    return Usage();
  }
  const std::string script_path = given[next++];

  vlm::platform::ParsedScript parsed = vlm::platform::ParseScriptFile(script_path);
  if (parsed.error) {
    std::cerr << script_path;
    if (parsed.error->line > 0) std::cerr << ':' << parsed.error->line;
    std::cerr << ": " << parsed.error->message << '\n';
    return 2;
  }
  the_script = std::move(parsed.script);

  std::vector<std::string> args{argv0};
  args.insert(args.end(), given.begin() + static_cast<std::ptrdiff_t>(next), given.end());
  const int code = vlm::RunVelmarin(args, OpenHeadless, options);
  if (failed_shots == 0) return code;
  std::cerr << "velmarin-replay: " << failed_shots << (failed_shots == 1 ? " shot was" : " shots were")
            << " not written\n";
  return code == 0 ? 1 : code;
}

#include <cstdio>
#include <exception>

#include "app/program.h"
#include "platform/os/os_paths.h"

namespace {

// Not a DOS error number (2, 3, 4, 5, 100, 101) nor a reported error (1): an
// internal failure (EX_SOFTWARE of sysexits.h).
constexpr int InternalFailureExitCode = 70;

}  // namespace

int main(int argc, char** argv) {
  // The last resort: nothing may end the program in std::terminate.
  try {
    const std::vector<std::string> args = vlm::platform::os::ProgramArguments(argc, argv);
    return vlm::RunVelmarin(args, vlm::OpenWindowHost, {.executable = {}, .settings_file = true});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velmarin: internal error: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "velmarin: internal error\n");
  }
  return InternalFailureExitCode;
}

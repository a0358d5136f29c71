#include "app/program.h"

namespace {

vlm::platform::Host* OpenWindow(const std::string& argv0) { return vlm::platform::LoadWindowHost(argv0.c_str()); }

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  return vlm::RunVelmarin(args, OpenWindow);
}

// Without a display to reach, the editor says so and ends, instead of running
// unseen on one of SDL's drivers that show nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/test_support.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

// Unsets an environment variable for the life of the object.
class Unset {
 public:
  explicit Unset(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) old_ = value;
    unsetenv(name);
  }
  ~Unset() {
    if (old_) setenv(name_, old_->c_str(), 1);
  }
  Unset(const Unset&) = delete;
  Unset& operator=(const Unset&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(NoDisplay, TheEditorSaysSoAndEndsWithExitCodeOne) {
  const fs::path program = fs::path(WINDOW_PROBE_BINARY).parent_path() / "velmarin";
  ASSERT_TRUE(fs::exists(program));
  TempDir dir;
  fs::create_directory(dir / "data");
  fs::create_symlink(program, dir / "velmarin");
  const Unset display("DISPLAY"), wayland("WAYLAND_DISPLAY"), socket("WAYLAND_SOCKET"), driver("SDL_VIDEODRIVER"),
      runtime("XDG_RUNTIME_DIR");
  // The window system's libraries may leak what they took while failing.
  setenv("LSAN_OPTIONS", (std::string("suppressions=") + WINDOW_LSAN_SUPPRESSIONS).c_str(), 1);
  // Under timeout, so that a program that runs on unseen fails the test instead of hanging it.
  const RunResult result = RunProgram("/usr/bin/timeout", {"20", (dir / "velmarin").string()}, dir.path());
  EXPECT_EQ(result.exit_code, 1) << result.err;
  // Our message alone: no line of the window system's libraries before it.
  EXPECT_EQ(result.err.rfind("Cannot open the window: no display found", 0), 0u) << result.err;
}

}  // namespace
}  // namespace vlm::test

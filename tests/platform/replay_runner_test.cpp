// velmarin-replay as a user runs it: arguments, the program's path, and
// malformed scripts refused before the program starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/png/png_reader.h"
#include "support/test_support.h"

namespace vlm::test {
namespace {

void WriteText(const std::filesystem::path& path, const std::string& text) {
  WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

class ReplayRunner : public ::testing::Test {
 protected:
  RunResult Replay(const std::vector<std::string>& args) {
    return RunProgram(VELMARIN_REPLAY_BINARY, args, dir_.path());
  }
  TempDir dir_;
};

TEST_F(ReplayRunner, MalformedStepIsReportedWithItsLineAndNothingRuns) {
  WriteText(dir_ / "bad.txt", "# opens the editor\nwait 10\nmove 12\nshot never.png\n");
  const RunResult r = Replay({"bad.txt", "/?"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("bad.txt:3:"), std::string::npos) << r.err;
  // The usage page of "/?" would have been written had the program run.
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  EXPECT_TRUE(r.out.empty());
  EXPECT_FALSE(std::filesystem::exists(dir_ / "never.png"));
}

TEST_F(ReplayRunner, MissingScriptOrNoArgumentsEndWithCodeTwo) {
  struct Case {
    std::vector<std::string> args;
  };
  const Case cases[] = {{{}}, {{"--argv0"}}, {{"--argv0", "/x/velmarin"}}, {{"no-such-script.txt"}}};
  for (const Case& c : cases) {
    const RunResult r = Replay(c.args);
    EXPECT_EQ(r.exit_code, 2) << (c.args.empty() ? "" : c.args.back());
    EXPECT_FALSE(r.err.empty());
  }
}

// --help is the runner's own, not a script of that name; another option
// there is a mistake.
TEST_F(ReplayRunner, HelpPrintsTheUsageAndAnUnknownOptionIsRefused) {
  WriteText(dir_ / "--help", "shot never.png\n");
  for (const char* help : {"--help", "-h"}) {
    const RunResult r = Replay({help});
    EXPECT_EQ(r.exit_code, 0) << help << r.err;
    std::string out = r.out;  // text-mode lines end in CR LF on Windows
    out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
    EXPECT_EQ(out.rfind("usage: velmarin-replay [--argv0 PATH] SCRIPT [ARG ...]\n", 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");
  }
  RunResult bogus = Replay({"--argv0", "/x/velmarin", "--bogus"});
  bogus.err.erase(std::remove(bogus.err.begin(), bogus.err.end(), '\r'), bogus.err.end());
  EXPECT_EQ(bogus.exit_code, 2);
  EXPECT_EQ(bogus.err.rfind("velmarin-replay: unknown option --bogus\n", 0), 0u) << bogus.err;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "never.png"));
}

TEST_F(ReplayRunner, RunsTheProgramWithTheArgumentsAsIfStartedFromArgv0) {
  WriteText(dir_ / "empty.txt", "");
  const RunResult given = Replay({"--argv0", "/opt/games/velmarin", "empty.txt", "nosuch"});
  EXPECT_NE(given.err.find("/opt/games/data/nosuch.vlm not found."), std::string::npos) << given.err;

  // By default the program is where the runner is.
  const std::string runner_dir = std::filesystem::path(VELMARIN_REPLAY_BINARY).parent_path().string();
  const RunResult own = Replay({"empty.txt", "nosuch"});
  EXPECT_NE(own.err.find(test::NativePath(runner_dir + "/data/") + "nosuch.vlm not found."), std::string::npos)
      << own.err;
}

TEST_F(ReplayRunner, RunsTheEditorTakesShotsWithThePointerAndEndsAsIfClosed) {
  WriteText(dir_ / "look.txt", "wait 200\nshot main.png\nmove 20 30\nshot moved.png\n");
  const RunResult r = Replay({"look.txt"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  struct Case {
    const char* file;
    int x, y;  // where the pointer's tip is
  };
  const Case cases[] = {{"main.png", 160, 100}, {"moved.png", 20, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto shot = platform::ReadPng((dir_ / c.file).string());
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 320);
    ASSERT_EQ(shot->height, 200);
    auto at = [&](int x, int y) { return shot->argb[static_cast<std::size_t>(y * 320 + x)]; };
    // The arrow's tip is black, the pixel inside it white.
    EXPECT_EQ(at(c.x, c.y), 0xFF000000u);
    EXPECT_EQ(at(c.x + 1, c.y + 1), 0xFFFFFFFFu);
  }
}

// A shot that cannot be written: the run goes on (the next shot is written)
// and the exit code says that something failed.
TEST_F(ReplayRunner, AShotThatCannotBeWrittenMakesTheExitCodeOne) {
  WriteText(dir_ / "shots.txt", "wait 100\nshot missing/first.png\nshot second.png\n");
  const RunResult r = Replay({"shots.txt"});
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_NE(r.err.find("missing/first.png"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("1 shot was not written"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "second.png"));
}

}  // namespace
}  // namespace vlm::test

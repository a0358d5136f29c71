// /m and /c on a game file far larger than the program's memory limit: the
// game is patched through a fixed buffer, never held whole in memory. And a
// signal in the middle of patching such a game, whose copy takes long enough
// to be caught at it. Both need a POSIX shell's limits and signals: on
// Windows the file holds one test that says so.
#include <gtest/gtest.h>

#include "support/test_support.h"

#ifdef _WIN32
TEST(LargeGame, IsUnixOnly) { VELMARIN_UNIX_ONLY("a shell's memory limit (ulimit -v) and POSIX signals"); }
#else
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "support/game_fixture.h"

namespace vlm {
namespace {

constexpr std::size_t LargeGameBytes = 64u << 20;
// ulimit -v, in KiB: room for the program, far from room for the game.
constexpr int MemoryLimitKib = 40 << 10;

test::RunResult RunUnderMemoryLimit(const test::GameWorkplace& w, const std::string& arguments) {
#if defined(__SANITIZE_ADDRESS__)
  // The address sanitizer reserves terabytes of address space, so the limit
  // cannot apply to it; the large file still goes through.
  const std::string limit;
#else
  const std::string limit = "ulimit -v " + std::to_string(MemoryLimitKib) + "; ";
#endif
  const std::string script = limit + "exec -a '" + w.Argv0() + "' '" + VELMARIN_BINARY + "' " + arguments;
  test::RunResult r = test::RunProgram("/bin/bash", {"-c", script}, w.dir.path());
  std::erase(r.err, '\r');
  return r;
}

// The workplace's game grown to LargeGameBytes; returns the tail added.
std::vector<std::uint8_t> GrowGame(const test::GameWorkplace& w) {
  auto game = test::ReadBytes(w / "game.exe");
  const auto tail = test::PatternBytes(LargeGameBytes - game.size(), 77);
  game.insert(game.end(), tail.begin(), tail.end());
  test::WriteBytes(w / "game.exe", game);
  return tail;
}

bool HasHiddenFile(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string()[0] == '.') return true;
  }
  return false;
}

TEST(LargeGame, ModifyAndCreateWorkOnAGameLargerThanTheMemoryLimit) {
  test::GameWorkplace small;
  ASSERT_EQ(small.Run({"/m", "s", "game", "names.dat"}).exit_code, 0);
  ASSERT_EQ(small.Run({"/c", "back", "game", "names.dat"}).exit_code, 0);
  const auto small_game = test::ReadBytes(small / "game.exe");

  // The same game with a long tail after it.
  test::GameWorkplace w;
  const auto tail = GrowGame(w);

  const test::RunResult m = RunUnderMemoryLimit(w, "/m s game names.dat");
  EXPECT_EQ(m.exit_code, 0) << m.err;
  EXPECT_TRUE(test::EndsWith(m.err, "\ngame.exe updated.\n\nnames.dat created.\n")) << m.err;
  const auto patched = test::ReadBytes(w / "game.exe");
  ASSERT_EQ(patched.size(), LargeGameBytes);
  EXPECT_TRUE(std::equal(small_game.begin(), small_game.end(), patched.begin())) << "the patched start differs";
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), patched.begin() + static_cast<std::ptrdiff_t>(small_game.size())))
      << "the tail was not copied unchanged";

  const test::RunResult c = RunUnderMemoryLimit(w, "/c back game names.dat");
  EXPECT_EQ(c.exit_code, 0) << c.err;
  EXPECT_EQ(test::ReadBytes(w / "data/back.vlm"), test::ReadBytes(small / "data/back.vlm"));
}

// Ctrl-C, SIGTERM or SIGHUP while /m writes the game: the program ends by
// the signal, the game is the old one and its temporary copy is gone.
TEST(LargeGame, AnEndingSignalDuringModifyLeavesTheOldGameAndNoCopy) {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal_number);
    test::GameWorkplace w;
    GrowGame(w);
    const auto before = test::ReadBytes(w / "game.exe");
    const std::string argv0 = w.Argv0();
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (::chdir(w.dir.path().c_str()) != 0) _exit(127);
      ::execl(VELMARIN_BINARY, argv0.c_str(), "/m", "s", "game", "names.dat", static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_GT(pid, 0);
    // As soon as the temporary copy is there, the write is under way.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!HasHiddenFile(w.dir.path()) && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::kill(pid, signal_number);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the program was not caught writing; status " << status;
    EXPECT_EQ(WTERMSIG(status), signal_number);
    EXPECT_FALSE(HasHiddenFile(w.dir.path())) << "a temporary copy stayed";
    EXPECT_EQ(test::ReadBytes(w / "game.exe"), before);
  }
}

}  // namespace
}  // namespace vlm
#endif

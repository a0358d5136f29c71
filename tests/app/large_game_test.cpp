// /m and /c on a game file far larger than the program's memory limit: the
// game is patched through a fixed buffer, never held whole in memory.
#include <gtest/gtest.h>

#include <filesystem>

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

TEST(LargeGame, ModifyAndCreateWorkOnAGameLargerThanTheMemoryLimit) {
  test::GameWorkplace small;
  ASSERT_EQ(small.Run({"/m", "s", "game", "names.dat"}).exit_code, 0);
  ASSERT_EQ(small.Run({"/c", "back", "game", "names.dat"}).exit_code, 0);
  const auto small_game = test::ReadBytes(small / "game.exe");

  // The same game with a long tail after it.
  test::GameWorkplace w;
  auto game = test::ReadBytes(w / "game.exe");
  const auto tail = test::PatternBytes(LargeGameBytes - game.size(), 77);
  game.insert(game.end(), tail.begin(), tail.end());
  test::WriteBytes(w / "game.exe", game);
  game.clear();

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

}  // namespace
}  // namespace vlm

// Random game files (with and without a version text, short and long), random
// names files and random season files through /c and /m: the program reports
// or does its work, and never reads or writes out of bounds (this test earns
// its keep under the sanitizers).
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "app/program.h"
#include "support/game_fixture.h"

namespace vlm {
namespace {

platform::Host* NoWindow(const std::string&) { throw std::runtime_error("the text-mode commands open no window"); }

int RunCommand(const test::GameWorkplace& w, const std::vector<std::string>& args) {
  std::vector<std::string> all = {w.Argv0()};
  all.insert(all.end(), args.begin(), args.end());
  for (std::size_t i = 3; i < all.size(); ++i) all[i] = (w / all[i]).string();
  testing::internal::CaptureStderr();
  const int code = RunVelmarin(all, NoWindow);
  testing::internal::GetCapturedStderr();
  return code;
}

TEST(GameCommandFuzz, RandomFilesNeverCrash) {
  const test::StdinFromNull no_keys;
  std::mt19937 random(20240611);
  const std::size_t game_sizes[] = {0, 12, 210958, 210959, 211100, 230000};
  const std::size_t names_sizes[] = {1484, 1484, 1484, 0, 1483, 3000};
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    const std::size_t game_size = game_sizes[random() % std::size(game_sizes)];
    const int variant = static_cast<int>(random() % 4);  // 0: no version text
    auto game = test::PatternBytes(game_size, static_cast<std::uint32_t>(random()));
    const bool fits = variant != 0 && game_size >= static_cast<std::size_t>(test::SignatureOffsetOf[variant]) + 12;
    if (fits) test::PutText(game, static_cast<std::size_t>(test::SignatureOffsetOf[variant]), "Version 1.05");
    const std::size_t names_size = names_sizes[random() % std::size(names_sizes)];

    test::GameWorkplace w;
    test::WriteBytes(w / "game.exe", game);
    test::WriteBytes(w / "names.dat", test::PatternBytes(names_size, static_cast<std::uint32_t>(random())));
    test::WriteBytes(w / "data/s.vlm", test::PatternBytes(2920, static_cast<std::uint32_t>(random())));

    const int c = RunCommand(w, {"/c", "back", "game", "names.dat"});
    EXPECT_EQ(c, fits && names_size == 1484 ? 0 : 1);
    if (c == 0) {
      EXPECT_EQ(test::ReadBytes(w / "data/back.vlm").size(), 2920u);
    }

    // The random season goes into the random game, then a names file is made from it.
    const int m = RunCommand(w, {"/m", "s", "game", "names.dat"});
    EXPECT_EQ(m, fits ? 0 : 1);
    if (m == 0) {
      EXPECT_EQ(test::ReadBytes(w / "game.exe").size(), game_size);
      EXPECT_EQ(test::ReadBytes(w / "names.dat").size(), 1484u);
    }
  }
}

}  // namespace
}  // namespace vlm

// The history of the writes into a game: --history lists them with the one
// the game holds now, --restore GAME NAMES N rebuilds write N's files from the
// kept originals and its season (checked against what that write made), the
// last 50 are kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season/originals.h"
#include "support/game_fixture.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The order of the members matters: `xdg` builds its path from `w`, and members are initialised as
// declared, so `w` has to come first.
struct HistoryWorkplace {
  GameWorkplace w;
  ScopedVariable xdg{UserDataVariable, (w / "xdg").string()};
  HistoryWorkplace() {
    // The three seasons get player teams 6, 7 and 8, so each write puts a different season into
    // the game.
    for (int s = 1; s <= 3; ++s)
      WriteBytes(w / ("data/s" + std::to_string(s) + ".vlm"),
                 SeasonFileBytes(MakeDistinctSeason(static_cast<std::uint8_t>(s + 5))));
  }
  // The path ends in a separator; the tests append names such as "journal.txt" straight to it.
  std::string State() const { return OriginalsFolderOf((w / "game.exe").string()); }
  // Game and names file are compared as one value, so a restore that brings back only one of them
  // fails the test.
  std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>> Pair() const {
    return {ReadBytes(w / "game.exe"), ReadBytes(w / "names.dat")};
  }
};

TEST(GameHistory, ListsTheWritesAndPutsBackAnyOfThem) {
  HistoryWorkplace p;
  const auto original = p.Pair();
  // Element i holds the files as write i + 1 left them, because number 0 in the history stands for
  // the originals.
  std::vector<std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>>> written;
  for (const char* season : {"s1", "s2", "s3"}) {
    ASSERT_EQ(p.w.Run({"--write", season, "game", "names.dat"}).exit_code, 0);
    written.push_back(p.Pair());
  }
  const RunResult listed = p.w.Run({"--history", "game"});
  EXPECT_EQ(listed.exit_code, 0) << listed.err;
  // Only the start and end of each line are checked; what stands between the number and the
  // season's name is left open.
  const std::vector<std::string> expected_ends = {"  the originals\n", "  s1\n", "  s2\n", "  s3  (in the game now)\n"};
  std::size_t at = 0;
  for (std::size_t i = 0; i < expected_ends.size(); ++i) {
    const std::size_t end = listed.out.find('\n', at);
    ASSERT_NE(end, std::string::npos) << listed.out;
    const std::string line = listed.out.substr(at, end + 1 - at);
    // With 0 as its second argument rfind can match only at the start of the line, so this tests
    // the prefix.
    EXPECT_EQ(line.rfind(std::to_string(i) + "  ", 0), 0u) << line;
    EXPECT_TRUE(EndsWith(line, expected_ends[i])) << line;
    at = end + 1;
  }
  // Four lines have been consumed here; a fifth would leave `at` short of the size.
  EXPECT_EQ(at, listed.out.size()) << listed.out;

  // Write 1 back, then the originals; each time the list says which it is.
  const RunResult one = p.w.Run({"--restore", "game", "names.dat", "1"});
  EXPECT_EQ(one.exit_code, 0) << one.err;
  EXPECT_EQ(one.err, "game.exe and names.dat hold write 1 again.\n");
  EXPECT_EQ(p.Pair(), written[0]);
  EXPECT_TRUE(Has(p.w.Run({"--history", "game"}).out, "  s1  (in the game now)\n"));
  ASSERT_EQ(p.w.Run({"--restore", "game", "names.dat", "0"}).exit_code, 0);
  EXPECT_EQ(p.Pair(), original);
  EXPECT_TRUE(Has(p.w.Run({"--history", "game"}).out, "  the originals  (in the game now)\n"));

  // A season written by another program.
  ASSERT_EQ(p.w.Run({"/m", "s", "game", "names.dat"}).exit_code, 0);
  const RunResult other = p.w.Run({"--history", "game"});
  EXPECT_FALSE(Has(other.out, "(in the game now)")) << other.out;
  EXPECT_TRUE(EndsWith(other.out, "The game holds a season Velmarind did not write.\n")) << other.out;
}

TEST(GameHistory, RefusesWhatItCannotPutBackAsItWas) {
  HistoryWorkplace p;
  ASSERT_EQ(p.w.Run({"--write", "s1", "game", "names.dat"}).exit_code, 0);
  ASSERT_EQ(p.w.Run({"--write", "s2", "game", "names.dat"}).exit_code, 0);
  const auto now = p.Pair();
  // Only writes 1 and 2 exist, so 9 is a well-formed number without an entry, unlike the "x"
  // below, which gets the usage text.
  const RunResult missing = p.w.Run({"--restore", "game", "names.dat", "9"});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_TRUE(Has(missing.err, "no such write of game.exe is kept")) << missing.err;
  // A stored season that is not what write 1 wrote: its rebuilt files differ from the record.
  WriteBytes(p.State() + "history/1.vlm", SeasonFileBytes(MakeDistinctSeason(12)));
  // The replacement is a season file for player team 12 where s1 has 6, so the refusal has to come
  // from comparing the rebuilt files.
  const RunResult differs = p.w.Run({"--restore", "game", "names.dat", "1"});
  EXPECT_EQ(differs.exit_code, 1);
  EXPECT_TRUE(Has(differs.err, "cannot be rebuilt as it was")) << differs.err;
  EXPECT_EQ(p.Pair(), now);
  EXPECT_FALSE(fs::exists(p.State() + "journal.txt"));
  const RunResult usage = p.w.Run({"--restore", "game", "names.dat", "x"});
  EXPECT_EQ(usage.exit_code, 1);
  EXPECT_TRUE(Has(usage.err, "--restore GAME NAMES [N]")) << usage.err;
  EXPECT_EQ(p.w.Run({"--history", "nothing"}).exit_code, 1);
}

TEST(GameHistory, KeepsTheLastFiftyWrites) {
  HistoryWorkplace p;
  // Odd writes use s1 and even ones s2, so each write changes the season in the game. Of 52 writes
  // the last 50 stay, numbers 3 to 52.
  for (int n = 1; n <= 52; ++n) ASSERT_EQ(p.w.Run({"--write", n % 2 ? "s1" : "s2", "game", "names.dat"}).exit_code, 0);
  const RunResult listed = p.w.Run({"--history", "game"});
  // 51 lines are the originals plus 50 writes.
  EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 51) << listed.out;
  EXPECT_EQ(listed.out.rfind("0  ", 0), 0u) << "the originals stay";
  // The leading newline ties the number to the start of a line, so write 11 or 21 cannot match "1
  // ".
  EXPECT_FALSE(Has(listed.out, "\n1  ")) << listed.out;
  EXPECT_FALSE(Has(listed.out, "\n2  ")) << listed.out;
  EXPECT_TRUE(Has(listed.out, "\n3  ")) << listed.out;
  EXPECT_FALSE(fs::exists(p.State() + "history/2.vlm"));
  EXPECT_TRUE(fs::exists(p.State() + "history/52.vlm"));
  // The oldest write still kept can be rebuilt although the seasons before it are gone.
  ASSERT_EQ(p.w.Run({"--restore", "game", "names.dat", "3"}).exit_code, 0);
}

}  // namespace
}  // namespace vlm::test

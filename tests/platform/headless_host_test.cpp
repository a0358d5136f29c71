#include "platform/headless/headless_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/pc/adapter.h"
#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/machine.h"
#include "platform/pc/mouse_driver.h"
#include "platform/png/png_reader.h"
#include "support/test_support.h"

namespace vlm::platform {
namespace {

// Polls as the program does: each poll is one reading of the mouse.
struct Reading {
  std::uint64_t at;
  int x, y;
  std::uint16_t buttons;
};

class HeadlessHostTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetMachine(); }
  void TearDown() override { ResetMachine(); }

  HeadlessHost& Start(const std::string& text) {
    ParsedScript parsed = ParseScript(text);
    EXPECT_FALSE(parsed.error);
    host_.emplace(parsed.script, dir_.path().string());
    SetHost(&*host_);
    return *host_;
  }
  // The reading carries the time at which the poll looked; it reads the
  // button word as MouseButtons does.
  static Reading Read() {
    const std::uint64_t at = NowMs();
    int x = 0, y = 0;
    std::uint16_t buttons = 0;
    MouseQuery(x, y, buttons);
    MouseButtonsRead();
    return {at, x, y, buttons};
  }

  test::TempDir dir_;
  std::optional<HeadlessHost> host_;
};

TEST_F(HeadlessHostTest, ScriptClockStartsAtTheFirstPoll) {
  HeadlessHost& host = Start("move 100 50\n");
  Delay(1000);  // a title box before the program reads any input
  EXPECT_EQ(NowMs(), 1000u);
  EXPECT_FALSE(host.Started());
  EXPECT_EQ(TheMouse().x, 320);
  const Reading first = Read();
  EXPECT_TRUE(host.Started());
  EXPECT_EQ(host.StartMs(), 1000u);
  EXPECT_EQ(first.at, 1000u);
  EXPECT_EQ(NowMs(), 1001u);  // every poll advances 1 ms
  EXPECT_EQ(first.x, 200);    // driver x is twice the screen x
  EXPECT_EQ(first.y, 50);
}

TEST_F(HeadlessHostTest, StepsFollowEach20MsUnlessAWaitSaysOtherwise) {
  struct Case {
    const char* script;
    std::uint64_t second_move_at;  // after the script's start
  };
  const Case cases[] = {
      {"move 1 0\nmove 2 0\n", 20},
      {"move 1 0\nwait 175\nmove 2 0\n", 175},
      {"move 1 0\nwait 100\nwait 75\nmove 2 0\n", 175},
      {"wait 30\nmove 1 0\nmove 2 0\n", 50},
      {"click 1 0\nmove 2 0\n", 70},  // after the click's release, which comes 50 ms after its press
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ResetMachine();
    Start(c.script);
    std::uint64_t seen_at = 0;
    while (seen_at == 0) {
      const Reading r = Read();
      if (r.x == 4) seen_at = r.at - host_->StartMs();
    }
    EXPECT_EQ(seen_at, c.second_move_at);
  }
}

TEST_F(HeadlessHostTest, ProgramWaitsAdvanceTheClockByTheirLength) {
  Start("");
  Read();
  const std::uint64_t before = NowMs();
  Delay(175);
  EXPECT_EQ(NowMs(), before + 175);
}

TEST_F(HeadlessHostTest, AClickIsSeenPressedFor50Ms) {
  Start("click 30 40\n");
  std::optional<std::uint64_t> pressed_at, released_at;
  while (!released_at) {
    const Reading r = Read();
    if (r.buttons == 1 && !pressed_at) {
      pressed_at = r.at;
      EXPECT_EQ(r.x, 60);
      EXPECT_EQ(r.y, 40);
    }
    if (r.buttons == 0 && pressed_at) released_at = r.at;
  }
  EXPECT_EQ(*pressed_at, host_->StartMs());
  EXPECT_EQ(*released_at - *pressed_at, 50u);
}

// Press and release in one millisecond, seen by a program that is waiting or
// busy when they come: the press stays for its first reads, then goes.
TEST_F(HeadlessHostTest, AQuickClickIsSeenPressedByTheReadsAfterIt) {
  struct Case {
    const char* what;
    const char* script;
    int busy_ms;  // the program's wait before it reads the buttons
    std::uint16_t word;
  };
  const Case cases[] = {
      {"while the program reads", "click 30 40 quick\n", 0, 1},
      {"during a wait of the program's", "wait 10\nclick 30 40 quick\n", 200, 1},
      {"right button, after another click", "click 1 1\nwait 100\nclick 30 40 right quick\n", 300, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetMachine();
    Start(c.script);
    std::vector<std::uint16_t> words;
    int pressed_reads = 0;
    auto take = [&](const Reading& r) {
      if (r.buttons != 0 && r.x == 60) ++pressed_reads;
      if (words.empty() || words.back() != r.buttons) words.push_back(r.buttons);
    };
    take(Read());  // the script's clock starts
    Delay(c.busy_ms);
    for (int i = 0; i < 100 && !(pressed_reads > 0 && words.back() == 0); ++i) take(Read());
    EXPECT_EQ(words.back(), 0);
    EXPECT_GE(pressed_reads, 3) << "the press stands for the reads that follow the first";
    EXPECT_LE(pressed_reads, 30) << "and then goes";
    EXPECT_EQ(std::count(words.begin(), words.end(), c.word), 1) << "seen as one press";
  }
}

TEST_F(HeadlessHostTest, AButtonReleasedDuringAWaitIsSeenReleasedAfterIt) {
  Start("click 10 10 right\nmove 20 20\nwait 1000\n");
  EXPECT_EQ(Read().buttons, 2);
  Delay(200);
  const Reading after = Read();
  EXPECT_EQ(after.buttons, 0);
  EXPECT_EQ(after.x, 40);
}

TEST_F(HeadlessHostTest, BothButtonsHeldGiveWordThree) {
  Start("down left\ndown right\nup left\n");
  std::vector<std::uint16_t> words;
  for (int i = 0; i < 60; ++i) {
    const std::uint16_t b = Read().buttons;
    if (words.empty() || words.back() != b) words.push_back(b);
  }
  EXPECT_EQ(words, (std::vector<std::uint16_t>{1, 3, 2}));
}

TEST_F(HeadlessHostTest, MovesAreClampedByTheDriversRanges) {
  Start("move 300 150\n");
  MouseSetHorizontalRange(0, 200);
  MouseSetVerticalRange(0, 60);
  const Reading r = Read();
  EXPECT_EQ(r.x, 200);
  EXPECT_EQ(r.y, 60);
}

TEST_F(HeadlessHostTest, TypedKeysWaitForRoomInTheBuffer) {
  const std::string text = "a long driver name here";
  Start("type " + text + "\nkey Left\n");
  Delay(0);
  std::string got;
  while (got.size() < text.size()) got.push_back(static_cast<char>(ReadKey()));
  EXPECT_EQ(got, text);
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), scan::Left);
}

TEST_F(HeadlessHostTest, EndsLikeAClosedWindow100MsAfterTheScript) {
  Start("move 1 1\nwait 30\n");
  std::uint64_t last_ok = 0;
  try {
    for (int i = 0; i < 1000; ++i) last_ok = Read().at;
    ADD_FAILURE() << "the run did not end";
  } catch (const WindowClosed&) {
  }
  // The script ran out 30 ms after its start; polls went on for 100 ms more.
  EXPECT_EQ(last_ok, host_->StartMs() + 30 + 99);
  EXPECT_THROW(Read(), WindowClosed);
}

TEST_F(HeadlessHostTest, ShotShowsThePictureThroughTheDacWithThePointer) {
  Adapter& adapter = TheAdapter();
  adapter.memory.fill(1);
  adapter.memory[ScreenWidth * 199 + 319] = 2;
  adapter.dac[0] = {0, 0, 0};
  adapter.dac[1] = {63, 0, 0};
  adapter.dac[2] = {0, 0, 31};
  adapter.dac[255] = {63, 63, 63};
  TheMouse().visibility = 0;  // shown
  HeadlessHost& host = Start("move 0 0\nshot first.png\n");
  for (int i = 0; i < 25; ++i) Read();
  ASSERT_EQ(host.Shots().size(), 1u);
  EXPECT_TRUE(host.FailedShots().empty());
  const auto picture = ReadPng((dir_ / "first.png").string());
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, 320);
  ASSERT_EQ(picture->height, 200);
  auto at = [&](int x, int y) { return picture->argb[static_cast<std::size_t>(y * 320 + x)]; };
  // The default arrow: black outline at its tip, white inside, screen around it.
  EXPECT_EQ(at(0, 0), 0xFF000000u);
  EXPECT_EQ(at(1, 1), 0xFFFFFFFFu);
  EXPECT_EQ(at(15, 0), 0xFFFF0000u);
  EXPECT_EQ(at(160, 100), 0xFFFF0000u);
  EXPECT_EQ(at(319, 199), 0xFF00007Du);
  EXPECT_EQ(adapter.memory[0], 1);  // video memory itself keeps no pointer
}

TEST_F(HeadlessHostTest, AShotThatCannotBeWrittenIsReported) {
  HeadlessHost& host = Start("shot missing/dir/x.png\n");
  for (int i = 0; i < 5; ++i) Read();
  EXPECT_TRUE(host.Shots().empty());
  ASSERT_EQ(host.FailedShots().size(), 1u);
}

}  // namespace
}  // namespace vlm::platform

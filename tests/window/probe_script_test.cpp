// The probe driven headless by a replay script: the same program that runs in
// the window reads the scripted mouse and keys through the emulated driver.
#include <gtest/gtest.h>

#include "support/test_support.h"
#include "window/x_session.h"

namespace vlm::test {
namespace {

TEST(ProbeScript, ReadsScriptedClicksAndKeysAndMarksTheClick) {
  TempDir dir;
  WriteBytes(dir / "steps", [] {
    const std::string text = "click 100 50\nkey F1\ntype hi\nmove 200 150\nshot shot.png\n";
    return std::vector<std::uint8_t>(text.begin(), text.end());
  }());
  const RunResult r =
      RunProgram(WINDOW_PROBE_BINARY, {"--script", (dir / "steps").string(), "--shots", dir.path()}, dir.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out,
            "ready\nbuttons 1 at 100 50\nbuttons 0 at 100 50\nkey 0 59\nshape probe\nkey 104\nkey 105\nclosed\n");
  const auto shot = ReadPng(dir / "shot.png");
  ASSERT_TRUE(shot.has_value());
  EXPECT_EQ(shot->At(100, 50), 0xFF3D3Du);  // the marker, palette entry 9: 3F0F0F
  EXPECT_EQ(shot->At(101, 50), 0x4996FFu);  // the background beside it
}

}  // namespace
}  // namespace vlm::test

// Season links in a real window under Xvfb, through the X clipboard (xclip):
// Ctrl+L puts the season's link there and says so on the title, Ctrl+V opens
// the link another program put there; a link dragged as text (XDND
// text/plain, from xdnd_drop.cpp) opens too.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "season/season.h"
#include "season/season_code.h"
#include "season/season_link.h"
#include "support/built_in_image.h"
#include "window/editor_in_window.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

class SeasonLinkWindow : public EditorInWindow {
 protected:
  // What xclip reads from the clipboard; none when it fails.
  std::optional<std::string> ReadClipboard() {
    Child xclip;
    const fs::path out = dir_ / "clipboard.out";
    if (!xclip.Start({"xclip", "-selection", "clipboard", "-o"}, {"DISPLAY=" + x_.display()}, dir_.path(), out))
      return std::nullopt;
    if (xclip.Wait(10s) != 0) return std::nullopt;
    return ReadText(out);
  }
  // xclip holds `text` on the clipboard until the test ends.
  void HoldOnClipboard(const std::string& text) {
    WriteBytes(dir_ / "clipboard.in", {text.begin(), text.end()});
    ASSERT_TRUE(holder_.Start({"xclip", "-quiet", "-selection", "clipboard", "-i", (dir_ / "clipboard.in").string()},
                              {"DISPLAY=" + x_.display()}, dir_.path()));
    // Held once another reader gets it back.
    ASSERT_TRUE(WaitUntil([&] { return ReadClipboard() == text; }, 10s));
  }
  Child holder_;
};

TEST_F(SeasonLinkWindow, CtrlLPutsTheLinkOnTheClipboard) {
  // The note stands for two seconds each time, also in an editor left alone
  // (no reader of the clipboard wakes it meanwhile), not until three of its
  // two-second idle waits have passed (as it did from the second copy on).
  for (int copy = 1; copy <= 2; ++copy) {
    Key("ctrl+l");
    ASSERT_TRUE(WaitUntil([&] { return Title().starts_with("Link copied ("); }, 10s)) << Title();
    const auto noted = std::chrono::steady_clock::now();
    EXPECT_TRUE(TitleBecomes("1994 (built-in) - Velmarind")) << "the note ends: " << Title();
    EXPECT_LT(std::chrono::steady_clock::now() - noted, 4500ms) << "copy " << copy << ": the note stood too long";
  }
  const auto clipboard = ReadClipboard();
  ASSERT_TRUE(clipboard.has_value());
  const SeasonCodeReading reading = ReadSeasonLink(*clipboard, false);
  ASSERT_TRUE(reading.ok) << *clipboard << ": " << reading.error;
  EXPECT_EQ(reading.image, BuiltInSeasonSaved());
}

TEST_F(SeasonLinkWindow, CtrlVOpensTheLinkOnTheClipboard) {
  HoldOnClipboard(SeasonLink(EncodeSeasonCode(BuiltInImageWithTeam("Pasted"), "cup"), "") + "\n");
  Key("ctrl+v");
  EXPECT_TRUE(TitleBecomes("*cup - Velmarind")) << Title();
  Key("ctrl+q");
  // The question about the unsaved season: Enter quits without saving.
  EXPECT_TRUE(Showing(155, 25, StartupColour(12)));
  Key("Return");
  ExpectExitCodeZero();
}

TEST_F(SeasonLinkWindow, ALinkDroppedAsTextOpens) {
  const std::string link = SeasonLink(EncodeSeasonCode(BuiltInImageWithTeam("Dragged"), "from chat"), "");
  Child helper;
  ASSERT_TRUE(helper.Start({XDND_DROP_BINARY, "--text", window_, link}, {"DISPLAY=" + x_.display()}, dir_.path(),
                           dir_ / "drop.out", dir_ / "drop.err"));
  EXPECT_EQ(helper.Wait(15s), 0) << ReadText(dir_ / "drop.err");
  EXPECT_TRUE(TitleBecomes("*from chat - Velmarind")) << Title();
}

}  // namespace
}  // namespace vlm::test

// The editor in a real window under Xvfb, driven by xdotool: Options raises
// the players' horsepower, Save writes it into a new season file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "support/test_support.h"
#include "window/x_session.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t PlayersHorsepowerAt = 2686;

class EditorWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x_.Available()) GTEST_SKIP() << "Xvfb is not available";
    // Started through a link in our folder, so that its data folder is ours;
    // the window module is found beside the real program.
    const fs::path program = fs::path(WINDOW_PROBE_BINARY).parent_path() / "velmarin";
    ASSERT_TRUE(fs::exists(program));
    fs::create_directory(dir_ / "data");
    fs::create_symlink(program, dir_ / "velmarin");
    ASSERT_TRUE(editor_.Start({(dir_ / "velmarin").string()},
                              {"DISPLAY=" + x_.display(), "SDL_VIDEODRIVER=x11",
                               std::string("LSAN_OPTIONS=suppressions=") + WINDOW_LSAN_SUPPRESSIONS},
                              dir_.path(), dir_ / "out", dir_ / "err"));
    const auto found = x_.Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Velmarind$"});
    ASSERT_TRUE(found.has_value()) << "no window titled Velmarind";
    std::istringstream ids(*found);
    ids >> window_;
    ASSERT_FALSE(window_.empty());
    ASSERT_TRUE(WaitUntil([&] {
      const auto geometry = x_.Xdotool({"getwindowgeometry", "--shell", window_});
      return geometry && geometry->find("WIDTH=960\nHEIGHT=720") != std::string::npos;
    }));
    std::this_thread::sleep_for(1500ms);  // the title box stays for a second
  }

  // A click on picture pixel (x, y): the 320 x 200 picture fills the 960 x 720 window.
  void Click(int x, int y, int button = 1, std::chrono::milliseconds hold = 120ms) {
    const int wx = x * 3 + 1, wy = (y * 36 + 18) / 10;
    ASSERT_TRUE(x_.Xdotool({"mousemove", "--window", window_, std::to_string(wx), std::to_string(wy)}));
    std::this_thread::sleep_for(100ms);
    // Held for a moment, as a hand would: the editor polls the button state.
    ASSERT_TRUE(x_.Xdotool({"mousedown", std::to_string(button)}));
    std::this_thread::sleep_for(hold);
    ASSERT_TRUE(x_.Xdotool({"mouseup", std::to_string(button)}));
    std::this_thread::sleep_for(400ms);
  }

  void Type(const std::string& text) {
    ASSERT_TRUE(x_.Xdotool({"type", "--delay", "60", text}));
    ASSERT_TRUE(x_.Xdotool({"key", "Return"}));
    std::this_thread::sleep_for(300ms);
  }

  void SaveAs(const std::string& name) {
    Click(262, 70);  // "Save"
    Click(282, 22);  // the name field
    Type(name);
    Click(282, 37);  // "OK"
  }

  XSession x_;
  TempDir dir_;
  Child editor_;
  std::string window_;
};

TEST_F(EditorWindow, OptionsChangeIsSaved) {
  SaveAs("before");
  Click(281, 85);  // "Options"
  // Players' horsepower ">" held with the right button: up by ten at the
  // press, and ten more every 175 ms while it is held.
  Click(199, 12, 3, 500ms);
  Click(282, 52);  // "OK"
  SaveAs("after");
  Click(281, 100);  // "Quit"
  const auto code = editor_.Wait(10s);
  ASSERT_TRUE(code.has_value()) << ReadText(dir_ / "err");
  EXPECT_EQ(*code, 0) << ReadText(dir_ / "err");

  ASSERT_TRUE(fs::exists(dir_ / "data/before.vlm"));
  ASSERT_TRUE(fs::exists(dir_ / "data/after.vlm"));
  const auto before = ReadBytes(dir_ / "data/before.vlm");
  const auto after = ReadBytes(dir_ / "data/after.vlm");
  ASSERT_EQ(before.size(), 2920u);
  ASSERT_EQ(after.size(), 2920u);
  const int old_value = before[PlayersHorsepowerAt] | before[PlayersHorsepowerAt + 1] << 8;
  const int new_value = after[PlayersHorsepowerAt] | after[PlayersHorsepowerAt + 1] << 8;
  EXPECT_GT(new_value, old_value);
  EXPECT_EQ((new_value - old_value) % 10, 0) << old_value << " became " << new_value;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (i != PlayersHorsepowerAt && i != PlayersHorsepowerAt + 1) {
      EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
  }
}

}  // namespace
}  // namespace vlm::test

// The editor in a real window under Xvfb, driven by xdotool: Options raises
// the players' horsepower, Save writes it into a new season file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"
#include "window/editor_in_window.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t PlayersHorsepowerAt = 2686;

class EditorWindow : public EditorInWindow {
 protected:
  static constexpr Box Panel = {0, 0, 319, 60};  // where the dialogs open
  static constexpr Box NameField = {248, 16, 317, 28};

  void SaveAs(const std::string& name) {
    ASSERT_TRUE(Changes(Panel, [&] { Click(262, 70); })) << "Save";
    // The field takes the keys at once.
    ASSERT_TRUE(Changes(NameField, [&] { TypeText(name); })) << "typing";
    ASSERT_TRUE(Changes(Panel, [&] { Click(282, 37); })) << "OK";
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(dir_ / "data" / (name + ".vlm")); }));
  }
};

TEST_F(EditorWindow, OptionsChangeIsSaved) {
  SaveAs("before");
  ASSERT_TRUE(Changes(Panel, [&] { Click(281, 85); })) << "Options";
  // Players' horsepower ">" held with the right button: up by ten at the
  // press, and ten more every 175 ms while it is held.
  ASSERT_TRUE(Changes({159, 6, 192, 18}, [&] { Click(199, 12, 3, 500ms); }));
  ASSERT_TRUE(Changes(Panel, [&] { Click(282, 52); })) << "OK";
  SaveAs("after");
  Click(281, 100);  // "Quit"
  ExpectExitCodeZero();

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

// Files dropped onto the real window the way a file manager drops them: an
// XDND drop from a small helper (xdnd_drop.cpp) reaches SDL's own XDND code,
// its URI decoding and the drop event, and from there the editor. A season
// file loads (its name in the title), a text season comes in unsaved, and
// with unsaved changes the question comes first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "season/season.h"
#include "season/season_text.h"
#include "support/test_support.h"
#include "window/editor_in_window.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

SeasonImage SeasonWithTeam(const std::string& team) {
  Season season;
  LoadBuiltInSeason(season);
  TextToField(team, season.Teams[1].TeamName);
  PackSeason(season);
  return MakeSeasonImage(season);
}

class DropWindow : public EditorInWindow {
 protected:
  static constexpr Box Panel = {0, 0, 319, 60};

  // Drops the file onto the window and waits for the helper to hear that
  // the window has taken it.
  void DropFile(const fs::path& path) {
    Child helper;
    ASSERT_TRUE(helper.Start({XDND_DROP_BINARY, window_, path.string()}, {"DISPLAY=" + x_.display()}, dir_.path(),
                             dir_ / "drop.out", dir_ / "drop.err"));
    EXPECT_EQ(helper.Wait(15s), 0) << ReadText(dir_ / "drop.err");
  }
  fs::path Elsewhere(const std::string& name) {
    fs::create_directories(dir_ / "far away");
    return dir_ / "far away" / FsPath(name);
  }
};

TEST_F(DropWindow, ASeasonFileFromAnyFolderLoads) {
  const fs::path file = Elsewhere("Saison \xc3\xa9t\xc3\xa9 1994.vlm");
  const SeasonImage image = SeasonWithTeam("Dropped");
  WriteBytes(file, {image.begin(), image.end()});
  ASSERT_TRUE(TitleBecomes("1994 (built-in) - Velmarind")) << Title();
  ASSERT_TRUE(Changes({2, 62, 100, 74}, [&] { DropFile(file); })) << "the team's name";
  EXPECT_TRUE(TitleBecomes("Saison \xc3\xa9t\xc3\xa9 1994.vlm (" + file.parent_path().string() + ") - Velmarind"))
      << Title();
  Click(281, 100);  // "Quit": nothing unsaved
  ExpectExitCodeZero();
}

TEST_F(DropWindow, ATextSeasonComesInUnsavedAfterTheQuestion) {
  const fs::path file = Elsewhere("cup.toml");
  const std::string text = SeasonToText(SeasonWithTeam("Dropped"), TextFormat::Toml);
  WriteBytes(file, {text.begin(), text.end()});
  // An unsaved change first: the drop asks; Esc keeps the change.
  Click(50, 68);
  Key("Escape");
  Type("Lotus");
  ASSERT_TRUE(TitleBecomes("*1994 (built-in) - Velmarind")) << Title();
  ASSERT_TRUE(Changes(Panel, [&] { DropFile(file); })) << "the question";
  ASSERT_TRUE(Changes(Panel, [&] { Key("Escape"); })) << "the question closes";
  EXPECT_EQ(Title(), "*1994 (built-in) - Velmarind");
  // Asked again, OK replaces it.
  ASSERT_TRUE(Changes(Panel, [&] { DropFile(file); })) << "the question";
  Key("Return");
  const std::string title = "cup.toml (" + file.parent_path().string() + ") - Velmarind";
  EXPECT_TRUE(TitleBecomes("*" + title)) << Title();
  // Saved back into its own file with Ctrl+S, Enter and OK to the question,
  // as text; then Quit asks nothing.
  ASSERT_TRUE(Changes(Panel, [&] { Key("ctrl+s"); })) << "the save panel";
  ASSERT_TRUE(Changes(Panel, [&] { Key("Return"); })) << "the overwrite question";
  Key("Return");
  ASSERT_TRUE(TitleBecomes(title)) << Title();
  EXPECT_EQ(ReadBytes(file), std::vector<std::uint8_t>(text.begin(), text.end()));
  EXPECT_FALSE(fs::exists(dir_ / "data/cup.vlm"));
  Click(281, 100);
  ExpectExitCodeZero();
}

}  // namespace
}  // namespace vlm::test

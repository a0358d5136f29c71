// Season links in the editor: the editor started on a link (velmarin LINK,
// --open LINK) and on a file:// URI, the season unsaved under the code's name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/session.h"
#include "season/season.h"
#include "season/season_code.h"
#include "support/built_in_image.h"
#include "support/editor_session.h"
#include "support/test_support.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

std::string FirstTeam() { return FieldToText(TheSeason.Teams[1].TeamName); }

TEST(SeasonLinkStart, TheEditorOpensALinksSeasonUnsavedUnderItsName) {
  const std::string named = EncodeSeasonCode(test::BuiltInImageWithTeam("Linked"), "cup final");
  const std::string nameless = EncodeSeasonCode(test::BuiltInImageWithTeam("Linked"));
  const struct {
    std::vector<std::string> args;
    const char* title;
  } cases[] = {
      {{"velmarind:" + named}, "*cup final - Velmarind"},
      {{"--open", "velmarind:" + named}, "*cup final - Velmarind"},
      {{"--open", "velmarind://" + nameless + "/"}, "*shared season - Velmarind"},
      {{"https://example.org/velmarind/#" + nameless}, "*shared season - Velmarind"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    test::EditorSession session;
    ASSERT_EQ(session.Run("wait 10\nwait 300\n", c.args), 0);
    EXPECT_EQ(FirstTeam(), "Linked");
    EXPECT_TRUE(SeasonUnsaved());
    EXPECT_EQ(WindowTitle(), c.title);
    // Nothing is saved until Save says where.
    EXPECT_FALSE(fs::exists(session.DataDir()) && !fs::is_empty(session.DataDir()));
  }
}

TEST(SeasonLinkStart, OpenTakesAFileUri) {
  test::EditorSession session;
  const fs::path folder = session.Dir() / "with space";
  fs::create_directories(folder);
  const SeasonImage image = test::BuiltInImageWithTeam("FromUri");
  test::WriteBytes(folder / "cup.vlm", {image.begin(), image.end()});
  std::string path = (session.Dir() / "with%20space/cup.vlm").generic_string();
  if (!path.starts_with('/')) path.insert(0, "/");  // file:///C:/...
  const std::string uri = "file://" + path;
  ASSERT_EQ(session.Run("wait 10\nwait 300\n", {"--open", uri}), 0);
  EXPECT_EQ(FirstTeam(), "FromUri");
  // Named by the file and its folder, with the escape undone.
  EXPECT_TRUE(WindowTitle().starts_with("cup.vlm (")) << WindowTitle();
  EXPECT_NE(WindowTitle().find("with space)"), std::string::npos) << WindowTitle();
}

}  // namespace
}  // namespace vlm

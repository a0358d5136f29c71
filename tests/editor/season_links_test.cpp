// Season links in the editor: the editor started on a link (velmarin LINK,
// --open LINK) and on a file:// URI, the season unsaved under the code's name;
// Ctrl+L and Ctrl+V through the clipboard, a link dropped as text, and bad
// links said on the panel with the season left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/session.h"
#include "season/season.h"
#include "season/season_code.h"
#include "season/season_link.h"
#include "support/built_in_image.h"
#include "support/editor_session.h"
#include "support/test_support.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

std::string FirstTeam() { return FieldToText(TheSeason.Teams[1].TeamName); }

// Team 1 renamed "Lotus" on the main screen, an unsaved change.
constexpr const char* kChange = "click 50 68\nkey Esc\ntype Lotus\nkey Enter\nwait 200\n";

bool SetTitle(const test::EditorSession& session, const std::string& title) {
  const auto& titles = session.Titles();
  return std::find(titles.begin(), titles.end(), title) != titles.end();
}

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

// Ctrl+L puts the season's link on the clipboard and says so on the title
// for two seconds; Ctrl+V opens it, after the question for unsaved changes.
TEST(SeasonLinkKeys, CtrlLCopiesTheLinkAndCtrlVOpensIt) {
  test::EditorSession session;
  ASSERT_EQ(session.Run(std::string("wait 10\n") + kChange + "key Ctrl+L\nwait 2500\n"), 0);
  const SeasonCodeReading copied = ReadSeasonLink(session.Clipboard(), false);
  ASSERT_TRUE(copied.ok) << session.Clipboard() << ": " << copied.error;
  EXPECT_EQ(copied.image, test::BuiltInImageWithTeam("Lotus"));
  EXPECT_EQ(copied.name, "");
  const auto note = std::find_if(session.Titles().begin(), session.Titles().end(),
                                 [](const std::string& t) { return t.starts_with("Link copied ("); });
  ASSERT_NE(note, session.Titles().end());
  EXPECT_EQ(session.Titles().back(), "*1994 (built-in) - Velmarind") << "the note ends after two seconds";

  // Pasted over an unsaved change: OK (Enter) replaces it, Esc keeps it.
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    test::EditorSession other;
    const std::string link = SeasonLink(EncodeSeasonCode(test::BuiltInImageWithTeam("Pasted"), "cup"), "");
    ASSERT_EQ(other.Run(std::string("wait 10\n") + kChange + "clipboard " + link + "\nkey Ctrl+V\nwait 200\n" +
                        (ok ? "key Enter" : "key Esc") + "\nwait 300\n"),
              0);
    EXPECT_EQ(FirstTeam(), ok ? "Pasted" : "Lotus");
    EXPECT_EQ(WindowTitle(), ok ? "*cup - Velmarind" : "*1994 (built-in) - Velmarind");
  }
}

// A link or a code dropped as text opens as a pasted one; Ctrl+Z takes it back.
TEST(SeasonLinkKeys, ALinkDroppedAsTextOpens) {
  const std::string code = EncodeSeasonCode(test::BuiltInImageWithTeam("Dropped"));
  for (const std::string& text : {"velmarind:" + code, "https://example.org/#" + code, code}) {
    SCOPED_TRACE(text);
    test::EditorSession session;
    ASSERT_EQ(session.Run("wait 10\ndroptext " + text + "\nwait 300\n"), 0);
    EXPECT_EQ(FirstTeam(), "Dropped");
    EXPECT_EQ(WindowTitle(), "*shared season - Velmarind");
    ASSERT_EQ(session.Run("wait 10\ndroptext " + text + "\nwait 300\nkey Ctrl+Z\nwait 200\n"), 0);
    EXPECT_EQ(FirstTeam(), "Williams");
  }
}

// A bad link on the clipboard or dropped: said on the panel until a key,
// the season and its title as they were.
TEST(SeasonLinkKeys, ABadLinkLeavesTheSeasonAsItWas) {
  const std::string code = EncodeSeasonCode(test::BuiltInImageWithTeam("Bad"));
  std::string changed = code;
  changed[8] = changed[8] == 'k' ? 'm' : 'k';
  const std::string bad[] = {
      "velmarind:" + code.substr(0, code.size() - 2),
      "velmarind:" + changed,
      "velmarind:Q" + code.substr(1),
      "https://example.org/#top",
      "a line of chat",
      "velmarind:" + std::string(1 << 20, 'A'),
  };
  for (const std::string& text : bad) {
    for (const char* how : {"clipboard", "droptext"}) {
      SCOPED_TRACE(std::string(how) + " " + text.substr(0, 40));
      test::EditorSession session;
      const std::string paste = std::string(how) == "clipboard" ? "\nkey Ctrl+V" : "";
      ASSERT_EQ(session.Run(std::string("wait 10\n") + kChange + how + " " + text + paste +
                            "\nwait 200\nshot said.png\nkey Enter\nwait 300\nshot after.png\n"),
                0);
      EXPECT_EQ(FirstTeam(), "Lotus");
      EXPECT_EQ(WindowTitle(), "*1994 (built-in) - Velmarind");
      EXPECT_FALSE(SetTitle(session, "*shared season - Velmarind"));
      // The panel said it, over the main screen that is back after the key.
      ASSERT_FALSE(session.ShotColours("after.png").empty());
      EXPECT_NE(session.ShotColours("said.png"), session.ShotColours("after.png"));
      // In a sentence that says what could not be done, then why.
      const std::vector<std::string>& said = session.Announced();
      EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const std::string& words) {
        return words.starts_with("Error: This season link cannot be opened: ");
      })) << (said.empty() ? std::string("nothing said") : said.back());
    }
  }
}

TEST(SeasonLinkKeys, CtrlVWithNoTextSaysSoOnTheTitle) {
  test::EditorSession session;
  ASSERT_EQ(session.Run("wait 10\nkey Ctrl+V\nwait 300\n"), 0);
  EXPECT_TRUE(SetTitle(session, "No link on the clipboard - Velmarind"));
  EXPECT_EQ(WindowTitle(), "1994 (built-in) - Velmarind");
}

}  // namespace
}  // namespace vlm

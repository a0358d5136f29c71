// Undo and redo through the whole program: every kind of change is undone to
// exactly the screen and season before it (on the team it was made on, even
// when another team is shown) and redone to exactly those after it; a new
// change drops what could have been redone; a long random session undoes
// back to the loaded season byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "editor/history.h"
#include "editor/session.h"
#include "season/season.h"
#include "support/editor_session.h"
#include "support/test_support.h"

namespace vlm {
namespace {

const Season& BuiltInSeason() {
  static const Season season = [] {
    Season s;
    LoadBuiltInSeason(s);
    return s;
  }();
  return season;
}

void WriteSeason(const test::EditorSession& session, const std::string& name, const Season& season) {
  Season packed = season;
  PackSeason(packed);
  const SeasonImage image = MakeSeasonImage(packed);
  test::WriteBytes(session.DataDir() / (name + ".vlm"), {image.begin(), image.end()});
}

// The season the undo cases start with: the built-in one with team 1's second car off.
const Season& StartSeason() {
  static const Season season = [] {
    Season s = BuiltInSeason();
    s.Teams[1].SecondCar = 0;
    UnpackSeason(s);  // as loading it makes it
    return s;
  }();
  return season;
}

// "start", and "other": a season that differs from the built-in one in team
// 1's name and in two custom colours.
void WriteSeasons(const test::EditorSession& session) {
  WriteSeason(session, "start", StartSeason());
  Season other = BuiltInSeason();
  TextToField("Other", other.Teams[1].TeamName);
  other.WorkPaletteEntry(196) = {63, 0, 0};
  other.WorkPaletteEntry(199) = {0, 63, 40};
  WriteSeason(session, "other", other);
}

// For the shorter tests: "other" alone.
void WriteOtherSeason(const test::EditorSession& session) { WriteSeasons(session); }

struct ChangeCase {
  const char* name;
  const char* prepare;  // brings the team on screen and picks a colour: no change of the season
  const char* change;
  bool shows = true;  // the change shows on the main screen
};

constexpr const char* kPark = "move 160 192\nwait 300\n";  // the pointer in the same place for every shot

// Steps come 20 ms apart and the editor's hit tests poll for longer than
// that, so every click is followed by a wait.
const ChangeCase kChanges[] = {
    {"paint the car", "key PageDown\nclick 155 25\nwait 200", "click 120 95\nwait 200"},
    {"paint the suit", "click 155 25\nwait 200", "click 220 100\nwait 200"},
    {"paint a helmet", "key PageDown\nkey PageDown\nclick 155 25\nwait 200", "click 40 181\nwait 200"},
    {"team name", "", "click 50 68\nkey Esc\ntype Lotus\nkey Enter\nwait 200"},
    {"engine name", "key PageUp", "click 150 68\nkey Esc\ntype Ilmor\nkey Enter\nwait 200"},
    {"driver name", "", "click 200 133\nkey Esc\ntype Jo Bloggs\nkey Enter\nwait 200"},
    {"horsepower", "", "click 225 68\nkey Esc\ntype 650\nkey Enter\nwait 200"},
    {"car switched off", "", "click 11 147\nwait 200"},
    {"car switched on", "", "click 173 147\nwait 200"},
    {"rating arrow held", "", "move 110 147\ndown left\nwait 900\nup left\nwait 200"},
    {"team exchange", "key PageDown", "click 100 100 right\nwait 200\nclick 150 60\nwait 200"},
    {"driver exchange", "key PageDown", "click 225 170 right\nwait 200\nclick 150 84\nwait 200"},
    {"options", "", "click 281 85\nwait 200\nclick 199 12\nwait 200\nclick 166 44\nwait 200\nclick 282 52\nwait 200",
     false},
    {"colour editor", "",
     "click 54 47 right\nwait 200\nclick 195 68\nwait 200\nclick 195 98\nwait 200\nclick 160 150\nwait 200"},
    {"load", "", "click 301 70\nwait 200\nclick 12 8\nwait 200\nclick 282 37\nwait 200"},
};

std::string Script(const ChangeCase& c, const std::string& after_change) {
  return std::string("wait 10\n") + c.prepare + "\n" + kPark + "shot before.png\n" + c.change + "\n" + kPark +
         "shot after.png\n" + after_change + "wait 400\n";
}

void CheckUndoAndRedo(const ChangeCase& c) {
  const bool load = std::string(c.name) == "load";
  // The change alone: the season after it and the team it was made on.
  test::EditorSession changed;
  WriteSeasons(changed);
  ASSERT_EQ(changed.Run(Script(c, ""), {"start"}), 0);
  const Season after = TheSeason;
  ASSERT_FALSE(SameSeasonData(after, StartSeason())) << "the change changed the season";
  // A load is no unsaved change; the title names the season last loaded or saved.
  EXPECT_EQ(WindowTitle(), load ? "other - Velmarind" : "*start - Velmarind");

  // Undone with another team shown: the team of the change comes back as it was.
  test::EditorSession undone;
  WriteSeasons(undone);
  ASSERT_EQ(undone.Run(Script(c, std::string("key PageDown\nkey PageDown\nwait 200\nkey Ctrl+Z\n") + kPark +
                                     "shot undone.png\n"),
                       {"start"}),
            0);
  EXPECT_TRUE(SameSeasonData(TheSeason, StartSeason()));
  Season packed = TheSeason;
  PackSeason(packed);
  EXPECT_EQ(MakeSeasonImage(packed), MakeSeasonImage(StartSeason()));
  EXPECT_EQ(TheSeason.CurrentTeam, after.CurrentTeam);
  // Undoing a load gives back the name with the season, and Save proposes it.
  EXPECT_EQ(WindowTitle(), "start - Velmarind");
  EXPECT_EQ(ProposedSaveName(), "start");
  const auto before_shot = undone.ShotColours("before.png");
  ASSERT_FALSE(before_shot.empty());
  EXPECT_EQ(undone.ShotColours("undone.png"), before_shot) << "the screen as before the change";
  if (c.shows) {
    EXPECT_NE(undone.ShotColours("after.png"), before_shot) << "the change shows";
  }

  // Redone, by Ctrl+Shift+Z and by Ctrl+Y, again from another team.
  for (const char* redo : {"key Ctrl+Shift+Z\n", "key Ctrl+Y\n"}) {
    SCOPED_TRACE(redo);
    test::EditorSession redone;
    WriteSeasons(redone);
    ASSERT_EQ(
        redone.Run(Script(c, std::string("key Ctrl+Z\nkey PageUp\nwait 200\n") + redo + kPark + "shot redone.png\n"),
                   {"start"}),
        0);
    EXPECT_TRUE(SameSeasonData(TheSeason, after));
    EXPECT_EQ(TheSeason.CurrentTeam, after.CurrentTeam);
    EXPECT_EQ(redone.ShotColours("redone.png"), redone.ShotColours("after.png")) << "the screen as after the change";
  }
}

TEST(Undo, EveryKindOfChangeIsUndoneAndRedoneExactly) {
  for (const ChangeCase& c : kChanges) {
    SCOPED_TRACE(c.name);
    CheckUndoAndRedo(c);
  }
}

TEST(Undo, ANewChangeDropsWhatCouldBeRedone) {
  test::EditorSession session;
  // Paint, undo, rename; redo then has nothing to bring back, and two undos
  // go back past the rename to the loaded season and no further.
  ASSERT_EQ(session.Run("wait 10\nclick 155 25\nwait 200\nclick 120 95\nwait 200\nkey Ctrl+Z\nwait 100\n"
                        "click 50 68\nkey Esc\ntype Lotus\nkey Enter\nwait 100\nkey Ctrl+Y\nwait 400\n"),
            0);
  Season renamed = BuiltInSeason();
  TextToField("Lotus", renamed.Teams[1].TeamName);
  EXPECT_TRUE(SameSeasonData(TheSeason, renamed));

  ASSERT_EQ(session.Run("wait 10\nclick 155 25\nwait 200\nclick 120 95\nwait 200\nkey Ctrl+Z\nwait 100\n"
                        "click 50 68\nkey Esc\ntype Lotus\nkey Enter\nwait 100\nkey Ctrl+Y\nkey Ctrl+Z\nkey Ctrl+Z\n"
                        "wait 100\nkey Ctrl+Y\nwait 400\n"),
            0);
  EXPECT_TRUE(SameSeasonData(TheSeason, renamed)) << "the one redo brings back the rename, not the paint";
}

TEST(Undo, NothingToUndoChangesNothing) {
  test::EditorSession session;
  ASSERT_EQ(session.Run("wait 10\nmove 160 192\nwait 200\nshot before.png\nkey Ctrl+Z\nkey Ctrl+Y\nkey Ctrl+Shift+Z\n"
                        "wait 300\nshot after.png\nwait 100\n"),
            0);
  EXPECT_EQ(session.ShotColours("after.png"), session.ShotColours("before.png"));
  EXPECT_TRUE(SameSeasonData(TheSeason, BuiltInSeason()));
}

// Many random actions (dialogs included), then as many undos as there were
// steps: the season is the loaded one again, byte for byte.
TEST(Undo, LongRandomSessionUndoesBackToTheLoadedSeason) {
  for (std::uint32_t seed : {4u, 5u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    test::RandomScriptOptions options;
    options.seed = seed;
    options.steps = 1500;
    test::EditorSession session;
    WriteOtherSeason(session);
    const auto loaded = test::ReadBytes(session.DataDir() / "other.vlm");
    std::string script = "wait 10\n" + test::RandomEditorScript(options);
    // Out of any dialog or entry, then every step undone (and some to spare).
    script += "up left\nup right\nkey Esc\nkey Esc\nwait 500\nkey Esc\nkey Enter\nwait 500\n";
    for (int i = 0; i < 1100; ++i) script += "key Ctrl+Z\n";
    script += "wait 1000\n";
    ASSERT_EQ(session.Run(script, {"other"}), 0);
    EXPECT_TRUE(session.ScriptDone());
    EXPECT_GT(UndoStepsStored(), 20u) << "the script made changes to undo";
    Season packed = TheSeason;
    PackSeason(packed);
    const SeasonImage image = MakeSeasonImage(packed);
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin(), image.end()), loaded);
    EXPECT_EQ(WindowTitle(), "other - Velmarind");
  }
}

TEST(UndoHistory, KeepsTheLast1000StepsInUnder4MB) {
  Season season = BuiltInSeason();
  SeasonHistory history;
  history.Start(season);
  for (int step = 1; step <= 1005; ++step) {
    season.Teams[1].Horsepower = static_cast<std::int16_t>(450 + step % 500);
    season.Drivers[1].RatingA = static_cast<std::uint8_t>(step / 500);
    ASSERT_TRUE(history.Record(season, step % 18 + 1));
  }
  EXPECT_FALSE(history.Record(season, 3)) << "no change, no step";
  EXPECT_EQ(history.Steps(), 1000u);
  EXPECT_LT(history.Bytes(), 4u * 1024 * 1024);
  const Season* state = nullptr;
  for (int step = 1005; step > 5; --step) {
    const SeasonHistory::Step undone = history.Undo();
    ASSERT_NE(undone.season, nullptr) << step;
    EXPECT_EQ(undone.team, step % 18 + 1);
    state = undone.season;
  }
  EXPECT_EQ(history.Undo().season, nullptr) << "the oldest steps are gone";
  EXPECT_EQ(state->Teams[1].Horsepower, 450 + 5);
  const SeasonHistory::Step redone = history.Redo();
  ASSERT_NE(redone.season, nullptr);
  EXPECT_EQ(redone.team, 6 % 18 + 1);
}

}  // namespace
}  // namespace vlm

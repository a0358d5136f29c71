// The commands on game folders as users keep them: files reached through
// symbolic links, and names in another letter case than the command line's
// (DOS copies carry GAME.EXE, NAMES.DAT, MINE.VLM).
#include <gtest/gtest.h>

#include <filesystem>

#include "support/game_fixture.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// A path that doesn't exist reads as empty, so a file a command failed to write shows up as a
// mismatch in the comparison instead of an error while reading. fs::exists follows links, so a
// dangling link reads as empty too.
std::vector<std::uint8_t> ContentOf(const fs::path& path) {
  return fs::exists(path) ? test::ReadBytes(path) : std::vector<std::uint8_t>{};
}

// Hidden files anywhere below `folder`: a temporary file left behind.
std::vector<std::string> HiddenFiles(const fs::path& folder) {
  std::vector<std::string> hidden;
  // The iterator descends into real folders but by default not through links to folders. The test
  // below is on the last path component, so a dot in a parent folder's name doesn't count.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().filename().string()[0] == '.') hidden.push_back(entry.path().string());
  }
  return hidden;
}

// One command line and one file it writes. A command that writes two files has an entry for each,
// so that each file in turn is the one behind the link.
struct Writer {
  const char* name;
  std::vector<std::string> args;
  std::string file;     // the file the command writes, below the workplace
  // Where this is false the command needs the file's old content, and the Dangling arrangement is
  // skipped.
  bool may_be_missing;  // a command that creates it anew
};

const Writer kWriters[] = {
    {"/m into the game", {"/m", "s", "game", "names.dat"}, "game.exe", false},
    {"/m into the names file", {"/m", "s", "game", "names.dat"}, "names.dat", true},
    {"/n", {"/n", "s", "names.dat"}, "names.dat", true},
    {"/c", {"/c", "s", "game", "names.dat"}, "data/s.vlm", true},
    {"/e", {"/e", "s", "4"}, "data/McLaren.car", true},
};

// Where the link at the file's place leads: to a sibling by relative name, through a second link,
// straight into another folder by full path, or to a file that doesn't exist. Failure traces print
// the value as a number, 0 to 3 in this order.
enum class Links { Beside, Chain, OtherFolder, Dangling };

// Puts the link arrangement in place of `file` and returns the real file it leads to.
fs::path Arrange(const test::GameWorkplace& w, const std::string& file, Links links) {
  const fs::path at = w / file;
  const fs::path elsewhere = w / "elsewhere";
  fs::create_directories(elsewhere);
  fs::path real;
  switch (links) {
    case Links::Beside:
      real = at.string() + ".real";
      // A file the workplace doesn't have yet has nothing to move; the link then dangles, and the
      // command has to create its target.
      if (fs::exists(at)) fs::rename(at, real);
      // The link holds the bare file name, which resolves against the link's own folder:
      // data/s.vlm leads to data/s.vlm.real.
      fs::create_symlink(real.filename(), at);
      break;
    case Links::Chain:
      real = elsewhere / "real";
      if (fs::exists(at)) fs::rename(at, real);
      fs::create_symlink(elsewhere / "hop", at);
      // The second hop is relative to elsewhere, where the hop itself lies. Resolving it against
      // the first link's folder or the working directory would miss the real file.
      fs::create_symlink("real", elsewhere / "hop");
      break;
    case Links::OtherFolder:
      real = elsewhere / at.filename();
      if (fs::exists(at)) fs::rename(at, real);
      fs::create_symlink(real, at);
      break;
    case Links::Dangling:
      real = elsewhere / "new";
      // The old file has to go first, since create_symlink fails on a name that is taken; removing
      // a missing file is no error.
      fs::remove(at);
      fs::create_symlink(real, at);
      break;
  }
  // A mode that a newly created file would not usually get, so a writer that replaces the file
  // without carrying its permissions over is noticed.
  if (fs::exists(real)) fs::permissions(real, static_cast<fs::perms>(0640));
  return real;
}

TEST(LinkedFiles, EveryWriterWritesWhereTheLinksLeadAndKeepsThem) {
  VELMARIN_UNIX_ONLY("symbolic links");
  for (const Writer& writer : kWriters) {
    test::GameWorkplace plain;
    ASSERT_EQ(plain.Run(writer.args).exit_code, 0) << writer.name;
    const auto expected = ContentOf(plain / writer.file);
    // ContentOf gives empty for a missing file, so without this check a command that wrote nothing
    // in both runs would pass.
    ASSERT_FALSE(expected.empty());
    for (const Links links : {Links::Beside, Links::Chain, Links::OtherFolder, Links::Dangling}) {
      if (links == Links::Dangling && !writer.may_be_missing) continue;
      SCOPED_TRACE(testing::Message() << writer.name << ", arrangement " << static_cast<int>(links));
      test::GameWorkplace w;
      const fs::path real = Arrange(w, writer.file, links);
      // Asked before the run, because the command may create the file. Arrange set the mode just
      // on files that were there, so the permission check applies to those alone.
      const bool existed = fs::exists(real);
      const test::RunResult r = w.Run(writer.args);
      EXPECT_EQ(r.exit_code, 0) << r.err;
      // is_symlink looks at the name itself without following it; a rename over the link would
      // have turned it into a plain file.
      EXPECT_TRUE(fs::is_symlink(w / writer.file));
      EXPECT_EQ(ContentOf(real), expected);
      if (existed) {
        EXPECT_EQ(test::PermissionBits(real), 0640u);
      }
      // The search starts at the workplace's root, so it covers both the link's folder and
      // elsewhere.
      EXPECT_EQ(HiddenFiles(w.dir.path()), std::vector<std::string>{});
    }
  }
}

TEST(LinkedFiles, ADanglingLinkIntoAMissingFolderIsAFileThatCannotBeCreated) {
  VELMARIN_UNIX_ONLY("symbolic links");
  struct Case {
    std::vector<std::string> args;
    std::string file;
    std::string tail;
    int exit_code;
  } cases[] = {
      {{"/n", "s", "names.dat"}, "names.dat", "Error: Can't open names.dat.\n", 1},
      {{"/c", "s", "game", "names.dat"}, "data/s.vlm", "Runtime error 3: creating {dir}data/s.vlm\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    test::GameWorkplace w;
    fs::remove(w / c.file);
    // The missing part is the target's parent folder, so creating the file through the link fails,
    // whereas a missing target alone would be created.
    fs::create_symlink(w / "nofolder" / "x", w / c.file);
    const test::RunResult r = w.Run(c.args);
    std::string tail = c.tail;
    // The program's folder differs for each workplace, so the expected text carries the
    // five-character mark {dir} until the workplace exists.
    if (const auto at = tail.find("{dir}"); at != std::string::npos) tail.replace(at, 5, w.ProgramDir());
    EXPECT_TRUE(test::EndsWith(r.err, tail)) << r.err;
    EXPECT_EQ(r.exit_code, c.exit_code);
    EXPECT_TRUE(fs::is_symlink(w / c.file));
    EXPECT_FALSE(fs::exists(w / "nofolder"));
  }
}

// The names as a DOS copy of the game carries them, and names that differ
// only in case. `renames` turn the workplace's files into other spellings;
// `changed` and `unchanged` name files after the renames.
struct CaseCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> renames;
  std::vector<std::string> args;
  std::string message;                                       // the end of the output
  std::vector<std::pair<std::string, std::string>> changed;  // file, its counterpart in a plain run
  std::vector<std::string> absent;                           // files that must not come to exist
};

TEST(CaseBlindNames, CommandsFindFilesWhateverTheirCase) {
  VELMARIN_UNIX_ONLY("the names are case-blind on Windows by themselves");
  const CaseCase cases[] = {
      {"/c with upper-case game and names",
       {{"game.exe", "GAME.EXE"}, {"names.dat", "NAMES.DAT"}},
       {"/c", "s", "game", "names.dat"},
       "\n{dir}data/s.vlm created.\n",
       {{"data/s.vlm", "data/s.vlm"}},
       {"game.exe", "names.dat"}},
      {"/m patches GAME.EXE in place",
       {{"game.exe", "GAME.EXE"}, {"names.dat", "NAMES.DAT"}, {"data/s.vlm", "data/S.VLM"}},
       {"/m", "s", "game", "names.dat"},
       "\ngame.exe updated.\n\nnames.dat created.\n",
       {{"GAME.EXE", "game.exe"}, {"NAMES.DAT", "names.dat"}},
       {"game.exe", "names.dat", "data/s.vlm"}},
      {"mixed case on the command line",
       {},
       {"/m", "S", "Game", "NAMES.dat"},
       "\nGame.exe updated.\n\nNAMES.dat created.\n",
       {{"game.exe", "game.exe"}, {"names.dat", "names.dat"}},
       {"Game.exe", "NAMES.dat", "data/S.vlm"}},
      {"an upper-case data folder",
       {{"data", "DATA"}},
       {"/n", "s", "names.dat"},
       "\nnames.dat created.\n",
       {{"names.dat", "names.dat"}},
       {"data"}},
      {"a new file keeps the name as given",
       {{"names.dat", "old.dat"}},
       {"/n", "s", "New.Dat"},
       "\nNew.Dat created.\n",
       {{"New.Dat", "names.dat"}},
       {"new.dat", "names.dat"}},
  };
  for (const CaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::GameWorkplace plain;
    std::vector<std::string> plain_args = c.args;
    // The reference run gets lower-case file names, with the command and season left as given: /m
    // S Game NAMES.dat becomes /m S game names.dat.
    for (std::size_t k = 2; k < plain_args.size(); ++k) {
      for (char& ch : plain_args[k]) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    // The last argument of /n is the file to write. Lower-casing New.Dat would give new.dat, but
    // `changed` looks for the counterpart under names.dat.
    if (c.args[0] == "/n") plain_args.back() = "names.dat";
    ASSERT_EQ(plain.Run(plain_args).exit_code, 0);

    test::GameWorkplace w;
    for (const auto& [from, to] : c.renames) fs::rename(w / from, w / to);
    const test::RunResult r = w.Run(c.args);
    std::string tail = c.message;
    if (const auto at = tail.find("{dir}"); at != std::string::npos) tail.replace(at, 5, w.ProgramDir());
    EXPECT_TRUE(test::EndsWith(r.err, tail)) << r.err;
    EXPECT_EQ(r.exit_code, 0);
    for (const auto& [file, counterpart] : c.changed)
      EXPECT_EQ(ContentOf(w / file), ContentOf(plain / counterpart)) << file;
    for (const std::string& file : c.absent) {
      // Compared by exact name: the folder listing, not a lookup that may ignore case.
      bool present = false;
      // For data/s.vlm this is the data folder, for a bare name such as data the workplace itself.
      // It must exist, or the iterator throws.
      const fs::path folder = (w / file).parent_path();
      for (const auto& entry : fs::directory_iterator(folder))
        present |= entry.path().filename() == fs::path(file).filename();
      EXPECT_FALSE(present) << file;
    }
  }
}

// Upper-case letters sort before lower-case ones, so the order is GAME.EXE, Game.exe, game.exe.
// The argument gAmE stands for gAmE.exe, which matches none exactly, and so GAME.EXE is patched.
TEST(CaseBlindNames, OfTwoNamesDifferingInCaseTheExactOneElseTheFirstInSortedOrder) {
  VELMARIN_UNIX_ONLY("Windows has no two names that differ only in case");
  const std::vector<std::string> games = {"GAME.EXE", "Game.exe", "game.exe"};
  struct Case {
    const char* game_argument;
    const char* patched;
  } cases[] = {
      {"game", "game.exe"},
      {"Game", "Game.exe"},
      {"GAME", "GAME.EXE"},  // no GAME.exe: of the three, GAME.EXE comes first in sorted order
      {"gAmE", "GAME.EXE"},
  };
  test::GameWorkplace plain;
  ASSERT_EQ(plain.Run({"/m", "s", "game", "names.dat"}).exit_code, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game_argument);
    test::GameWorkplace w;
    const auto original = ContentOf(w / "game.exe");
    for (const std::string& game : games) {
      // The workplace already has game.exe, and copy_file refuses to copy a file onto itself.
      if (game != "game.exe") fs::copy_file(w / "game.exe", w / game);
    }
    const test::RunResult r = w.Run({"/m", "s", c.game_argument, "names.dat"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // The message repeats the spelling of the command line, not of the file found: GAME reports
    // GAME.exe although GAME.EXE is patched.
    EXPECT_NE(r.err.find(std::string(c.game_argument) + ".exe updated."), std::string::npos) << r.err;
    for (const std::string& game : games) {
      // Checking all three files shows that the chosen one got the patch and that the other two
      // kept their bytes.
      EXPECT_EQ(ContentOf(w / game), game == c.patched ? ContentOf(plain / "game.exe") : original) << game;
    }
  }
}

}  // namespace
}  // namespace vlm

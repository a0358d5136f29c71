// How the file layer finds files: names matched ignoring case as on DOS, and
// replacements written where symbolic links lead.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/dos/files.h"
#include "platform/dos/replacement_file.h"
#include "support/io_failure.h"
#include "support/test_support.h"

namespace vlm::platform {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

// Three bytes, unlike the four-byte link targets and the names that Put stores, so old content
// left in place or not cut off shows in a comparison.
const std::vector<std::uint8_t> kNew = {9, 8, 7};

class FileNamesTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  // A file whose content is its own name, to tell which one a lookup found.
  void Put(const std::string& name) const {
    WriteBytes(dir / name, std::vector<std::uint8_t>(name.begin(), name.end()));
  }
  // Reads through ReadWholeFile, so the name passes through the lookup under test; the text
  // returned is the stored spelling of the file that was opened.
  std::string ContentOf(const std::string& name) const {
    const auto bytes = ReadWholeFile(Path(name));
    return {bytes.begin(), bytes.end()};
  }
};

TEST_F(FileNamesTest, AnExistingFileIsFoundWhateverTheCaseOfItsNameAndFolders) {
  VELMARIN_UNIX_ONLY("Windows keeps no two names that differ only in case");
  fs::create_directories(dir / "DATA" / "Deep");
  for (const char* name :
       {"GAME.EXE", "Names.Dat", "DATA/MINE.VLM", "DATA/Deep/x.vlm", "twin", "TWIN", "Twin2", "tWIN2"}) {
    Put(name);
  }
  // `found` serves as both the stored path and, because of Put, the expected content. For "twin2"
  // neither Twin2 nor tWIN2 is exact; 'T' (84) sorts before 't' (116), so Twin2 is expected.
  struct Case {
    const char* asked;
    const char* found;
  } cases[] = {
      {"GAME.EXE", "GAME.EXE"},
      {"game.exe", "GAME.EXE"},
      {"Game.Exe", "GAME.EXE"},
      {"names.dat", "Names.Dat"},
      {"data/mine.vlm", "DATA/MINE.VLM"},
      {"Data/DEEP/X.VLM", "DATA/Deep/x.vlm"},
      {"./data/../game.exe", "GAME.EXE"},
      // Two names that differ only in case: the exact one, else the first in sorted order.
      {"twin", "twin"},
      {"TWIN", "TWIN"},
      {"Twin", "TWIN"},
      {"twin2", "Twin2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_TRUE(CanOpenReadWrite(Path(c.asked)));
    // The size is the length of the stored name, 13 for DATA/MINE.VLM. It cannot tell twin from
    // TWIN; the content checks below do.
    EXPECT_EQ(FileSizeOf(Path(c.asked)), static_cast<std::int64_t>(std::string(c.found).size()));
    EXPECT_EQ(ContentOf(c.asked), c.found);
    const auto range = ReadFileRange(Path(c.asked), 0, 2);
    EXPECT_EQ(std::string(range.begin(), range.end()), std::string(c.found).substr(0, 2));
  }
  // The folder is matched ignoring case too. The result holds bare names as stored, and x.vlm in
  // the subfolder Deep is not listed.
  auto listed = ListFiles(Path("data/"), ".vlm");
  EXPECT_EQ(listed, std::vector<std::string>{"MINE.VLM"});
}

TEST_F(FileNamesTest, FailuresNameTheFileAsTheCallerSpeltIt) {
  Put("LOCKED");
  ::chmod(Path("LOCKED").c_str(), 0444);
  fs::create_directory(dir / "DATA");
  // Each `asked` differs in case from what is on disk or names something absent, so an error that
  // reported the resolved path, such as LOCKED for "locked", would fail the comparison below.
  struct Case {
    const char* asked;
    DosError code;
  } cases[] = {
      {"locked", DosError::AccessDenied},
      {"data/missing.vlm", DosError::FileNotFound},  // the folder is found, the file is not
      {"nofolder/missing.vlm", DosError::PathNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_FALSE(CanOpenReadWrite(Path(c.asked)));
    try {
      // A read-only file is read; it fails when it is to be written.
      if (c.code == DosError::AccessDenied) {
        // Six bytes, because Put wrote the name LOCKED as the content.
        EXPECT_EQ(ReadWholeFile(Path(c.asked)).size(), 6u);
        ReplaceWholeFile(Path(c.asked), std::vector<std::uint8_t>{1});
      } else {
        ReadWholeFile(Path(c.asked));
      }
      ADD_FAILURE() << "no failure";
    } catch (const IoFailure& failure) {
      EXPECT_EQ(failure.code(), c.code);
      EXPECT_EQ(failure.path(), Path(c.asked));
    }
  }
}

TEST_F(FileNamesTest, AReplacementGoesToTheFileFoundAndANewFileKeepsTheGivenName) {
  VELMARIN_UNIX_ONLY("Windows keeps no two names that differ only in case");
  fs::create_directory(dir / "DATA");
  Put("GAME.EXE");
  Put("twin");
  Put("TWIN");
  ReplaceWholeFile(Path("game.exe"), kNew);
  // Only the folder has a match here: data leads to DATA, while New.vlm matches nothing and keeps
  // its spelling.
  ReplaceWholeFile(Path("data/New.vlm"), kNew);
  ReplaceWholeFile(Path("Twin"), kNew);  // TWIN, the first in sorted order
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), kNew);
  EXPECT_EQ(ReadBytes(dir / "DATA/New.vlm"), kNew);
  EXPECT_EQ(ReadBytes(dir / "TWIN"), kNew);
  EXPECT_EQ(ContentOf("twin"), "twin");
  // The full listing also shows that no second file called game.exe or Twin was created beside the
  // ones found.
  EXPECT_EQ(test::SortedEntries(dir.path()), (std::vector<std::string>{"DATA", "GAME.EXE", "TWIN", "twin"}));
  EXPECT_EQ(test::SortedEntries(dir / "DATA"), std::vector<std::string>{"New.vlm"});
}

// Every writer replaces files through ReplacementFile; here are the link
// arrangements it must write through. `link` is the name written; `real` the
// file that must get the content (empty: the write must fail).
TEST_F(FileNamesTest, AReplacementWritesWhereTheLinksLeadAndKeepsThem) {
  VELMARIN_UNIX_ONLY("symbolic links");
  // The first entry of `links` is the one written through. A relative target counts from the
  // link's own folder: sub/f holding ../other/f.real leads to other/f.real. `code` is read only
  // when `real` is empty.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link, what it holds
    bool target_exists;
    std::string real;
    DosError code = DosError::DiskWrite;
  };
  const std::string other = Path("other");
  const Case cases[] = {
      {"a link beside its target", {{"f", "f.real"}}, true, "f.real"},
      {"a chain of two links", {{"f", "hop"}, {"hop", "other/f.real"}}, true, "other/f.real"},
      {"a link into another folder, absolute", {{"f", other + "/f.real"}}, true, "other/f.real"},
      {"a link into another folder, relative", {{"sub/f", "../other/f.real"}}, true, "other/f.real"},
      {"a linked name found ignoring case", {{"F", "other/f.real"}}, true, "other/f.real"},
      {"a dangling link", {{"f", "other/f.real"}}, false, "other/f.real"},
      {"a dangling link into a missing folder", {{"f", "nofolder/f.real"}}, false, "", DosError::PathNotFound},
      {"a loop of links", {{"f", "hop"}, {"hop", "f"}}, false, "", DosError::PathNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases reuse names such as f and hop, and create_symlink fails on an existing name, so each
    // case starts from an emptied folder.
    fs::remove_all(dir.path());
    fs::create_directories(dir / "other");
    fs::create_directories(dir / "sub");
    for (const auto& [link, holds] : c.links) fs::create_symlink(holds, dir / link);
    if (c.target_exists) {
      WriteBytes(dir / c.real, {1, 2, 3, 4});
      fs::permissions(dir / c.real, static_cast<fs::perms>(0640));
    }
    // The link F is written as "f" so that the case-insensitive lookup has to find the link before
    // it is followed.
    const std::string written = c.links.front().first == "F" ? "f" : c.links.front().first;
    if (c.real.empty()) {
      EXPECT_EQ(test::CodeOf([&] { ReplaceWholeFile(Path(written), kNew); }), c.code);
      // Starts as a code that no case expects, so the comparison below passes only if Create sets
      // it.
      DosError error = DosError::DiskRead;
      EXPECT_FALSE(ReplacementFile::Create(Path(written), &error));
      EXPECT_EQ(error, c.code);
    } else {
      ReplaceWholeFile(Path(written), kNew);
      EXPECT_EQ(ReadBytes(dir / c.real), kNew);
      // A dangling link had no target before the write, so there are no earlier permission bits to
      // compare.
      if (c.target_exists) {
        EXPECT_EQ(test::PermissionBits(dir / c.real), 0640u);
      }
      EXPECT_EQ(ContentOf(c.links.front().first), std::string(kNew.begin(), kNew.end()));
    }
    // Renaming the new file over the link itself would leave a regular file there; the link must
    // survive with the same text it held, also after a failed write.
    for (const auto& [link, holds] : c.links) {
      EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
      EXPECT_EQ(fs::read_symlink(dir / link), holds) << link;
    }
    // No temporary file stays anywhere.
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
      // None of the links, targets or folders set up here begins with a dot, so a name that does
      // was left by the write.
      EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
    }
  }
}

}  // namespace
}  // namespace vlm::platform

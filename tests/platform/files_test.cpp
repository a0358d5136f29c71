// The DOS-style file layer: existence as "opens for reading and writing",
// DOS error numbers, whole-file replacement and injected failures.
#include "platform/dos/files.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/dos/places.h"
#include "platform/dos/replacement_file.h"
#include "support/io_failure.h"
#include "support/test_support.h"

namespace vlm::platform {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

const std::vector<std::uint8_t> kOld = {1, 2, 3, 4, 5};
const std::vector<std::uint8_t> kNew = {9, 8, 7};

using test::CodeOf;

class FilesTest : public ::testing::Test {
 protected:
  void TearDown() override { ClearFaults(); }
  TempDir dir;
  std::string Path(const std::string& name) const { return (dir / name).string(); }
};

TEST_F(FilesTest, CanOpenReadWriteOnlyForWritableRegularFiles) {
  WriteBytes(dir / "plain", kOld);
  WriteBytes(dir / "locked", kOld);
  fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::create_directory(dir / "folder");
  struct Case {
    const char* name;
    bool opens;
  } cases[] = {
      {"plain", true}, {"locked", false}, {"missing", false}, {"no-such-dir/plain", false}, {"folder", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CanOpenReadWrite(Path(c.name)), c.opens) << c.name;
}

TEST_F(FilesTest, FailuresCarryTheDosErrorNumbers) {
  WriteBytes(dir / "locked", kOld);
  fs::permissions(dir / "locked", fs::perms::owner_read);
  struct Case {
    const char* name;
    DosError code;
  } cases[] = {
      {"missing", DosError::FileNotFound},
      {"no-such-dir/file", DosError::PathNotFound},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodeOf([&] { FileSizeOf(Path(c.name)); }), c.code) << c.name;
    EXPECT_EQ(CodeOf([&] { ReadWholeFile(Path(c.name)); }), c.code) << c.name;
  }
  // A file that is only read is opened for reading: a read-only one is read,
  // though it counts as missing where it is to be written.
  EXPECT_EQ(FileSizeOf(Path("locked")), 5);
  EXPECT_EQ(ReadWholeFile(Path("locked")), kOld);
  EXPECT_TRUE(CanOpenForReading(Path("locked")));
  EXPECT_TRUE(IsReadOnlyFile(Path("locked")));
  EXPECT_FALSE(CanOpenReadWrite(Path("locked")));
  fs::create_directory(dir / "folder");
  for (const char* name : {"missing", "no-such-dir/file", "folder"}) {
    EXPECT_FALSE(CanOpenForReading(Path(name))) << name;
    EXPECT_FALSE(IsReadOnlyFile(Path(name))) << name;
  }
}

TEST_F(FilesTest, ReadsSizesWholeFilesAndRanges) {
  WriteBytes(dir / "f", kOld);
  EXPECT_EQ(FileSizeOf(Path("f")), 5);
  EXPECT_EQ(ReadWholeFile(Path("f")), kOld);
  EXPECT_EQ(ReadFileRange(Path("f"), 1, 2), (std::vector<std::uint8_t>{2, 3}));
  EXPECT_EQ(ReadFileRange(Path("f"), 3, 10), (std::vector<std::uint8_t>{4, 5}));  // fewer at the end
  EXPECT_TRUE(ReadFileRange(Path("f"), 9, 4).empty());
}

TEST_F(FilesTest, ReplaceCreatesAndReplacesKeepingPermissionBits) {
  ReplaceWholeFile(Path("new"), kNew);
  EXPECT_EQ(ReadBytes(dir / "new"), kNew);

  WriteBytes(dir / "old", kOld);
  fs::permissions(dir / "old", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ReplaceWholeFile(Path("old"), kNew);
  EXPECT_EQ(ReadBytes(dir / "old"), kNew);
  if (!test::OnWindows) {  // Windows files have no permission bits to keep
    EXPECT_EQ(fs::status(dir / "old").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  }
  EXPECT_EQ(test::SortedEntries(dir.path()), (std::vector<std::string>{"new", "old"}));
}

TEST_F(FilesTest, ReplaceRefusesReadOnlyTargetsAndMissingDirectories) {
  WriteBytes(dir / "locked", kOld);
  fs::permissions(dir / "locked", fs::perms::owner_read);
  EXPECT_EQ(CodeOf([&] { ReplaceWholeFile(Path("locked"), kNew); }), DosError::AccessDenied);
  EXPECT_EQ(ReadBytes(dir / "locked"), kOld);
  EXPECT_EQ(CodeOf([&] { ReplaceWholeFile(Path("no-such-dir/f"), kNew); }), DosError::PathNotFound);

  DosError error = DosError::DiskRead;
  EXPECT_FALSE(ReplacementFile::Create(Path("no-such-dir/f"), &error));
  EXPECT_EQ(error, DosError::PathNotFound);
}

TEST_F(FilesTest, UncommittedReplacementLeavesNothingBehind) {
  WriteBytes(dir / "f", kOld);
  {
    auto file = ReplacementFile::Create(Path("f"));
    ASSERT_TRUE(file);
    file->Write(kNew);
  }
  EXPECT_EQ(ReadBytes(dir / "f"), kOld);
  EXPECT_EQ(test::SortedEntries(dir.path()), std::vector<std::string>{"f"});
}

// A failure at any step of a replacement leaves the old file byte for byte
// and no temporary file.
TEST_F(FilesTest, InjectedFailureAtAnyStepKeepsTheOldFile) {
  struct Case {
    FileOp op;
    int error_number;
    DosError code;
  } cases[] = {
      {FileOp::Open, EACCES, DosError::AccessDenied}, {FileOp::Open, EMFILE, DosError::TooManyOpenFiles},
      {FileOp::Write, ENOSPC, DosError::DiskWrite},   {FileOp::Flush, EIO, DosError::DiskWrite},
      {FileOp::Rename, EIO, DosError::DiskWrite},     {FileOp::SetPermissions, EPERM, DosError::AccessDenied},
  };
  for (const Case& c : cases) {
    WriteBytes(dir / "f", kOld);
    InjectFault(c.op, 1, c.error_number);
    EXPECT_EQ(CodeOf([&] { ReplaceWholeFile(Path("f"), kNew); }), c.code) << static_cast<int>(c.op);
    EXPECT_EQ(ReadBytes(dir / "f"), kOld);
    EXPECT_EQ(test::SortedEntries(dir.path()), std::vector<std::string>{"f"});
    ClearFaults();
  }
}

// A file system without permission bits (FAT) refuses every change of mode.
// A new file has no bits to lose and takes the mode it is given; an existing
// file's bits would be lost, and a failure of the disk is a failure anyway.
TEST_F(FilesTest, ARefusedChangeOfModeStopsOnlyTheReplacementOfAnExistingFile) {
  struct Case {
    bool exists;
    int error_number;
    bool written;
  } cases[] = {
      {false, ENOSYS, true}, {false, EPERM, true},  {false, EOPNOTSUPP, true},
      {false, EIO, false},   {true, ENOSYS, false}, {true, EPERM, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.exists ? "existing, " : "new, ") + std::strerror(c.error_number));
    std::filesystem::remove(dir / "f");
    if (c.exists) WriteBytes(dir / "f", kOld);
    InjectFault(FileOp::SetPermissions, 1, c.error_number);
    const auto replace = [&] { ReplaceWholeFile(Path("f"), kNew); };
    if (c.written) {
      EXPECT_NO_THROW(replace());
      EXPECT_EQ(ReadBytes(dir / "f"), kNew);
    } else {
      EXPECT_THROW(replace(), IoFailure);
      EXPECT_EQ(test::SortedEntries(dir.path()), c.exists ? std::vector<std::string>{"f"} : std::vector<std::string>{});
    }
    ClearFaults();
  }
}

// A folder that takes no new file (here: the temporary file refused with
// EACCES) is named in a line of its own below the report.
TEST_F(FilesTest, AFolderThatRefusesTheNewFileIsNamed) {
  WriteBytes(dir / "f", kOld);
  InjectFault(FileOp::Open, 1, EACCES);
  try {
    ReplaceWholeFile(Path("f"), kNew);
    ADD_FAILURE() << "no failure";
  } catch (const IoFailure& failure) {
    const std::string report = failure.Report();
    const std::string head = "Runtime error 5: creating " + Path("f") + "\nThe folder ";
    const std::string tail = " must be writable: the new file is written there first, then renamed over the old one.";
    ASSERT_TRUE(report.starts_with(head) && report.ends_with(tail)) << report;
    const std::string folder = report.substr(head.size(), report.size() - head.size() - tail.size());
    // The folder by its real path, as the system spells it.
    if (!test::OnWindows) {
      EXPECT_EQ(folder, std::filesystem::canonical(dir.path()).string());
    }
    EXPECT_FALSE(folder.empty());
  }
  ClearFaults();
  // Other failures keep the one line.
  try {
    ReplaceWholeFile(Path("no-such-dir/f"), kNew);
    ADD_FAILURE() << "no failure";
  } catch (const IoFailure& failure) {
    EXPECT_EQ(failure.Report(), "Runtime error 3: creating " + Path("no-such-dir/f"));
  }
}

// Two files put in place together: a failure of either rename, or of any
// step before, leaves both old; afterwards both are new.
TEST_F(FilesTest, CommitBothPutsBothOrNeitherInPlace) {
  for (int failing_rename = 0; failing_rename <= 2; ++failing_rename) {
    SCOPED_TRACE(failing_rename);
    WriteBytes(dir / "a", kOld);
    WriteBytes(dir / "b", kOld);
    {
      ReplacementFile a = ReplacementFile::CreateOrFail(Path("a"));
      ReplacementFile b = ReplacementFile::CreateOrFail(Path("b"));
      a.Write(kNew);
      b.Write(kNew);
      if (failing_rename) {
        InjectFault(FileOp::Rename, failing_rename, EIO);
        EXPECT_EQ(CodeOf([&] { CommitBoth(a, b); }), DosError::DiskWrite);
        ClearFaults();
      } else {
        CommitBoth(a, b);
      }
    }
    const auto expected = failing_rename ? kOld : kNew;
    EXPECT_EQ(ReadBytes(dir / "a"), expected);
    EXPECT_EQ(ReadBytes(dir / "b"), expected);
    EXPECT_EQ(test::SortedEntries(dir.path()), (std::vector<std::string>{"a", "b"}));
  }
}

// Once the new file is in place, a failed flush of its folder is still a
// failed write: the content may not have reached the disk. A line below the
// report says that the file was written.
TEST_F(FilesTest, FailedFlushOfTheFolderIsAFailedWrite) {
  WriteBytes(dir / "f", kOld);
  InjectFault(FileOp::FlushFolder, 1, EIO);
  EXPECT_EQ(test::ReportOf([&] { ReplaceWholeFile(Path("f"), kNew); }),
            "Runtime error 101: flushing the folder of " + Path("f") +
                "\nThe file was written but may not survive a power cut.");
  EXPECT_EQ(ReadBytes(dir / "f"), kNew);
  EXPECT_EQ(test::SortedEntries(dir.path()), std::vector<std::string>{"f"});
}

TEST_F(FilesTest, ReplacementKeepsOwnerAndGroup) {
  VELMARIN_UNIX_ONLY("owners, groups and set-id bits");
#ifndef _WIN32
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  WriteBytes(dir / "f", kOld);
  ASSERT_EQ(::chown(Path("f").c_str(), 1234, 5678), 0);
  ::chmod(Path("f").c_str(), 02775);  // a set-id bit, which a change of owner clears
  ReplaceWholeFile(Path("f"), kNew);
  struct stat info {};
  ASSERT_EQ(::stat(Path("f").c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 1234u);
  EXPECT_EQ(info.st_gid, 5678u);
  EXPECT_EQ(info.st_mode & 07777, 02775u);
#endif
}

// A signal that ends the program during a replacement takes the temporary
// file with it; the old file stays whole.
TEST_F(FilesTest, EndingSignalDuringAReplacementRemovesTheTemporaryFile) {
  VELMARIN_UNIX_ONLY("POSIX signals");
#ifndef _WIN32
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal_number);
    WriteBytes(dir / "f", kOld);
    EXPECT_EXIT(
        {
          auto file = ReplacementFile::Create(Path("f"));
          if (file) file->Write(kNew);
          ::raise(signal_number);
          std::_Exit(0);
        },
        testing::KilledBySignal(signal_number), "");
    EXPECT_EQ(ReadBytes(dir / "f"), kOld);
    EXPECT_EQ(test::SortedEntries(dir.path()), std::vector<std::string>{"f"});
  }
#endif
}

#ifndef _WIN32
// Past the file-size limit (ulimit -f) a replacement fails like any write,
// instead of SIGXFSZ ending the program half-way. Ends the process with the
// failure's DOS error number.
[[noreturn]] void ReplaceUnderAFileSizeLimit(const std::string& path) {
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = 4096;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  try {
    ReplaceWholeFile(path, std::vector<std::uint8_t>(10000, 1));
  } catch (const IoFailure& failure) {
    std::_Exit(static_cast<int>(failure.code()));
  }
  std::_Exit(0);
}
#endif

TEST_F(FilesTest, WritePastTheFileSizeLimitIsAFailedWrite) {
  VELMARIN_UNIX_ONLY("a file-size limit (ulimit -f)");
#ifndef _WIN32
  WriteBytes(dir / "f", kOld);
  EXPECT_EXIT(ReplaceUnderAFileSizeLimit(Path("f")), testing::ExitedWithCode(101), "");
  EXPECT_EQ(ReadBytes(dir / "f"), kOld);
  EXPECT_EQ(test::SortedEntries(dir.path()), std::vector<std::string>{"f"});
#endif
}

TEST_F(FilesTest, InjectedFaultHitsOnlyTheNthOperation) {
  WriteBytes(dir / "f", kOld);
  InjectFault(FileOp::Open, 2, ENOENT);
  EXPECT_TRUE(CanOpenReadWrite(Path("f")));
  EXPECT_FALSE(CanOpenReadWrite(Path("f")));
  EXPECT_TRUE(CanOpenReadWrite(Path("f")));

  InjectFault(FileOp::Write, 2, ENOSPC);
  auto file = ReplacementFile::Create(Path("g"));
  ASSERT_TRUE(file);
  file->Write(kOld);
  EXPECT_THROW(file->Write(kNew), IoFailure);
}

// The rest of a file appended to a replacement: by the system's copy, or
// through the buffer from wherever the system said it cannot copy (another
// file system, an old kernel, a file system without the call); a failed write
// of the system's copy still keeps the old file.
TEST_F(FilesTest, CopyFromAppendsTheRestWhetherTheSystemCopiesOrNot) {
  std::vector<std::uint8_t> source(200'000);  // more than one piece of the buffer
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  constexpr std::size_t kFrom = 4'099;
  std::vector<std::uint8_t> expected = kNew;
  expected.insert(expected.end(), source.begin() + kFrom, source.end());
  struct Case {
    const char* name;
    FileOp op;
    int nth, error_number;
    bool fails;
  } cases[] = {
      {"the system's copy", FileOp::SystemCopy, 0, 0, false},
      {"another file system", FileOp::SystemCopy, 1, EXDEV, false},
      {"no such call", FileOp::SystemCopy, 1, ENOSYS, false},
      {"not for these files", FileOp::SystemCopy, 1, EINVAL, false},
      {"not after the first piece", FileOp::SystemCopy, 2, EOPNOTSUPP, false},
      {"a full disk", FileOp::Write, 2, ENOSPC, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(dir / "source", source);
    WriteBytes(dir / "f", kOld);
    if (c.nth > 0) InjectFault(c.op, c.nth, c.error_number);
    const auto replace = [&] {
      auto file = ReplacementFile::Create(Path("f"));
      ASSERT_TRUE(file);
      file->Write(kNew);
      file->CopyFrom(Path("source"), kFrom);
      file->Commit();
    };
    if (c.fails) {
      EXPECT_EQ(CodeOf(replace), DosError::DiskWrite);
      EXPECT_EQ(ReadBytes(dir / "f"), kOld);
    } else {
      replace();
      EXPECT_EQ(ReadBytes(dir / "f"), expected);
    }
    EXPECT_EQ(test::SortedEntries(dir.path()), (std::vector<std::string>{"f", "source"}));
    ClearFaults();
  }
}

#ifdef __linux__
// A real refusal: the system does not copy between two file systems of
// different kinds (a RAM disk and the test's folder).
TEST_F(FilesTest, CopyFromAnotherFileSystemGoesThroughTheBuffer) {
  struct stat shm {
  }, here{};
  if (::stat("/dev/shm", &shm) != 0 || ::stat(dir.path().c_str(), &here) != 0 || shm.st_dev == here.st_dev) {
    GTEST_SKIP() << "no RAM disk on another file system at /dev/shm";
  }
  const TempDir ram_disk_name;  // a unique name only
  const fs::path source = fs::path("/dev/shm") / ram_disk_name.path().filename();
  std::vector<std::uint8_t> bytes(100'000);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i % 253);
  WriteBytes(source, bytes);
  WriteBytes(dir / "f", kOld);
  {
    auto file = ReplacementFile::Create(Path("f"));
    ASSERT_TRUE(file);
    file->CopyFrom(source.string(), 10);
    file->Commit();
  }
  fs::remove(source);
  EXPECT_EQ(ReadBytes(dir / "f"), std::vector<std::uint8_t>(bytes.begin() + 10, bytes.end()));
}
#endif

TEST_F(FilesTest, ListFilesMatchesTheExtensionWithoutCase) {
  for (const char* name : {"a.vlm", "B.VLM", "c.Vlm", "d.vlmx", ".hidden.vlm", "e.txt"}) WriteBytes(dir / name, kOld);
  fs::create_directory(dir / "folder.vlm");
  auto names = ListFiles(dir.path().string(), ".vlm");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"B.VLM", "a.vlm", "c.Vlm"}));
  EXPECT_TRUE(ListFiles(Path("missing"), ".vlm").empty());
}

#ifndef _WIN32
// The listing's own kinds decide without a look at each file, except for a
// link, which is followed: to a file it is listed, to a folder or nowhere not.
TEST_F(FilesTest, ListFilesTakesRegularFilesAndLinksToThem) {
  WriteBytes(dir / "plain.vlm", kOld);
  fs::create_directory(dir / "folder");
  fs::create_symlink(dir / "plain.vlm", dir / "linked.vlm");
  fs::create_symlink(dir / "folder", dir / "to_folder.vlm");
  fs::create_symlink(dir / "gone", dir / "dangling.vlm");
  ASSERT_EQ(::mkfifo(Path("pipe.vlm").c_str(), 0600), 0);
  auto names = ListFiles(dir.path().string(), ".vlm");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"linked.vlm", "plain.vlm"}));
}
#endif

// "~/" at the start stands for the home folder, and nothing else does.
TEST(HomeFolder, OnlyALeadingTildeSlashIsTheHome) {
  const test::ScopedVariable home("HOME", std::string("/home/ann"));
  const struct {
    const char* path;
    const char* expanded;
  } cases[] = {
      {"~/games/f1", "/home/ann/games/f1"}, {"~/", "/home/ann/"},         {"~", "~"},
      {"~bob/games", "~bob/games"},         {"games/~/f1", "games/~/f1"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WithHomeExpanded(c.path), c.expanded) << c.path;
  const test::ScopedVariable no_home("HOME", std::nullopt);
  EXPECT_EQ(WithHomeExpanded("~/games"), "~/games");
}

TEST(IoError, ErrnoMapsOntoDosNumbers) {
  struct Case {
    int error_number;
    bool writing;
    DosError code;
  } cases[] = {
      {ENOENT, false, DosError::FileNotFound},    {ENOTDIR, false, DosError::PathNotFound},
      {EMFILE, true, DosError::TooManyOpenFiles}, {EACCES, true, DosError::AccessDenied},
      {EROFS, true, DosError::AccessDenied},      {EIO, false, DosError::DiskRead},
      {EIO, true, DosError::DiskWrite},           {ENOSPC, true, DosError::DiskWrite},
  };
  for (const Case& c : cases) EXPECT_EQ(DosErrorFromErrno(c.error_number, c.writing), c.code) << c.error_number;
}

TEST(IoError, ReportNamesNumberWhatAndPath) {
  const IoFailure failure(DosError::PathNotFound, "creating", "data/x.vlm");
  EXPECT_EQ(failure.Report(), "Runtime error 3: creating data/x.vlm");
}

}  // namespace
}  // namespace vlm::platform

// A small FAT file system of the test's own, made with mkfs.vfat and mounted
// in user space with fusefat, so that the writers can be tried on a disk that
// keeps no permission bits (every file reads as mode 0700; a change of mode
// fails with ENOSYS). Unmounted, and its image removed, when the object goes.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace vlm::test {

class FatVolume {
 public:
  FatVolume() {
    namespace fs = std::filesystem;
#ifdef _WIN32
    why_not_ = "Unix only: FUSE";
#else
    const std::string mkfs = Found({"/usr/sbin/mkfs.vfat", "/sbin/mkfs.vfat", "/usr/bin/mkfs.vfat"});
    const std::string fusefat = Found({"/usr/bin/fusefat", "/usr/local/bin/fusefat"});
    fusermount_ = Found({"/usr/bin/fusermount", "/bin/fusermount", "/usr/bin/fusermount3"});
    if (mkfs.empty() || fusefat.empty() || fusermount_.empty()) {
      why_not_ = "mkfs.vfat (dosfstools), fusefat and fusermount are needed for a FAT volume";
      return;
    }
    if (!fs::exists("/dev/fuse")) {
      why_not_ = "no /dev/fuse: FUSE file systems cannot be mounted here";
      return;
    }
    const fs::path image = dir_ / "fat.img";
    {
      std::vector<std::uint8_t> none;
      WriteBytes(image, none);
    }
    fs::resize_file(image, 16 << 20);
    const RunResult made = RunProgram(mkfs, {"-n", "VELMARIN", image.string()}, dir_.path());
    if (made.exit_code != 0) {
      why_not_ = "mkfs.vfat failed: " + made.err;
      return;
    }
    fs::create_directory(mount_point());
    const RunResult mounted = RunProgram(fusefat, {"-o", "rw+", image.string(), mount_point().string()}, dir_.path());
    if (mounted.exit_code != 0) {
      why_not_ = "fusefat could not mount a FAT image (not allowed here?): " + mounted.err;
      return;
    }
    mounted_ = true;
#endif
  }
  ~FatVolume() {
    // A file system still busy a moment after the last program closed its
    // files is let go lazily, so that no mount outlives the test.
    if (mounted_ && RunProgram(fusermount_, {"-u", mount_point().string()}, dir_.path()).exit_code != 0)
      RunProgram(fusermount_, {"-u", "-z", mount_point().string()}, dir_.path());
  }
  FatVolume(const FatVolume&) = delete;
  FatVolume& operator=(const FatVolume&) = delete;

  // Empty when mounted; else why not, for GTEST_SKIP.
  const std::string& why_not() const { return why_not_; }
  std::filesystem::path mount_point() const { return dir_ / "fat"; }

 private:
  static std::string Found(std::initializer_list<const char*> candidates) {
    for (const char* path : candidates)
      if (std::filesystem::exists(path)) return path;
    return "";
  }

  TempDir dir_;
  std::string fusermount_;
  std::string why_not_;
  bool mounted_ = false;
};

}  // namespace vlm::test

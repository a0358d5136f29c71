// Catches what the code under test writes on standard error (the text screen)
// into a file, for the lifetime of the object.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/test_support.h"

namespace vlm::test {

class StderrCapture {
 public:
  StderrCapture() : path_(dir_ / "err") {
    std::fflush(stderr);
    saved_ = ::dup(2);
    WriteBytes(path_, {});
    const int fd = ::open(path_.c_str(), O_WRONLY | O_TRUNC);
    ::dup2(fd, 2);
    ::close(fd);
  }
  ~StderrCapture() { Restore(); }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Everything written so far; stops the capture.
  std::string Text() {
    Restore();
    return ReadText(path_);
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    ::dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
  }
  TempDir dir_;
  std::filesystem::path path_;
  int saved_ = -1;
};

}  // namespace vlm::test

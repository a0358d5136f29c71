// The DOS error number an action fails with, for tests of the fatal I/O path.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/dos/io_error.h"

namespace vlm::test {

// The error number of the IoFailure the action throws; a test failure when it
// throws none.
inline platform::DosError CodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::IoFailure& e) {
    return e.code();
  }
  ADD_FAILURE() << "no IoFailure was thrown";
  return platform::DosError::DiskRead;
}

}  // namespace vlm::test

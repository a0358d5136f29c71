// Where the editor keeps its unsaved changes against a crash: a file of each
// editor process, PID-N.recovery, in the per-user data home's
// velmarind/recovery/ folder; and which files there are of editors that no
// longer run.
#pragma once

#include <string>
#include <vector>

namespace vlm {

struct RecoveryFiles {
  std::string own;                // this process's file (not made yet); empty: none is kept
  std::vector<std::string> left;  // files of editors that ended without saving, oldest process first
};

// None kept where there is no per-user data home, or with VELMARIND_RECOVERY=off
// (the tests' runs of the editor).
RecoveryFiles FindRecoveryFiles();

}  // namespace vlm

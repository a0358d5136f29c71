// The editor on the built-in season (or on a season file made from it), run
// through whole replay scripts for the event loop's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "season/season.h"
#include "support/editor_session.h"
#include "support/test_support.h"

namespace vlm::test {

inline const Season& BuiltIn() {
  static const Season season = [] {
    Season s;
    LoadBuiltInSeason(s);
    return s;
  }();
  return season;
}

// The editor on the built-in season (or data/NAME.vlm made from it by `change`).
// The scripts end with a pause, so that the last action runs to its end before
// the run ends.
class EventLoop : public ::testing::Test {
 protected:
  int Run(const std::string& script) { return session_.Run("wait 10\n" + script + "\nwait 400\n"); }
  int RunOn(void (*change)(Season&), const std::string& script) {
    static Season season;
    season = BuiltIn();
    change(season);
    PackSeason(season);
    const SeasonImage image = MakeSeasonImage(season);
    test::WriteBytes(session_.DataDir() / "changed.vlm", {image.begin(), image.end()});
    return session_.Run("wait 10\n" + script + "\nwait 400\n", {"changed"});
  }
  EditorSession session_;
};

}  // namespace vlm::test

// Running the real editor in the test's own process: velmarin started as if
// from a scratch directory (so its data folder is that directory's data/),
// driven by a replay script on the headless host, with the season and the
// video memory left to inspect afterwards. Also a seeded generator of long
// random scripts for robustness runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program.h"
#include "support/test_support.h"

namespace vlm::test {

class EditorSession {
 public:
  EditorSession();

  // Runs `velmarin ARGS...` on the headless host with the script; returns the
  // exit code. Shots named in the script land in Dir(). A malformed script is
  // a test failure and returns -1. The script's clock starts at the editor's
  // first poll, which is its start waiting for the mouse buttons to be up: a
  // click in the first step is taken by that wait, so scripts begin with one.
  int Run(const std::string& script, const std::vector<std::string>& args = {}, const RunOptions& options = {});

  const std::filesystem::path& Dir() const { return dir_.path(); }
  std::filesystem::path DataDir() const { return dir_.path() / "data"; }

  // What the last run left: whether every step had happened when the editor
  // ended, and the virtual time at its end and at the script's start.
  bool ScriptDone() const { return script_done_; }
  std::uint64_t EndMs() const { return end_ms_; }
  std::uint64_t StartMs() const { return start_ms_; }
  // The clipboard's text when the editor ended, and every window title it set, in order.
  const std::string& Clipboard() const { return clipboard_; }
  const std::vector<std::string>& Titles() const { return titles_; }
  // The words the last run gave the screen reader, in order.
  const std::vector<std::string>& Announced() const { return announced_; }

  // The video memory (palette indices, no pointer) as the editor left it.
  static std::vector<std::uint8_t> Screen();
  static int ScreenPixel(int x, int y);

  std::vector<std::uint32_t> ShotColours(const std::string& name) const;

 private:
  TempDir dir_;
  bool script_done_ = false;
  std::uint64_t end_ms_ = 0;
  std::uint64_t start_ms_ = 0;
  std::string clipboard_;
  std::vector<std::string> titles_;
  std::vector<std::string> announced_;
};

// A shot's pixels as 0xRRGGBB, row by row; empty when the shot is missing or
// not 320 x 200.
std::vector<std::uint32_t> ShotColours(const std::filesystem::path& path);

// What palette entry `index` shows as in a shot, with the DAC as it is now.
std::uint32_t ColourOf(int index);

// What a random script may do. Boxes are inclusive screen rectangles.
struct Box {
  int x1, y1, x2, y2;
};

struct RandomScriptOptions {
  std::uint32_t seed = 1;
  int steps = 2000;
  // Clicks and drags never start or end in these boxes (by default the
  // "Quit" button, so that the run goes on to the end).
  std::vector<Box> avoid{{244, 94, 319, 106}};
  // Every this many steps the script types Esc, "500" and Enter, which closes
  // any text entry with a valid value (and does nothing on the main screen).
  int recover_every = 40;
  // Relative weights of the step kinds.
  int left_clicks = 8, right_clicks = 2, drags = 3, holds = 2, keys = 4, waits = 1;
};

std::string RandomEditorScript(const RandomScriptOptions& options);

}  // namespace vlm::test

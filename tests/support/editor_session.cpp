/*
 * Runs the editor inside the test process on a headless host and keeps what it did for the test to
 * check. Run parses the script, resets the simulated machine, leaves the script and shot folder in
 * file-level variables, and starts the program, which builds its host through OpenRecordingHost.
 * That host fills the shared record as it runs and as it is destroyed, and Run then copies the
 * record into the session. Since the variables and the machine are shared by all sessions, runs
 * must not overlap, and Screen and ColourOf show the latest run of any session.
 */
#include "support/editor_session.h"

#include <gtest/gtest.h>

#include <random>

#include "app/program.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script.h"
#include "platform/pc/adapter.h"
#include "platform/pc/machine.h"
#include "platform/png/png_reader.h"

namespace vlm::test {

namespace {

// What the host saw, kept when the program deletes it.
struct HostRecord {
  bool script_done = false;
  std::uint64_t end_ms = 0, start_ms = 0;
  std::string clipboard;
  std::vector<std::string> titles;
  std::vector<std::string> announced;
};

class RecordingHost : public platform::HeadlessHost {
 public:
  RecordingHost(platform::Script script, std::string shots, HostRecord* record)
      : HeadlessHost(std::move(script), std::move(shots)), record_(record) {}
  // The values are read here because the base class part, which holds them, is still alive while
  // this body runs.
  ~RecordingHost() override {
    record_->script_done = ScriptDone();
    record_->end_ms = NowMs();
    record_->start_ms = StartMs();
    record_->clipboard = Clipboard();
  }
  void SetTitle(const char* title) override {
    HeadlessHost::SetTitle(title);
    record_->titles.emplace_back(title);
  }
  // Unlike SetTitle, this only records and does not pass the words on to the base class.
  void Announce(const std::string& words) override { record_->announced.push_back(words); }

 private:
  HostRecord* record_;
};

// The opening function receives just a string, so Run hands over the script, the folder and the
// record through these.
platform::Script pending_script;
std::string pending_shots;
HostRecord record;

platform::Host* OpenRecordingHost(const std::string&) {
  return new RecordingHost(pending_script, pending_shots, &record);
}

}  // namespace

EditorSession::EditorSession() { std::filesystem::create_directories(DataDir()); }

int EditorSession::Run(const std::string& script, const std::vector<std::string>& args, const RunOptions& options) {
  const platform::ParsedScript parsed = platform::ParseScript(script);
  if (parsed.error) {
    ADD_FAILURE() << "script line " << parsed.error->line << ": " << parsed.error->message;
    // Returning before the reset leaves the results and screen of the previous run in place.
    return -1;
  }
  platform::ResetMachine();
  pending_script = parsed.script;
  pending_shots = Dir().string();
  // Starting from an empty record keeps an earlier run's titles, words and script_done out of this
  // one.
  record = HostRecord{};
  std::vector<std::string> argv{(Dir() / "velmarin").string()};
  argv.insert(argv.end(), args.begin(), args.end());
  const int code = RunVelmarin(argv, OpenRecordingHost, options);
  script_done_ = record.script_done;
  end_ms_ = record.end_ms;
  start_ms_ = record.start_ms;
  clipboard_ = record.clipboard;
  titles_ = record.titles;
  announced_ = record.announced;
  return code;
}

std::vector<std::uint8_t> EditorSession::Screen() {
  const auto& memory = platform::TheAdapter().memory;
  return {memory.begin(), memory.end()};
}

int EditorSession::ScreenPixel(int x, int y) {
  // Pixels lie row by row: at 320 across, x 5 and y 2 give offset 645. Only the combined offset is
  // range-checked, so an x past the right edge reads from the next row.
  return platform::TheAdapter().memory.at(static_cast<std::size_t>(y * platform::ScreenWidth + x));
}

std::vector<std::uint32_t> EditorSession::ShotColours(const std::string& name) const {
  return test::ShotColours(Dir() / name);
}

std::vector<std::uint32_t> ShotColours(const std::filesystem::path& path) {
  const auto picture = platform::ReadPng(path.string());
  if (!picture || picture->width != platform::ScreenWidth || picture->height != platform::ScreenHeight) return {};
  std::vector<std::uint32_t> colours(picture->argb);
  // Dropping the alpha byte makes the values comparable with those of ColourOf.
  for (std::uint32_t& c : colours) c &= 0xFFFFFF;
  return colours;
}

std::uint32_t ColourOf(int index) {
  const platform::DacEntry& d = platform::TheAdapter().dac.at(static_cast<std::size_t>(index));
  return (std::uint32_t{platform::Dac6To8(d.red)} << 16) | (std::uint32_t{platform::Dac6To8(d.green)} << 8) |
         platform::Dac6To8(d.blue);
}

std::string RandomEditorScript(const RandomScriptOptions& options) {
  std::mt19937 random(options.seed);
  // Gives 0 to n - 1; n must be above zero.
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto avoided = [&](int x, int y) {
    for (const Box& b : options.avoid)
      if (x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2) return true;
    return false;
  };
  // Draws until a point falls outside every box, so the boxes must leave some pixel free.
  auto point = [&]() {
    for (;;) {
      const int x = below(platform::ScreenWidth), y = below(platform::ScreenHeight);
      if (!avoided(x, y)) return std::to_string(x) + " " + std::to_string(y);
    }
  };
  static constexpr const char* kKeys[] = {
      "a",         "Z",      "7",        "0",         "{",          "~",      ";",      "Enter",        "Esc",
      "Backspace", "Left",   "Right",    "Home",      "End",        "Del",    "Ins",    "F1",           "5",
      "9",         "PageUp", "PageDown", "Ctrl+Left", "Ctrl+Right", "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "Ctrl+S",
      "Ctrl+O"};
  const int total =
      options.left_clicks + options.right_clicks + options.drags + options.holds + options.keys + options.waits;
  std::string script;
  for (int step = 1; step <= options.steps; ++step) {
    if (options.recover_every > 0 && step % options.recover_every == 0) {
      script += "key Esc\ntype 500\nkey Enter\n";
      continue;
    }
    int pick = below(total);
    const char* button = below(2) ? "left" : "right";
    // Each weight is subtracted in turn until pick goes negative. With the default weights,
    // totalling 20, a pick of 11 becomes 3, then 1, then -2, which makes a drag.
    if ((pick -= options.left_clicks) < 0) {
      script += "click " + point() + "\n";
    } else if ((pick -= options.right_clicks) < 0) {
      script += "click " + point() + " right\n";
    } else if ((pick -= options.drags) < 0) {
      script += "move " + point() + "\ndown " + button + "\nmove " + point() + "\nup " + button + "\n";
    } else if ((pick -= options.holds) < 0) {
      script += "move " + point() + "\ndown left\nwait " + std::to_string(50 + below(1500)) + "\nup left\n";
    } else if ((pick -= options.keys) < 0) {
      script += std::string("key ") + kKeys[below(static_cast<int>(std::size(kKeys)))] + "\n";
    } else {
      script += "wait " + std::to_string(below(400)) + "\n";
    }
  }
  return script;
}

}  // namespace vlm::test

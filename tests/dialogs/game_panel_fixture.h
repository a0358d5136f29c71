// The Game panel opened in-process on a synthetic game: a work folder with
// game.exe (variant 1) and names.dat, the per-user data folder (where the
// originals go) inside it, and the steps that press the panel's buttons.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "editor/game_panel.h"
#include "editor/session.h"
#include "platform/dos/files.h"
#include "support/game_fixture.h"
#include "support/test_support.h"

namespace vlm::test {

class GamePanelTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    StartSession({});
    RememberedGame() = {};
    platform::ClearFaults();
    host.Wait(20);  // the panel's start reads the pointer: the steps come after it
  }
  void TearDown() override {
    platform::ClearFaults();
    EndSession();
    DialogTest::TearDown();
  }

 public:  // for the tables of cases
  // The game and names file as the work folder starts with them, and no originals.
  void FreshFiles() {
    WriteBytes(Game(), MakeSyntheticGame({1}));
    WriteBytes(Names(), PatternBytes(NamesBytes, 9));
    std::filesystem::remove_all(w / "xdg");
  }
  static constexpr std::size_t NamesBytes = 1484;
  StepHost& Host() { return host; }
  std::filesystem::path Game() const { return w / "game.exe"; }
  std::filesystem::path Names() const { return w / "names.dat"; }
  std::filesystem::path Originals() const { return w / "xdg/velmarind/originals"; }

  // A button, then Enter for its question (or for an error that comes
  // first) and for its report; an Enter left over does nothing on the panel.
  void StepsOfWrite() { host.Click(282, 8).Key(13).Key(13); }
  void StepsOfRead() { host.Click(282, 22); }
  void StepsOfRestore() { host.Click(282, 37).Key(13).Key(13); }

  // Runs the panel on `path` (the game by default); true when it closed by
  // itself, false when it was still open when the steps ran out.
  bool RunPanel(const std::string& path = {}) {
    const std::string on = path.empty() ? Game().string() : path;
    return Run([&] { GamePanel(on); });
  }

  GameWorkplace w;
  ScopedVariable xdg{UserDataVariable, (w / "xdg").string()};
};

// Every file below `folder` with its bytes, by its path relative to it; the
// empty lock files of the games' state folders (taken by every writer) and
// their histories of writes aside.
inline std::vector<std::pair<std::string, std::vector<std::uint8_t>>> FilesBelow(const std::filesystem::path& folder) {
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
    const bool lock = e.path().filename() == "lock" && e.file_size() == 0;
    if (e.is_regular_file() && !lock && e.path().parent_path().filename() != "history") {
      files.emplace_back(std::filesystem::relative(e.path(), folder).generic_string(), ReadBytes(e.path()));
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace vlm::test

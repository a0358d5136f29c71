// The season file dialog of "Save" and "Load": lists the season files of the
// data directory in three columns of six, takes a picked or typed name, asks
// before overwriting, and saves or loads the whole season.
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/buttons.h"
#include "editor/dialogs.h"
#include "editor/edit_text.h"
#include "platform/files.h"
#include "platform/io_error.h"
#include "season/paths.h"
#include "season/season_file.h"
#include "video/mouse.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int SaveMode = button::Save;
constexpr int NameEntry = button::FileName, CancelEntry = button::FileCancel, OkEntry = button::FileOk;
constexpr int MaxListed = 18;

void WaitForPress() {
  while (MouseButtons() == 0) {
  }
}

std::string UpToFirstDot(const std::string& name) { return name.substr(0, name.find('.')); }

int SlotX(int slot) { return 4 + 75 * ((slot - 1) / 6); }
int SlotY(int slot) { return 4 + 9 * ((slot - 1) % 6); }

// The list slot under (x, y), or 0: rows y 4..57, columns x 0..68, 80..143
// and 155..218 (the four pixels left of the first column's names count).
int SlotAtPoint(int x, int y) {
  if (y < 4 || y > 57) return 0;
  if (!(x <= 68 || (x >= 80 && x <= 143) || (x >= 155 && x <= 218))) return 0;
  return 6 * ((x - 4) / 75) + (y - 4) / 9 + 1;
}

// Names here are not held to eight characters as on the old file system, so
// a long one is shown cut to its column instead of running into the next;
// picking it still takes the whole name.
std::string CutToWidth(std::string name, int width) {
  while (name.size() > 1 && TextWidth(name) > width) name.pop_back();
  return name;
}

std::string FitToColumn(std::string name) {
  constexpr int ColumnWidth = 71;
  return CutToWidth(std::move(name), ColumnWidth);
}

// The name field holds eight characters, x 250..314, inside its box's edge.
std::string FitToField(std::string name) {
  constexpr int FieldWidth = 64;
  return CutToWidth(std::move(name), FieldWidth);
}

// The first 18 season files the directory gives, whole names.
std::vector<std::string> ListSeasonFiles() {
  std::vector<std::string> files = platform::ListFiles(DataDirectory(), ".vlm");
  if (files.size() > MaxListed) files.resize(MaxListed);
  return files;
}

bool IsVlmExtension(std::string_view extension) {
  if (extension.size() != 4 || extension[0] != '.') return false;
  for (std::size_t i = 1; i < 4; ++i) {
    if (std::tolower(static_cast<unsigned char>(extension[i])) != ".vlm"[i]) return false;
  }
  return true;
}

// The path for a chosen name: data/NAME.vlm. The old file system did not
// tell "TEAM.VLM" from "team.vlm"; this one does, so a listed file whose name
// is NAME with ".vlm" in other letter case is the one meant.
std::string PathFor(const std::string& name, const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    if (file.size() == name.size() + 4 && file.compare(0, name.size(), name) == 0 &&
        IsVlmExtension(std::string_view(file).substr(name.size()))) {
      return DataDirectory() + file;
    }
  }
  return SeasonFilePath(name);
}

void DrawMessage(const std::string& title, const std::string& path, const std::string& text) {
  DrawRaisedBox(0, 0, 319, 60, 12);
  DrawText(5, 5, title, 2);
  DrawText(5, 20, path, 0);
  DrawText(5, 32, text, 0);
}

// An error on the panel; the dialog ends with the next press (its release is
// left to the main screen).
void ShowError(const std::string& path, const std::string& text) {
  HidePointer();
  DrawMessage("Error:", path, text);
  ShowPointer();
  WaitForPress();
}

// A failed save or load is shown on the panel, and the editor goes on with
// its season as it was, instead of ending the program and losing the edits.
void ShowFailure(const platform::IoFailure& failure, const std::string& path, bool saving) {
  const char* reason = "failed";
  switch (failure.code()) {
    case platform::DosError::FileNotFound:
      reason = "file not found";
      break;
    case platform::DosError::PathNotFound:
      reason = "path not found";
      break;
    case platform::DosError::TooManyOpenFiles:
      reason = "too many open files";
      break;
    case platform::DosError::AccessDenied:
      reason = "access denied";
      break;
    case platform::DosError::DiskRead:
      reason = "disk read error";
      break;
    case platform::DosError::DiskWrite:
      reason = "disk write error";
      break;
  }
  ShowError(path, std::string(saving ? "could not be saved: " : "could not be loaded: ") + reason + ".");
}

bool AskOverwrite(const std::string& path) {
  HidePointer();
  DrawMessage("Alert:", path, "already exists. Overwrite ?");
  DrawButton(OkEntry);
  DrawButton(CancelEntry);
  ShowPointer();
  int answer = 0;
  while (answer != CancelEntry && answer != OkEntry) {
    if (MouseButtons() == 1) answer = ButtonAt(CancelEntry);
    if ((answer == CancelEntry || answer == OkEntry) && !PressButton(answer)) answer = 0;
  }
  return answer == OkEntry;
}

// A typed name must name a file of the data folder that the list shows: one
// that is empty once its extension is dropped (".hidden", "..") would be
// saved as the hidden data/.vlm, and a separator or ".." would lead out of
// the folder, so the season would be lost to the editor.
bool IsSeasonName(const std::string& typed) {
  return !UpToFirstDot(typed).empty() && typed.find_first_of("/\\") == std::string::npos &&
         typed.find("..") == std::string::npos;
}

void Save(const std::string& path) {
  try {
    if (SeasonFileExists(path) && !AskOverwrite(path)) return;
    WriteSeasonFile(TheSeason, path);
  } catch (const platform::IoFailure& failure) {
    ShowFailure(failure, path, true);
  }
}

void Load(const std::string& path) {
  try {
    if (!IsValidSeasonFile(path)) {
      ShowError(path, "is no valid *.vlm file.");
      return;
    }
    // Read into a copy, so a read that fails half-way leaves the season as it was.
    Season loaded = TheSeason;
    ReadSeasonFile(loaded, path);
    TheSeason = loaded;
  } catch (const platform::IoFailure& failure) {
    ShowFailure(failure, path, false);
  }
}

void ShowChosen(const std::string& chosen) {
  HidePointer();
  DrawButton(NameEntry);
  DrawText(250, 19, FitToField(chosen), 0);
  ShowPointer();
}

}  // namespace

void SeasonFileDialog(int mode) {
  HidePointer();
  DrawRaisedBox(0, 0, 319, 60, 12);
  SetMouseArea(0, 0, 319, 60, 160, 30);
  DrawText(254, 4, Button(mode).caption, 2);
  const std::vector<std::string> files = ListSeasonFiles();
  std::vector<std::string> names;
  for (const std::string& file : files) names.push_back(UpToFirstDot(file));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int slot = static_cast<int>(i) + 1;
    DrawText(SlotX(slot), SlotY(slot), FitToColumn(names[i]), 0);
  }
  if (mode == SaveMode) DrawButton(NameEntry);
  DrawButton(OkEntry);
  DrawButton(CancelEntry);
  ShowPointer();

  std::string chosen;
  int hit = 0;
  while (hit != CancelEntry && !(hit == OkEntry && !chosen.empty())) {
    if (MouseButtons() != 1) continue;
    const int x = MouseX();
    const int y = MouseY();
    hit = ButtonAt(NameEntry);
    if (hit == NameEntry && mode == SaveMode) {
      HidePointer();
      chosen = EditText(chosen, 250, 19, 8, 0, 43);
      ShowPointer();
    } else if (hit == CancelEntry) {
      if (!PressButton(CancelEntry)) hit = 0;
    } else if (hit == OkEntry) {
      if (!PressButton(OkEntry) || chosen.empty()) hit = 0;
    }
    const int slot = SlotAtPoint(x, y);
    if (slot != 0 && slot <= static_cast<int>(names.size())) {
      chosen = names[static_cast<std::size_t>(slot - 1)];
      ShowChosen(chosen);
    }
    WaitForNoButtons();
  }

  if (hit == OkEntry) {
    // A typed extension is dropped: season files always end in ".vlm".
    const std::string path = PathFor(UpToFirstDot(chosen), files);
    if (mode == SaveMode && !IsSeasonName(chosen)) {
      ShowError(DataDirectory() + chosen, "is no valid season file name.");
    } else if (mode == SaveMode) {
      Save(path);
    } else {
      Load(path);
    }
  }
  SetMouseArea(0, 0, 319, 199, 160, 100);
}

}  // namespace vlm

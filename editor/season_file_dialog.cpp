// The season file dialog of "Save" and "Load": lists the season files of the
// data directory sorted by name, 18 to a page in three columns of six, takes a
// picked or typed name, asks before overwriting, and saves or loads the whole
// season.
#include <cctype>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/alert.h"
#include "editor/buttons.h"
#include "editor/dialogs.h"
#include "editor/dropped_kind.h"
#include "editor/edit_text.h"
#include "editor/keys.h"
#include "editor/name_field.h"
#include "editor/season_file_list.h"
#include "editor/session.h"
#include "platform/dos/file_names.h"
#include "platform/dos/files.h"
#include "platform/dos/io_error.h"
#include "platform/dos/places.h"
#include "platform/dos/replacement_file.h"
#include "platform/pc/host.h"
#include "platform/pc/keyboard.h"
#include "season/paths.h"
#include "season/season_file.h"
#include "season/season_text.h"
#include "video/mouse.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int SaveMode = button::Save;
constexpr int NameEntry = button::FileName, CancelEntry = button::FileCancel, OkEntry = button::FileOk;
constexpr int FieldFace = 43;
constexpr int PathWidth = 310;  // a path on the panel, cut at its left to fit

std::string UpToFirstDot(const std::string& name) { return name.substr(0, name.find('.')); }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The path for a chosen name: data/NAME.vlm. The old file system did not
// tell "TEAM.VLM" from "team.vlm"; this one does, so a listed file whose name
// is NAME with ".vlm" in other letter case is the one meant, one whose name
// differs in case too when none matches it exactly.
std::string PathFor(const std::string& name, const std::vector<std::string>& files) {
  for (const bool exact_name : {true, false}) {
    for (const std::string& file : files) {
      if (file.size() != name.size() + 4 || !SameLetters(std::string_view(file).substr(name.size()), ".vlm")) continue;
      const std::string_view stem = std::string_view(file).substr(0, name.size());
      if (exact_name ? stem == name : SameLetters(stem, name)) return DataDirectory() + file;
    }
  }
  return SeasonFilePath(name);
}

// A failed save or load is shown on the panel, and the editor goes on with
// its season as it was, instead of ending the program and losing the edits.
void ShowFailure(platform::DosError code, const std::string& path, bool saving) {
  const char* reason = platform::DosErrorText(code);
  ShowPanelError(path, std::string(saving ? "could not be saved: " : "could not be loaded: ") + reason + ".");
}

// A typed name must name a file of the data folder that the list shows: one
// that is empty once its extension is dropped (".hidden", "..") would be
// saved as the hidden data/.vlm, and a separator or ".." would lead out of
// the folder, so the season would be lost to the editor.
bool IsSeasonName(const std::string& typed) {
  return !UpToFirstDot(typed).empty() && typed.find_first_of("/\\") == std::string::npos &&
         typed.find("..") == std::string::npos;
}

// Writes the season to `path` after the overwrite question; on success it is
// the season stored as `name` (Save proposes `save_name` next).
void SaveAs(const std::string& path, void (*write)(const std::string& path), const std::string& name,
            const std::string& save_name = {}) {
  try {
    if (SeasonFileExists(path) && !AskAlert(ShortenedAtLeft(path, PathWidth), "already exists. Overwrite ?")) return;
    write(path);
    SeasonStored(name, save_name);
  } catch (const platform::IoFailure& failure) {
    if (failure.what_failed() == platform::FolderFlushFailure) {
      // The new file is in place; only its folder's entry may not have
      // reached the disk.
      SeasonStored(name, save_name);
      ShowPanelError(path, "was saved, but may not survive a power", "cut: its folder could not be flushed.");
      return;
    }
    ShowFailure(failure.code(), path, true);
  }
}

void WriteIntoDataFolder(const std::string& path) {
  MakeDataFolder();
  WriteSeasonFile(TheSeason, path);
}

void WriteSeasonFileAt(const std::string& path) { WriteSeasonFile(TheSeason, path); }

void WriteText(const std::string& path, TextFormat format) {
  PackSeason(TheSeason);
  const std::string text = SeasonToText(MakeSeasonImage(TheSeason), format);
  platform::ReplaceWholeFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}
void WriteToml(const std::string& path) { WriteText(path, TextFormat::Toml); }
void WriteJson(const std::string& path) { WriteText(path, TextFormat::Json); }

// A save to a file named by its path (the file a season was opened from, or
// a path typed): a text season's file (.toml, .json) gets the text in its
// own form, never season-file bytes; any other gets the season file.
void SaveToPath(const std::string& path) {
  if (platform::IsDirectory(path)) {
    ShowPanelError(path, "is a folder: type the file's name after it.");
    return;
  }
  const std::string extension = LowerExtensionOf(path);
  SaveAs(path,
         extension == ".toml"   ? WriteToml
         : extension == ".json" ? WriteJson
                                : WriteSeasonFileAt,
         FileTitle(path), path);
}

void Load(const std::string& path, const std::string& name) {
  try {
    // A typed name that names no file.
    if (!SeasonFileExists(path)) {
      ShowFailure(platform::DosError::FileNotFound, path, false);
      return;
    }
    if (!IsValidSeasonFile(path)) {
      ShowPanelError(path, "is no valid *.vlm file.");
      return;
    }
    // The question after the checks, so that it is never asked for a file
    // that could not be loaded anyway.
    if (!MayGiveUpSeason(ReplaceQuestion, [] { SeasonFileDialog(SaveMode); })) return;
    // Read into a copy, so a read that fails half-way leaves the season as it was.
    Season loaded = TheSeason;
    ReadSeasonFile(loaded, path);
    TheSeason = loaded;
    SeasonLoaded(name);
  } catch (const platform::IoFailure& failure) {
    ShowFailure(failure.code(), path, false);
  }
}

// PageUp and PageDown or the wheel: another page of the list.
void TurnPage(SeasonFileList& list, int pages) {
  if (!list.Turn(pages)) return;
  HidePointer();
  list.Draw();
  ShowPointer();
}

}  // namespace

void SeasonFileDialog(int mode) {
  HidePointer();
  DrawRaisedBox(0, 0, 319, 60, 12);
  SetMouseArea(0, 0, 319, 60, 160, 30);
  DrawText(254, 4, ButtonTable[static_cast<std::size_t>(mode)].caption, 2);
  const std::vector<std::string> files = SortedSeasonFiles(platform::ListFiles(DataDirectory(), ".vlm"));
  std::vector<std::string> names;
  for (const std::string& file : files) names.push_back(UpToFirstDot(file));
  SeasonFileList list(std::move(names));
  list.Draw();
  DrawButton(NameEntry);
  DrawButton(OkEntry);
  DrawButton(CancelEntry);
  // The field takes keys at once; Save proposes the open season's name.
  const platform::TextEntryScope taking_keys;
  NameField field(250, 19, 64, FieldFace);
  field.Set(mode == SaveMode ? ProposedSaveName() : std::string(), true);
  ShowPointer();
  platform::MouseTakeWheel();  // notches from before the dialog opened

  int hit = 0;
  while (hit == 0) {
    const int key = PollKey();
    if (key == EscKey) hit = CancelEntry;  // Esc is Cancel
    if (key == EnterKey && !field.Text().empty()) hit = OkEntry;
    if (key == KeyCode(platform::Key::PageUp)) TurnPage(list, -1);
    if (key == KeyCode(platform::Key::PageDown)) TurnPage(list, 1);
    if (key != NoKey && hit == 0) {
      HidePointer();
      field.Key(key);
      ShowPointer();
    }
    if (const int notches = platform::MouseTakeWheel()) TurnPage(list, notches);
    // A press is taken once every key typed before it is in the field (keys
    // that came in the very poll that read the press too).
    if (hit != 0 || key != NoKey || MouseButtons() != 1 || platform::KeyWaiting()) continue;
    const int x = MouseX();
    const int y = MouseY();
    const int pressed = ButtonAt(NameEntry);
    if (pressed == CancelEntry && PressButton(CancelEntry)) hit = CancelEntry;
    if (pressed == OkEntry && PressButton(OkEntry) && !field.Text().empty()) hit = OkEntry;
    if (const std::string* name = list.NameAt(SlotAtPoint(x, y))) {
      HidePointer();
      field.Set(*name, false);
      ShowPointer();
    }
    WaitForNoButtons();
  }
  const std::string chosen = field.Text();

  if (hit == OkEntry) {
    // A typed extension is dropped: season files always end in ".vlm".
    const std::string name = UpToFirstDot(chosen);
    const std::string path = PathFor(name, files);
    // A path from a root (the opened file's, proposed, or one typed) is saved
    // to; a name, or a path that is not (such as "../x"), goes to the data folder's rules.
    if (mode == SaveMode && platform::IsAbsolutePath(chosen)) {
      SaveToPath(chosen);
    } else if (!IsSeasonName(chosen)) {
      ShowPanelError(DataDirectory() + chosen, "is no valid season file name.");
    } else if (mode == SaveMode && IsBuiltInSeasonName(name)) {
      ShowPanelError(chosen, "is the built-in season's name: choose another.");
    } else if (mode == SaveMode) {
      SaveAs(path, WriteIntoDataFolder, name);
    } else {
      Load(path, name);
    }
  }
  SetMouseArea(0, 0, 319, 199, 160, 100);
}

}  // namespace vlm

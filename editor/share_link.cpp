/*
 * Turns the season in the editor into a link on the clipboard, and hands clipboard text to
 * OpenSeasonLink. SharePage holds the page that CopySeasonLink builds its links for, so
 * SetSharePage has to run before a copy for the page to count.
 */
#include "editor/share_link.h"

#include "editor/dropped_file.h"
#include "editor/session.h"
#include "platform/pc/host.h"
#include "season/season.h"
#include "season/season_code.h"
#include "season/season_link.h"

namespace vlm {

namespace {

constexpr int NoteMs = 2000;

std::string& SharePage() {
  static std::string page;
  return page;
}

}  // namespace

void SetSharePage(const std::string& page) { SharePage() = page; }

std::string EditorSeasonLink(const std::string& page) {
  // Packing works on a copy, so that making a link leaves TheSeason as the editor has it.
  Season packed = TheSeason;
  PackSeason(packed);  // as a save would write it
  return SeasonLink(EncodeSeasonCode(MakeSeasonImage(packed), CodeNameOf(ProposedSaveName())), page);
}

void CopySeasonLink() {
  platform::Host* host = platform::CurrentHost();
  const std::string link = EditorSeasonLink(SharePage());
  if (host != nullptr && host->SetClipboardText(link.c_str())) {
    NoteOnTitle("Link copied (" + std::to_string(link.size()) + " characters)", NoteMs);
  } else {
    NoteOnTitle("The clipboard took no link", NoteMs);
  }
}

void PasteSeasonLink() {
  platform::Host* host = platform::CurrentHost();
  const long long length = host != nullptr ? host->ClipboardText(nullptr, 0) : -1;
  if (length < 0) {
    NoteOnTitle("No link on the clipboard", NoteMs);
    return;
  }
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  // The second call's result sets the final size: a reported length of 5 gives a buffer of 6, cut
  // to 5 when 5 comes back, and a negative result gives an empty text.
  text.resize(static_cast<std::size_t>(std::max(0LL, host->ClipboardText(text.data(), length + 1))));
  OpenSeasonLink(text);
}

}  // namespace vlm

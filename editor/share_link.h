// The season as a link on the clipboard (Ctrl+L), and a link or code from it
// (Ctrl+V), through the window's clipboard.
#pragma once

#include <string>

namespace vlm {

// The web page that links are made for (the settings file's [share] page);
// empty: velmarind: links.
void SetSharePage(const std::string& page);

// The season in the editor as the link of `page` (velmarind:CODE when
// empty), its save name carried in the code.
std::string EditorSeasonLink(const std::string& page);

// The season in the editor as its link (its save name carried in the code)
// on the clipboard; the window's title says so for two seconds.
void CopySeasonLink();

// The clipboard's link or code opened as OpenSeasonLink opens it; a
// clipboard without text is said on the title.
void PasteSeasonLink();

}  // namespace vlm

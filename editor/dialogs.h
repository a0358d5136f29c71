// The editor's dialogs, each a modal loop of its own.
#pragma once

namespace vlm {

void SeasonFileDialog(int mode);  // 1 save, 2 load
void OptionsDialog();
void DrawAidIcon(int aid);
void OpenPaletteEditor(int x, int y);
void PaletteEditor(int entry);
void ProbeMode();
void KeyHelpPanel();
int KeyHelpPageCount();  // the pages the key table fills
void TeamExchangeDialog(int team);
void DriverExchangeDialog(int driver);
void ExchangeTeams(int a, int b);
void ExchangeDrivers(int a, int b);

}  // namespace vlm

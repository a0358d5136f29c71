; The Windows installer, velmarind-1.60-setup.exe, made by
; scripts/windows/installer.sh with Debian's NSIS:
;   makensis -DSTAGE=DIR -DOUTFILE=FILE -DVERSION=1.60 dist/windows/installer.nsi
; STAGE holds the programs, README.txt, Manual.txt, velmarind.ico and wizard.bmp.
;
; It installs for the current user, without administrator rights, into
; %LOCALAPPDATA%\Programs\Velmarind: the programs, a Start menu entry, an
; entry in Windows' list of installed apps and the association of .vlm
; season files with the editor. Seasons live in the user's
; Documents\Velmarind (the program makes that folder on first use) and the
; settings in %APPDATA%\velmarind; the uninstaller leaves both alone.
; No licence page: the project has no licence yet.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; No file times in the installer, so that the same files give the same bytes.
SetDateSave off
ManifestDPIAware true
RequestExecutionLevel user

!define PRODUCT "Velmarind"
!define PUBLISHER "The Velmarind developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmarind"
!define CLASSES "Software\Classes"
!define PROGID "Velmarind.Season"
; SHCNE_ASSOCCHANGED, SHCNF_IDLIST: Explorer reads the associations anew.
!define ASSOCIATIONS_CHANGED "shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Velmarind"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0.0"
VIFileVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${STAGE}\velmarind.ico"
!define MUI_UNICON "${STAGE}\velmarind.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${STAGE}\wizard.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${STAGE}\wizard.bmp"
!define MUI_WELCOMEPAGE_TEXT "This installs ${PRODUCT} ${VERSION}, the editor of the teams, drivers and colours of a 1990s Formula-One racing game, for you alone: no administrator rights are needed.$\r$\n$\r$\nThe program goes into a Velmarind folder among your own programs (the next pages let you choose it, and whether a shortcut goes on the desktop); the Start menu gets an entry. Your seasons will be kept in your Documents folder, in Velmarind; the window's size and the game last used in a Velmarind folder of your own settings. Uninstalling removes the program and leaves your seasons and settings where they are.$\r$\n$\r$\nTo keep Velmarind beside the game instead, unpack the zip there."
!define MUI_FINISHPAGE_RUN "$INSTDIR\Velmarind.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Velmarind"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Show README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_UNCONFIRMPAGE_TEXT_TOP "This removes ${PRODUCT} from your computer. Your seasons in Documents\Velmarind and your settings stay."

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Velmarind" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${STAGE}\Velmarind.exe"
  File "${STAGE}\velmarin.exe"
  File "${STAGE}\velmarin-sdl.dll"
  File "${STAGE}\README.txt"
  File "${STAGE}\Manual.txt"
  ; Its presence beside the programs tells them they are installed.
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\Velmarind.lnk" "$INSTDIR\Velmarind.exe" "" "$INSTDIR\Velmarind.exe" 0 \
    SW_SHOWNORMAL "" "Edit the seasons of the racing game"

  ; Season files: "Open with Velmarind" and the Velmarind icon.
  WriteRegStr HKCU "${CLASSES}\.vlm" "" "${PROGID}"
  WriteRegStr HKCU "${CLASSES}\.vlm\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKCU "${CLASSES}\${PROGID}" "" "Velmarind season"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\DefaultIcon" "" "$INSTDIR\Velmarind.exe,0"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\shell" "" "open"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\shell\open" "" "Open with Velmarind"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\Velmarind.exe" --open "%1"'
  WriteRegStr HKCU "${CLASSES}\Applications\Velmarind.exe\shell\open\command" "" '"$INSTDIR\Velmarind.exe" --open "%1"'
  WriteRegStr HKCU "${CLASSES}\Applications\Velmarind.exe\SupportedTypes" ".vlm" ""
  ; Season links: a click on velmarind:CODE (in a chat, a browser) opens the editor on it.
  WriteRegStr HKCU "${CLASSES}\velmarind" "" "URL:Velmarind season link"
  WriteRegStr HKCU "${CLASSES}\velmarind" "URL Protocol" ""
  WriteRegStr HKCU "${CLASSES}\velmarind\DefaultIcon" "" "$INSTDIR\Velmarind.exe,0"
  WriteRegStr HKCU "${CLASSES}\velmarind\shell\open\command" "" '"$INSTDIR\Velmarind.exe" --open "%1"'
  System::Call "${ASSOCIATIONS_CHANGED}"

  ; The entry in the list of installed apps.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Velmarind.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Offered, not ticked: a quiet install makes none either.
Section /o "A shortcut on the desktop" SecDesktop
  CreateShortCut "$DESKTOP\Velmarind.lnk" "$INSTDIR\Velmarind.exe" "" "$INSTDIR\Velmarind.exe" 0 \
    SW_SHOWNORMAL "" "Edit the seasons of the racing game"
SectionEnd

; Only what the installer put there goes: the seasons in Documents\Velmarind
; and the settings in %APPDATA%\velmarind are the user's.
Section "Uninstall"
  Delete "$INSTDIR\Velmarind.exe"
  Delete "$INSTDIR\velmarin.exe"
  Delete "$INSTDIR\velmarin-sdl.dll"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\Manual.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Velmarind.lnk"
  Delete "$DESKTOP\Velmarind.lnk"

  ; .vlm keeps another program's claim on it.
  ReadRegStr $0 HKCU "${CLASSES}\.vlm" ""
  StrCmp $0 "${PROGID}" 0 +2
    DeleteRegValue HKCU "${CLASSES}\.vlm" ""
  DeleteRegValue HKCU "${CLASSES}\.vlm\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKCU "${CLASSES}\.vlm\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "${CLASSES}\.vlm"
  DeleteRegKey HKCU "${CLASSES}\${PROGID}"
  DeleteRegKey HKCU "${CLASSES}\Applications\Velmarind.exe"
  ; The velmarind: links go with the program only while they are still its own.
  ReadRegStr $0 HKCU "${CLASSES}\velmarind\shell\open\command" ""
  StrCmp $0 '"$INSTDIR\Velmarind.exe" --open "%1"' 0 +2
    DeleteRegKey HKCU "${CLASSES}\velmarind"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  System::Call "${ASSOCIATIONS_CHANGED}"
SectionEnd

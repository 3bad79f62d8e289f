; Tastiro's Windows installer: a per-user installation into the user's local
; programs folder, which the learner can write to without administrator
; rights, with a Start-menu entry and an uninstaller that keeps the
; learner's data unless asked to remove it.
;
; Built by the "installer" target of the CMake build:
;   makensis -DPROGRAM_DIR=<program folder> -DFILE_LIST=<.nsh from FileList.cmake>
;            -DOUTFILE=<setup.exe> -DICON=<Tastiro.ico> -DWEB_SITE=<address> Tastiro.nsi
;
; Silent use: "setup.exe /S [/D=<folder>]" installs, "Uninstall.exe /S"
; uninstalls and keeps the learner's data, "Uninstall.exe /S /REMOVEDATA"
; removes it as well.

Unicode true
; The program is 64-bit only; so is its installer.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "x64.nsh"
!include "${FILE_LIST}"

; One source for the version: the program's own version resource.
!getdllversion "${PROGRAM_DIR}\Tastiro.exe" PROGRAM_VERSION_
!define VERSION "${PROGRAM_VERSION_1}.${PROGRAM_VERSION_2}.${PROGRAM_VERSION_3}.${PROGRAM_VERSION_4}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tastiro"
!define UNINSTALLER "Uninstall.exe"

Name "Tastiro"
OutFile "${OUTFILE}"
; The local programs folder (%LOCALAPPDATA%\Programs), or where an earlier
; installation of this user went.
InstallDir "$LOCALAPPDATA\Programs\Tastiro"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Tastiro ${VERSION}"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "Tastiro"
VIAddVersionKey /LANG=0 "CompanyName" "Tastiro"
VIAddVersionKey /LANG=0 "FileDescription" "Tastiro Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Tastiro"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Tastiro.exe"
!define MUI_UNCOMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

; The languages of the program; the one of the user's Windows is taken.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"

LangString NeedsX64 ${LANG_ENGLISH} "Tastiro needs a 64-bit edition of Windows."
LangString NeedsX64 ${LANG_GERMAN} "Tastiro benötigt eine 64-Bit-Ausgabe von Windows."
LangString NeedsX64 ${LANG_FRENCH} "Tastiro nécessite une édition 64 bits de Windows."
LangString NeedsX64 ${LANG_SPANISH} "Tastiro necesita una edición de 64 bits de Windows."
LangString ProgramSection ${LANG_ENGLISH} "Tastiro (program files)"
LangString ProgramSection ${LANG_GERMAN} "Tastiro (Programmdateien)"
LangString ProgramSection ${LANG_FRENCH} "Tastiro (fichiers du programme)"
LangString ProgramSection ${LANG_SPANISH} "Tastiro (archivos del programa)"
LangString DataSection ${LANG_ENGLISH} "My settings, statistics and own lessons"
LangString DataSection ${LANG_GERMAN} "Meine Einstellungen, Statistiken und eigenen Lektionen"
LangString DataSection ${LANG_FRENCH} "Mes réglages, statistiques et leçons personnelles"
LangString DataSection ${LANG_SPANISH} "Mis ajustes, estadísticas y lecciones propias"

Function .onInit
    SetShellVarContext current
    ${IfNot} ${RunningX64}
        MessageBox MB_OK|MB_ICONSTOP "$(NeedsX64)" /SD IDOK
        Abort
    ${EndIf}
FunctionEnd

Section "Tastiro" SecProgram
    SectionIn RO
    !insertmacro TASTIRO_INSTALL_FILES
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    ; The shortcut starts in the program folder.
    CreateShortcut "$SMPROGRAMS\Tastiro.lnk" "$INSTDIR\Tastiro.exe" "" "$INSTDIR\Tastiro.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tastiro"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tastiro"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tastiro.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${WEB_SITE}"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Removes the empty folders of the folder on the stack, then the folder
; itself when it is empty. Folders holding the learner's files stay.
Function un.RemoveEmptyFolders
    Exch $0
    Push $1
    Push $2
    FindFirst $1 $2 "$0\*.*"
    ${DoWhile} $2 != ""
        ${If} $2 != "."
        ${AndIf} $2 != ".."
        ${AndIf} ${FileExists} "$0\$2\*.*"
            Push "$0\$2"
            Call un.RemoveEmptyFolders
        ${EndIf}
        FindNext $1 $2
    ${Loop}
    FindClose $1
    RMDir "$0"
    Pop $2
    Pop $1
    Pop $0
FunctionEnd

; The learner's data: the settings and user files in the application data,
; and the own lessons kept in the program's lesson folders. Chosen on the
; components page, or with /REMOVEDATA.
Section /o "un.$(DataSection)" SecData
    RMDir /r "$APPDATA\Tastiro"
    RMDir /r "$INSTDIR\Lessons"
SectionEnd

; The files this installer put in place, nothing else.
Section "un.$(ProgramSection)" SecUninstall
    SectionIn RO
    Delete "$SMPROGRAMS\Tastiro.lnk"
    !insertmacro TASTIRO_REMOVE_FILES
    Delete "$INSTDIR\${UNINSTALLER}"
    Push "$INSTDIR"
    Call un.RemoveEmptyFolders
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

Function un.onInit
    SetShellVarContext current
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/REMOVEDATA" $1
    ${IfNot} ${Errors}
        SectionSetFlags ${SecData} ${SF_SELECTED}
    ${EndIf}
FunctionEnd

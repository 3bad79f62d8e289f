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
; Straight on to the finish page once the files are in place.
AutoCloseWindow true

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "nsDialogs.nsh"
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

; Pages in the style of the program's header: no wizard pictures.
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
Page custom FinishPage FinishPageLeave

UninstPage custom un.ConfirmPage un.ConfirmPageLeave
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
LangString FinishTitle ${LANG_ENGLISH} "Tastiro is installed"
LangString FinishTitle ${LANG_GERMAN} "Tastiro ist installiert"
LangString FinishTitle ${LANG_FRENCH} "Tastiro est installé"
LangString FinishTitle ${LANG_SPANISH} "Tastiro está instalado"
LangString FinishSubtitle ${LANG_ENGLISH} "Ready for your first lesson."
LangString FinishSubtitle ${LANG_GERMAN} "Bereit für Ihre erste Lektion."
LangString FinishSubtitle ${LANG_FRENCH} "Prêt pour votre première leçon."
LangString FinishSubtitle ${LANG_SPANISH} "Listo para su primera lección."
LangString FinishText ${LANG_ENGLISH} "Tastiro is in the Start menu. Your settings, statistics and own lessons are kept when you uninstall Tastiro, unless you choose to remove them."
LangString FinishText ${LANG_GERMAN} "Tastiro finden Sie im Startmenü. Ihre Einstellungen, Statistiken und eigenen Lektionen bleiben beim Deinstallieren erhalten, wenn Sie sie nicht ausdrücklich entfernen."
LangString FinishText ${LANG_FRENCH} "Tastiro se trouve dans le menu Démarrer. Vos réglages, statistiques et leçons personnelles sont conservés lors de la désinstallation, sauf si vous choisissez de les supprimer."
LangString FinishText ${LANG_SPANISH} "Tastiro está en el menú Inicio. Sus ajustes, estadísticas y lecciones propias se conservan al desinstalar Tastiro, salvo que elija quitarlos."
LangString FinishRun ${LANG_ENGLISH} "Start Tastiro now"
LangString FinishRun ${LANG_GERMAN} "Tastiro jetzt starten"
LangString FinishRun ${LANG_FRENCH} "Démarrer Tastiro maintenant"
LangString FinishRun ${LANG_SPANISH} "Iniciar Tastiro ahora"
LangString FinishButton ${LANG_ENGLISH} "&Finish"
LangString FinishButton ${LANG_GERMAN} "&Fertig stellen"
LangString FinishButton ${LANG_FRENCH} "&Terminer"
LangString FinishButton ${LANG_SPANISH} "&Terminar"
LangString ConfirmTitle ${LANG_ENGLISH} "Uninstall Tastiro"
LangString ConfirmTitle ${LANG_GERMAN} "Tastiro deinstallieren"
LangString ConfirmTitle ${LANG_FRENCH} "Désinstaller Tastiro"
LangString ConfirmTitle ${LANG_SPANISH} "Desinstalar Tastiro"
LangString ConfirmSubtitle ${LANG_ENGLISH} "Remove Tastiro from this computer."
LangString ConfirmSubtitle ${LANG_GERMAN} "Tastiro von diesem Computer entfernen."
LangString ConfirmSubtitle ${LANG_FRENCH} "Supprimer Tastiro de cet ordinateur."
LangString ConfirmSubtitle ${LANG_SPANISH} "Quitar Tastiro de este equipo."
LangString ConfirmText ${LANG_ENGLISH} "The program files of Tastiro will be removed from this folder:"
LangString ConfirmText ${LANG_GERMAN} "Die Programmdateien von Tastiro werden aus diesem Ordner entfernt:"
LangString ConfirmText ${LANG_FRENCH} "Les fichiers du programme Tastiro seront supprimés de ce dossier :"
LangString ConfirmText ${LANG_SPANISH} "Los archivos del programa Tastiro se quitarán de esta carpeta:"
LangString RemoveData ${LANG_ENGLISH} "Also remove my settings, statistics and own lessons"
LangString RemoveData ${LANG_GERMAN} "Auch meine Einstellungen, Statistiken und eigenen Lektionen entfernen"
LangString RemoveData ${LANG_FRENCH} "Supprimer aussi mes réglages, statistiques et leçons personnelles"
LangString RemoveData ${LANG_SPANISH} "Quitar también mis ajustes, estadísticas y lecciones propias"
LangString KeepDataNote ${LANG_ENGLISH} "Left unticked, they stay on this computer, and a later installation of Tastiro carries on where you left off."
LangString KeepDataNote ${LANG_GERMAN} "Ohne Häkchen bleiben sie auf diesem Computer, und eine spätere Installation von Tastiro macht dort weiter, wo Sie aufgehört haben."
LangString KeepDataNote ${LANG_FRENCH} "Sans coche, ils restent sur cet ordinateur et une installation ultérieure de Tastiro reprend là où vous vous êtes arrêté."
LangString KeepDataNote ${LANG_SPANISH} "Sin marcar, se quedan en este equipo y una instalación posterior de Tastiro continúa donde lo dejó."

LangString CloseProgram ${LANG_ENGLISH} "Tastiro is running. Please close it, then click Retry."
LangString CloseProgram ${LANG_GERMAN} "Tastiro läuft noch. Bitte schließen Sie es und klicken Sie dann auf Wiederholen."
LangString CloseProgram ${LANG_FRENCH} "Tastiro est en cours d'exécution. Fermez-le, puis cliquez sur Réessayer."
LangString CloseProgram ${LANG_SPANISH} "Tastiro se está ejecutando. Ciérrelo y haga clic en Reintentar."

Var RunBox      ; the finish page's "start now" box
Var RemoveBox   ; the uninstall page's data box
Var RemoveData  ; 1 when the learner's data goes as well

; A running program's file cannot be written: asks to close it, or ends
; the installer or uninstaller (at once when silent).
!macro TASTIRO_WAIT_FOR_CLOSED_PROGRAM
    ${DoWhile} ${FileExists} "$INSTDIR\Tastiro.exe"
        ClearErrors
        FileOpen $0 "$INSTDIR\Tastiro.exe" a
        ${IfNot} ${Errors}
            FileClose $0
            ${Break}
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(CloseProgram)" /SD IDCANCEL IDRETRY +2
        Quit
    ${Loop}
!macroend

Function .onInit
    SetShellVarContext current
    ${IfNot} ${RunningX64}
        MessageBox MB_OK|MB_ICONSTOP "$(NeedsX64)" /SD IDOK
        Abort
    ${EndIf}
FunctionEnd

Section "Tastiro"
    !insertmacro TASTIRO_WAIT_FOR_CLOSED_PROGRAM
    ; An earlier version here first takes its own files away (the learner's
    ; data stays), so that none of them lingers beside the new ones. "_?="
    ; runs it in place and waits for it.
    ${If} ${FileExists} "$INSTDIR\${UNINSTALLER}"
        ExecWait '"$INSTDIR\${UNINSTALLER}" /S _?=$INSTDIR'
    ${EndIf}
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

Function FinishPage
    !insertmacro MUI_HEADER_TEXT "$(FinishTitle)" "$(FinishSubtitle)"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 0 0 100% 36u "$(FinishText)"
    Pop $0
    ${NSD_CreateCheckbox} 0 48u 100% 12u "$(FinishRun)"
    Pop $RunBox
    ${NSD_Check} $RunBox
    GetDlgItem $0 $HWNDPARENT 1
    SendMessage $0 ${WM_SETTEXT} 0 "STR:$(FinishButton)"
    ; Nothing is left to go back to or to cancel.
    GetDlgItem $0 $HWNDPARENT 3
    EnableWindow $0 0
    GetDlgItem $0 $HWNDPARENT 2
    EnableWindow $0 0
    nsDialogs::Show
FunctionEnd

Function FinishPageLeave
    ${NSD_GetState} $RunBox $0
    ${If} $0 == ${BST_CHECKED}
        SetOutPath "$INSTDIR"
        Exec '"$INSTDIR\Tastiro.exe"'
    ${EndIf}
FunctionEnd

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

Function un.ConfirmPage
    !insertmacro MUI_HEADER_TEXT "$(ConfirmTitle)" "$(ConfirmSubtitle)"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 0 0 100% 12u "$(ConfirmText)"
    Pop $0
    ${NSD_CreateText} 0 14u 100% 12u "$INSTDIR"
    Pop $0
    SendMessage $0 ${EM_SETREADONLY} 1 0
    ${NSD_CreateCheckbox} 0 40u 100% 12u "$(RemoveData)"
    Pop $RemoveBox
    ${If} $RemoveData == 1
        ${NSD_Check} $RemoveBox
    ${EndIf}
    ${NSD_CreateLabel} 12u 54u -12u 24u "$(KeepDataNote)"
    Pop $0
    GetDlgItem $0 $HWNDPARENT 1
    SendMessage $0 ${WM_SETTEXT} 0 "STR:$(^UninstallBtn)"
    nsDialogs::Show
FunctionEnd

Function un.ConfirmPageLeave
    ${NSD_GetState} $RemoveBox $0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $RemoveData 1
    ${Else}
        StrCpy $RemoveData 0
    ${EndIf}
FunctionEnd

; The files this installer put in place, nothing else; the learner's data
; (the settings and user files in the application data, the own lessons in
; the program's lesson folders) only when asked.
Section "Uninstall"
    ${If} $RemoveData == 1
        RMDir /r "$APPDATA\Tastiro"
        RMDir /r "$INSTDIR\Lessons"
    ${EndIf}
    Delete "$SMPROGRAMS\Tastiro.lnk"
    !insertmacro TASTIRO_REMOVE_FILES
    Delete "$INSTDIR\${UNINSTALLER}"
    Push "$INSTDIR"
    Call un.RemoveEmptyFolders
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

Function un.onInit
    SetShellVarContext current
    !insertmacro TASTIRO_WAIT_FOR_CLOSED_PROGRAM
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/REMOVEDATA" $1
    ${IfNot} ${Errors}
        StrCpy $RemoveData 1
    ${EndIf}
FunctionEnd

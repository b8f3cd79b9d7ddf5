; The installer of Tessary for Windows, made by package-windows.sh with Debian's NSIS:
;   makensis -DVERSION=1.10 -DPROGRAM_FILES=<folder> -DICON=<tessary.ico> -DOUTFILE=<setup.exe> installer.nsi
; PROGRAM_FILES holds what is installed, and files.nsh beside it deletes each of those files.
; It installs for the user alone or for all users (/CurrentUser or /AllUsers when silent, the user
; alone by default), adds a Start menu entry and offers Tessary under "Open with" for .ini files,
; never as their default program: Windows associates by extension, and other programs own .ini.
; tessary-cli goes on the PATH if chosen (the component, or /PATH when silent). The uninstaller
; removes all it put there.
; A 64-bit installer, as the programs are, which also runs where Windows has no 32-bit part.
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "Tessary"
!define SETTINGS_KEY "Software\Tessary\Installation"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessary"
!define OPEN_WITH_KEY "Software\Classes\Applications\tessary.exe"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "Folder"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "Folder"
!define MULTIUSER_USE_PROGRAMFILES64
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include StrFunc.nsh
${Using:StrFunc} StrStr
${Using:StrFunc} UnStrRep
!include WinMessages.nsh

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Installs ${PRODUCT}, the mission script editor"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\tessary.exe"
!insertmacro MUI_PAGE_LICENSE "${PROGRAM_FILES}\LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The key that holds PATH for the install mode's users.
!macro PathKey ROOT KEY
    StrCmp $MultiUser.InstallMode "AllUsers" 0 +4
    StrCpy ${ROOT} "HKLM"
    StrCpy ${KEY} "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
    Goto +3
    StrCpy ${ROOT} "HKCU"
    StrCpy ${KEY} "Environment"
!macroend

Section "Tessary" SectionProgram
    SectionIn RO
    SetOutPath "$INSTDIR"
    File /r "${PROGRAM_FILES}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    WriteRegStr SHCTX "${SETTINGS_KEY}" "Folder" "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\tessary.exe"

    ; Among the programs "Open with" offers for .ini files; the .ini type itself is left alone.
    WriteRegStr SHCTX "${OPEN_WITH_KEY}" "FriendlyAppName" "${PRODUCT}"
    WriteRegStr SHCTX "${OPEN_WITH_KEY}\DefaultIcon" "" "$INSTDIR\tessary.exe,0"
    WriteRegStr SHCTX "${OPEN_WITH_KEY}\shell\open\command" "" '"$INSTDIR\tessary.exe" "%1"'
    WriteRegStr SHCTX "${OPEN_WITH_KEY}\SupportedTypes" ".ini" ""
    WriteRegStr SHCTX "Software\Classes\.ini\OpenWithList\tessary.exe" "" ""

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Tessary developers"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tessary.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
        '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; A PATH longer than NSIS can hold is left as it is rather than cut.
Section /o "tessary-cli on the PATH" SectionPath
    !insertmacro PathKey $R0 $R1
    StrCmp $R0 "HKLM" 0 +3
    ReadRegStr $0 HKLM $R1 "Path"
    Goto +2
    ReadRegStr $0 HKCU $R1 "Path"
    StrLen $1 $0
    IntCmp $1 900 0 0 too_long
    ${StrStr} $2 "$0;" "$INSTDIR;"
    StrCmp $2 "" 0 done
    StrCmp $0 "" 0 +3
    StrCpy $0 "$INSTDIR"
    Goto +2
    StrCpy $0 "$0;$INSTDIR"
    StrCmp $R0 "HKLM" 0 +3
    WriteRegExpandStr HKLM $R1 "Path" $0
    Goto +2
    WriteRegExpandStr HKCU $R1 "Path" $0
    WriteRegDWORD SHCTX "${SETTINGS_KEY}" "OnPath" 1
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
    Goto done
too_long:
    DetailPrint "The PATH is too long to change here: add $INSTDIR to it by hand."
done:
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} "The editor and tessary-cli."
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionPath} \
        "Lets a command prompt, Notepad++ or VS Code run tessary-cli by its name."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
    !insertmacro MULTIUSER_INIT
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/PATH" $1
    IfErrors +2
    SectionSetFlags ${SectionPath} ${SF_SELECTED}
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Uninstall"
    ReadRegDWORD $0 SHCTX "${SETTINGS_KEY}" "OnPath"
    IntCmp $0 1 0 path_done path_done
    !insertmacro PathKey $R0 $R1
    StrCmp $R0 "HKLM" 0 +3
    ReadRegStr $0 HKLM $R1 "Path"
    Goto +2
    ReadRegStr $0 HKCU $R1 "Path"
    ; Whole entries only: ";PATH;" loses ";INSTDIR;", then the added semicolons go again.
    ${UnStrRep} $0 ";$0;" ";$INSTDIR;" ";"
    StrCpy $0 $0 "" 1
    StrCpy $0 $0 -1
    StrCmp $0 "" 0 path_kept ; the PATH was Tessary's alone: there was none before
    StrCmp $R0 "HKLM" 0 +3
    DeleteRegValue HKLM $R1 "Path"
    Goto path_written
    DeleteRegValue HKCU $R1 "Path"
    Goto path_written
path_kept:
    StrCmp $R0 "HKLM" 0 +3
    WriteRegExpandStr HKLM $R1 "Path" $0
    Goto +2
    WriteRegExpandStr HKCU $R1 "Path" $0
path_written:
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
path_done:
    !include "files.nsh" ; the installed files, each deleted, then their folders if empty
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey SHCTX "${OPEN_WITH_KEY}"
    DeleteRegKey SHCTX "Software\Classes\.ini\OpenWithList\tessary.exe"
    DeleteRegKey /ifempty SHCTX "Software\Classes\.ini\OpenWithList"
    DeleteRegKey /ifempty SHCTX "Software\Classes\.ini"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    DeleteRegKey SHCTX "${SETTINGS_KEY}"
    DeleteRegKey /ifempty SHCTX "Software\Tessary"
SectionEnd

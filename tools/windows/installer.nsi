; Windows installer of the game (NSIS 3, Unicode, x64).
; tools/windows/package.sh runs:
;   makensis -INPUTCHARSET UTF8 -DVERSION=<x.y.z> -DSOURCE=<game folder> -DICON=<app icon>
;            -DFILES=<uninstall list> -DOUTFILE=<setup exe> installer.nsi
;
; Installs per user under %LOCALAPPDATA%\Programs by default: the game keeps its
; data/ beside the executable and must be able to write it without being run
; as administrator. The uninstaller keeps data/ (families, groups, scores and
; the host's question bank) unless the host ticks its removal, or passes
; /REMOVEDATA to a silent uninstall (/S).

; A 64-bit installer: it runs where the game runs, and needs no 32-bit
; layer (Wine without WoW64 support runs it too).
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define APPNAME "تریویون"
!define EXENAME "TrivionTVQt.exe"
!define PUBLISHER "Velmora"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TrivionTVQt"

Name "${APPNAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\TrivionTVQt"
InstallDirRegKey HKCU "${UNINSTKEY}" "InstallLocation"
RequestExecutionLevel user
BrandingText "${APPNAME} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "TrivionTVQt"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${APPNAME} — Setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" ""

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXENAME}"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Farsi"

Section "بازی" SecGame
    SectionIn RO
    SetOutPath "$INSTDIR"
    File /r /x data "${SOURCE}\*.*"
    ; The bundled bank only where none is yet: data/ belongs to the players.
    SetOutPath "$INSTDIR\data"
    SetOverwrite off
    File "${SOURCE}\data\questions.json"
    SetOverwrite on
    SetOutPath "$INSTDIR"

    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${APPNAME}.lnk" "$INSTDIR\${EXENAME}" "" "$INSTDIR\${EXENAME}" 0

    WriteRegStr HKCU "${UNINSTKEY}" "DisplayName" "${APPNAME}"
    WriteRegStr HKCU "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTKEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\${EXENAME}"
    WriteRegStr HKCU "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTKEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTKEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTKEY}" "EstimatedSize" $0
SectionEnd

Section "میان‌بر روی میز کار" SecDesktop
    CreateShortcut "$DESKTOP\${APPNAME}.lnk" "$INSTDIR\${EXENAME}" "" "$INSTDIR\${EXENAME}" 0
SectionEnd

; Unchecked by default: the players' data survives an uninstall.
Section /o "un.پاک کردن داده‌های بازی (خانواده‌ها، گروه‌ها، امتیازها و بانک سؤال)" UnSecData
SectionEnd

Section "un.بازی" UnSecGame
    SectionIn RO
    ; Exactly the files the installer put there, then the folders left empty.
    !include "${FILES}"
    Delete "$INSTDIR\uninstall.exe"
    Delete "$SMPROGRAMS\${APPNAME}.lnk"
    Delete "$DESKTOP\${APPNAME}.lnk"
    DeleteRegKey HKCU "${UNINSTKEY}"
    ${If} ${SectionIsSelected} ${UnSecData}
        RMDir /r "$INSTDIR\data"
    ${EndIf}
    RMDir "$INSTDIR"
SectionEnd

Function un.onInit
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/REMOVEDATA" $1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${UnSecData}
    ${EndIf}
FunctionEnd

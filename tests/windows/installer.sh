#!/usr/bin/env bash
# The Windows download checked under Wine: the zip's size and contents, and the installer run
# silently for the user alone (tessary-cli on the PATH) and for all users, each time the programs
# started from where it put them, its Start menu and "Open with" entries in place (the .ini
# type's own default left alone), and the uninstaller leaving nothing of it behind.
#   tests/windows/installer.sh ZIP SETUP
# WINEPREFIX names the Wine prefix to install into; DISPLAY a screen for the window.
set -uo pipefail
zip=$1
setup=$2
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
drive_c=$WINEPREFIX/drive_c
. "$(dirname "$0")/checks.sh"
has_key() { "$wine" reg query "$1" ${2:+/v "$2"} >/dev/null 2>&1; }
path_of() { "$wine" reg query "$1" /v Path 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_[A-Z_]*SZ *//p'; }
c_path() { local inside=${1#"$drive_c"}; printf 'C:%s' "${inside//\//\\}"; } # a path in drive_c
path_holds() { path_of "$1" | tr ';' '\n' | grep -qixF "$2"; }
listed() { unzip -Z1 "$zip" | grep -q "$1"; }

size=$(stat -c %s "$zip")
check "the zip is at most 25 MB ($((size / 1048576)) MB)" test "$size" -le $((25 * 1048576))
for file in tessary.exe tessary-cli.exe Qt6Core.dll Qt6Widgets.dll qscintilla2_qt6.dll \
    platforms/qwindows.dll libstdc++-6.dll README.txt README.md LICENSE.txt GPL-3.txt LGPL-3.txt \
    NOTICES.txt SOURCES.txt source.tar.gz editors/vim/syntax/gta-mission.vim \
    editors/vim/ftdetect/gta-mission.vim editors/kate/gta-mission.xml \
    "editors/notepad++/GTA Mission.xml"; do
    check "the zip holds $file" listed "$file"
done

# MODE: CurrentUser or AllUsers; FOLDER: where that mode installs; KEYS: its registry root.
install_and_uninstall() { # MODE FOLDER ROOT [/PATH]
    local mode=$1 folder=$2 root=$3 path_option=${4:-}
    local environment="$root\\Environment"
    [ "$root" = HKLM ] && environment='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'
    local path_before
    path_before=$(path_of "$environment")
    "$wine" "$setup" /S "/$mode" $path_option
    check "$mode: installed into $folder" wait_for test -f "$folder/tessary.exe"
    check "$mode: tessary-cli runs from there" \
        sh -c "'$wine' '$folder/tessary-cli.exe' --version | grep -q '^tessary-cli '"
    "$wine" "$folder/tessary.exe" >/dev/null 2>&1 &
    check "$mode: the window starts from there" \
        wait_for sh -c "xdotool search --onlyvisible --name '^Tessary\$' >/dev/null"
    [ -z "${SHOTS:-}" ] || import -window root "$SHOTS/$mode-started.png"
    # Closed as a user closes it, and gone before its files are uninstalled.
    # (Alt+F4's release is lost with the window it closes: it is released again.)
    xdotool search --onlyvisible --name '^Tessary$' windowactivate --sync >/dev/null 2>&1
    sleep 0.5
    xdotool key alt+F4
    xdotool keyup alt+F4
    check "$mode: and closes" wait_for sh -c "! xdotool search --onlyvisible --name '^Tessary$' >/dev/null"
    sleep 1
    local menu=$drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs
    [ "$mode" = AllUsers ] && menu=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
    check "$mode: a Start menu entry" test -f "$menu/Tessary.lnk"
    check "$mode: Tessary is offered to open .ini files" \
        has_key "$root\\Software\\Classes\\Applications\\tessary.exe\\shell\\open\\command"
    check "$mode: among .ini's other programs" \
        has_key "$root\\Software\\Classes\\.ini\\OpenWithList\\tessary.exe"
    check "$mode: and never made its default" \
        sh -c "! '$wine' reg query '$root\\Software\\Classes\\.ini' /ve 2>/dev/null | grep -qi tessary"
    check "$mode: listed among the installed programs" \
        has_key "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tessary"
    [ -z "$path_option" ] ||
        check "$mode: tessary-cli is on the PATH" path_holds "$environment" "$(c_path "$folder")"
    "$wine" "$folder/uninstall.exe" /S
    check "$mode: the uninstaller removes the folder" wait_for test ! -e "$folder"
    sleep 1
    check "$mode: and the Start menu entry" test ! -e "$menu/Tessary.lnk"
    check "$mode: and the Open with entries" \
        sh -c "! '$wine' reg query '$root\\Software\\Classes\\Applications\\tessary.exe' >/dev/null 2>&1"
    check "$mode: and .ini's list entry" \
        sh -c "! '$wine' reg query '$root\\Software\\Classes\\.ini\\OpenWithList\\tessary.exe' >/dev/null 2>&1"
    check "$mode: and the installed programs' entry" \
        sh -c "! '$wine' reg query '$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tessary' >/dev/null 2>&1"
    check "$mode: and the PATH is as it was" test "$(path_of "$environment")" = "$path_before"
}

install_and_uninstall CurrentUser "$drive_c/users/$(id -un)/AppData/Local/Programs/Tessary" HKCU /PATH
install_and_uninstall AllUsers "$drive_c/Program Files/Tessary" HKLM

report "windows download"

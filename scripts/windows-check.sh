#!/usr/bin/env bash
# The Windows programs, checked on this machine: installs Debian's MinGW-w64 compiler and Wine,
# cross-builds the window, the tool and their tests (in build/windows, against the toolkit
# scripts/windows-toolkit.sh builds once), runs the tests under Wine, runs every command natively
# and under Wine and compares all they print and write byte for byte, checks the faults a Windows
# build can have, and lets Neovim use the Windows build as its language server.
#   scripts/windows-check.sh [NATIVE_CLI]
# NATIVE_CLI: the build machine's own tessary-cli to compare with; build/plain's, which ./test.sh
# builds, by default.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
native=$(realpath "${1:-build/plain/src/tessary-cli}")
[ -x "$native" ] || { echo "windows-check: no tessary-cli at $native: run ./test.sh first"; exit 2; }
scripts/windows-build.sh

work=$(mktemp -d)
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine reads the bytes of a command line by the locale's character set: UTF-8 here, so that names
# in any script reach the programs as a Windows command line would hand them over.
export LC_ALL=C.UTF-8
# A screen of its own, with a window manager: every window of a Windows program, even one drawn
# off the screen by the toolkit, needs one under Wine.
exec {screen}< <(exec Xvfb -displayfd 1 -screen 0 1400x900x24 -nolisten tcp 2>/dev/null)
screen_pid=$!
read -r display <&"$screen"
export DISPLAY=:$display
openbox >/dev/null 2>&1 &
manager_pid=$!
trap '"$wineserver" -k 2>/dev/null; kill $manager_pid $screen_pid 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$WINEPREFIX"
"$wineserver" -p # one server for every run, not one started for each
# The prefix is made whole even where wineboot fails on the 32-bit programs a 64-bit Wine lacks.
"$wine" wineboot --init 2>/dev/null || true
# The fonts of a Windows desktop that the window uses, in the prefix's Fonts folder: Tahoma and
# Marlett as Wine has them, and Liberation with the measures of Courier New, Arial and Times New
# Roman, Liberation Mono under Courier New's name. The toolkit drawing off the screen reads the
# same folder, named in the user's environment in the registry, as Wine hands a Windows program
# no QT_ variable of this machine's.
cp /usr/share/wine/fonts/{tahoma,tahomabd,marlett}.ttf \
    /usr/share/fonts/truetype/liberation/Liberation{Mono,Sans,Serif}-*.ttf \
    "$WINEPREFIX/drive_c/windows/Fonts/"
"$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "Courier New" /d "Liberation Mono" \
    /f >/dev/null 2>&1
"$wine" reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'C:\windows\Fonts' /f >/dev/null 2>&1

# A command of this machine that runs a program of the Windows build under Wine.
windows_command() { # NAME PROGRAM
    printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$wine" "$PWD/build/windows/$2" >"$work/$1"
    chmod +x "$work/$1"
}
windows_command tessary-cli src/tessary-cli.exe
windows_command hold-open tests/hold_open.exe

# The libraries beside the programs that load them: the tests, and the window they start.
toolkit=$(cat build/windows/toolkit)
scripts/windows-deploy.sh "$toolkit" build/windows/tests
scripts/windows-deploy.sh "$toolkit" build/windows/src
echo "== The tests of the core, the language server and the bitmap codec under Wine"
for program in tests/core_tests tests/lsp_tests tests/bitmap_tests tests/fuzz/fxt_reader_fuzz_replay \
    tests/fuzz/city_map_fuzz_replay tests/fuzz/bitmap_fuzz_replay; do
    # Wine's errors are shown here, so that a program that dies says how.
    WINEDEBUG=-all,err+all "$wine" "build/windows/$program.exe" --gtest_brief=1 ||
        { echo "windows-check: $program.exe ended with status $?"; exit 1; }
done
echo "== The window's tests under Wine, drawn off the screen"
for program in build/windows/tests/*_tests.exe; do
    case $program in */core_tests.exe | */lsp_tests.exe | */bitmap_tests.exe) continue ;; esac
    name=$(basename "$program" .exe)
    # The platform is named on the command line, as Wine hands no QT_ variable over.
    WINEDEBUG=-all,err+all "$wine" "$program" -platform offscreen -o "$work/$name.txt,txt" \
        2> >(grep -v "FS volume label" >&2) >/dev/null ||
        { status=$?; cat "$work/$name.txt"; echo "windows-check: $name.exe ended with status $status"; exit 1; }
    grep '^Totals' "$work/$name.txt" | sed "s/^/$name: /"
done
echo "== A working session with the window, natively and under Wine, by keys"
game=../shared/game-data
session=$PWD/build/windows/window-session # its screenshots stay to be looked at
rm -rf "$session"
if [ -f "$game/MISSION.INI" ]; then
    printf '#!/bin/sh\nexport HOME="%s" ASAN_OPTIONS=detect_leaks=0\nexec "%s" "$@"\n' \
        "$work/home" "$(realpath "${NATIVE_WINDOW:-build/test/src/tessary}")" >"$work/native-window"
    # The Windows window is given this machine's paths as Wine names them, on drive Z:.
    printf '#!/bin/bash\nargs=()\nfor a in "$@"; do\n    case $a in /*) a="Z:${a//\\//\\\\}" ;; esac\n    args+=("$a")\ndone\nexec "%s" "%s" "${args[@]}"\n' \
        "$wine" "$PWD/build/windows/src/tessary.exe" >"$work/windows-window"
    chmod +x "$work/native-window" "$work/windows-window"
    tests/windows/window-session.sh "$work/native-window" "$game" "$session/native" \
        "$work/home/.local/share/Tessary/Tessary/recovery"
    WINDOWS_PATHS=1 KILL_WINDOW="$wineserver -k" tests/windows/window-session.sh "$work/windows-window" "$game" \
        "$session/windows" "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Tessary/Tessary/recovery"
    for file in MISSION.INI MISSION.comments "Misión señal.ini" "Misión señal.comments"; do
        cmp "$session/native/game/$file" "$session/windows/game/$file" ||
            { echo "windows-check: the Windows window wrote $file otherwise"; exit 1; }
    done
    echo "window session: both windows wrote the same files; screenshots in $session"
else
    echo "windows-check: no game data in $game: the window session is left out"
fi
echo "== What a Windows user downloads, installed and uninstalled under Wine"
./package-windows.sh
version=$(sed -n 's/^project(Tessary VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
tests/windows/installer.sh "tessary-$version-windows-x86_64.zip" \
    "tessary-$version-windows-x86_64-setup.exe"
echo "== Every command, natively and under Wine"
"$wine" build/windows/tests/fuzz/city_map_fuzz_replay.exe --write-sample "$work/city.cmp"
scripts/same-cli-outputs.sh "$native" "$work/tessary-cli" "$work/city.cmp"
echo "== The faults of a Windows build"
tests/windows/faults.sh "$work/tessary-cli" "$work/hold-open"
echo "== Neovim with the Windows build as its language server"
sh tests/lsp/neovim-client.sh "$work/tessary-cli"
echo "windows-check: passed in $((SECONDS - start)) s"

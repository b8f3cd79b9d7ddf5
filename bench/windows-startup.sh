#!/usr/bin/env bash
# The window's start-up, from the command to the game's script shown, natively and as tessary.exe
# under Wine, on a screen of its own with a window manager: the median of RUNS starts of each and
# how many times the native one Wine takes; beside it, the same for the toolkit's bare window
# (bench/bare_window.cpp) and Wine's own Notepad, for what the toolkit and Wine themselves cost.
#   bench/windows-startup.sh MISSION [RUNS]
# after ./test.sh and scripts/windows-check.sh (the native window and bare window of build/release
# when it has them, else build/test's; the Windows ones of build/windows with the libraries beside
# them).
set -euo pipefail
cd "$(dirname "$0")/.."
mission=$(realpath "$1")
runs=${2:-7}
native=build/release # when it is configured with the benchmarks (TESSARY_TESTS=ON)
[ -x "$native/bench/bare_window" ] || native=build/test
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
work=$(mktemp -d)
exec {screen}< <(exec Xvfb -displayfd 1 -screen 0 1400x900x24 -nolisten tcp 2>/dev/null)
screen_pid=$!
read -r display <&"$screen"
export DISPLAY=:$display WINEPREFIX=$work/wine WINEDEBUG=-all LC_ALL=C.UTF-8 HOME=$work/home
export ASAN_OPTIONS=detect_leaks=0
openbox >/dev/null 2>&1 &
manager_pid=$!
trap '"$wineserver" -k 2>/dev/null; kill $manager_pid $screen_pid 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$WINEPREFIX" "$HOME"
"$wine" wineboot --init >/dev/null 2>&1 || true
cp /usr/share/wine/fonts/{tahoma,tahomabd,marlett}.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
"$wineserver" -p || true # started once, as on a desktop where Windows is running already

# Milliseconds from the start to the window named TITLE, then the window ended.
start_once() { # TITLE COMMAND...
    local title=$1 begin end started
    shift
    begin=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    started=$!
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
        sleep 0.01
    done
    end=$(date +%s%N)
    sleep 1 # settled, so that the keys reach it
    xdotool search --onlyvisible --name "$title" windowactivate --sync >/dev/null 2>&1
    xdotool key alt+F4
    xdotool keyup alt+F4
    wait $started
    echo $(((end - begin) / 1000000))
}
median_of_runs() { # TITLE COMMAND...
    for _ in $(seq "$runs"); do start_once "$@"; done | sort -n |
        awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
windows_mission="Z:${mission//\//\\}"
name=$(basename "$mission")
start_once "$name" "$wine" build/windows/src/tessary.exe "$windows_mission" >/dev/null # a cold start
native_ms=$(median_of_runs "$name" "$native/src/tessary" "$mission")
wine_ms=$(median_of_runs "$name" "$wine" build/windows/src/tessary.exe "$windows_mission")
bare_native_ms=$(median_of_runs "bare window: $name" "$native/bench/bare_window" "$mission")
bare_wine_ms=$(median_of_runs "bare window: $name" "$wine" build/windows/src/bare_window.exe \
    "$windows_mission")
notepad_ms=$(median_of_runs Notepad "$wine" notepad)
echo "start-up to the script shown, median of $runs ($native natively):"
echo "  tessary:            $native_ms ms natively, $wine_ms ms under Wine: $(ratio "$wine_ms" "$native_ms") times"
echo "  the bare window:    $bare_native_ms ms natively, $bare_wine_ms ms under Wine: $(ratio "$bare_wine_ms" "$bare_native_ms") times"
echo "  Wine's own Notepad: $notepad_ms ms, $(ratio "$notepad_ms" "$native_ms") times tessary's native start"

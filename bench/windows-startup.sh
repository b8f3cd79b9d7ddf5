#!/usr/bin/env bash
# The window's start-up, from the command to the game's script shown, natively and as tessary.exe
# under Wine, on a screen of its own with a window manager: the median of RUNS starts of each, how
# many times the native one Wine takes, and Wine's own Notepad's, for what Wine itself costs.
#   bench/windows-startup.sh MISSION [RUNS]
# after ./test.sh and scripts/windows-check.sh (the native window of build/release when it is
# built, else build/test's; the Windows one of build/windows with its libraries beside it).
set -euo pipefail
cd "$(dirname "$0")/.."
mission=$(realpath "$1")
runs=${2:-7}
native=build/release/src/tessary
[ -x "$native" ] || native=build/test/src/tessary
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
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
windows_mission="Z:${mission//\//\\}"
name=$(basename "$mission")
start_once "$name" "$wine" build/windows/src/tessary.exe "$windows_mission" >/dev/null # a cold start
native_ms=$(for _ in $(seq "$runs"); do start_once "$name" "$native" "$mission"; done | median)
wine_ms=$(for _ in $(seq "$runs"); do
    start_once "$name" "$wine" build/windows/src/tessary.exe "$windows_mission"
done | median)
# Wine's own Notepad, for what any window costs under Wine here.
notepad_ms=$(for _ in $(seq "$runs"); do start_once Notepad "$wine" notepad; done | median)
echo "start-up to the script shown, median of $runs: $native_ms ms natively ($native)," \
    "$wine_ms ms under Wine: $(awk -v a="$wine_ms" -v b="$native_ms" 'BEGIN { printf "%.1f", a / b }') times;" \
    "Wine's own Notepad shows its window in $notepad_ms ms"

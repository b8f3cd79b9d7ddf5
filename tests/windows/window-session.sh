#!/usr/bin/env bash
# A working session with the window, driven by real keys on a display with a window manager:
# opens the game's script, types a comment and saves, saves under a name with accents, is killed
# with unsaved text and started again (the text restored into the file it came from), jumps with
# F12 and Shift+F12, draws the DE-bug page over the city of the game's folder, loads the game's
# text on the Find && fix page and goes from a text number to its entry on the Game text page.
# Screenshots of each step are kept in WORK/shots.
#   tests/windows/window-session.sh WINDOW GAME WORK RECOVERY
# WINDOW: a command that starts the window with the given arguments (this machine's paths);
# GAME: a folder holding the game's MISSION.INI; WORK: an empty folder for the files the session
# writes; RECOVERY: the folder the window keeps its recovery files in. With WINDOWS_PATHS=1 the
# paths typed into the window are a Windows program's under Wine (Z: is the root); KILL_WINDOW is
# a command that kills the window's processes where killing WINDOW's own does not.
set -uo pipefail
[ $# -eq 4 ] || { echo "usage: $0 WINDOW GAME WORK RECOVERY" >&2; exit 2; }
window=$1
game=$2
work=$3
recovery=$4
mkdir -p "$work/shots" "$work/game"
work=$(realpath "$work") # typed into dialogs, which start elsewhere
cp "$game/MISSION.INI" "$work/game/MISSION.INI"
chmod u+w "$work/game/MISSION.INI" # the game's folder may be read-only
mission=$work/game/MISSION.INI
accented="$work/game/Misión señal.ini"

# A path as it is typed into the window.
typed_path() {
    if [ "${WINDOWS_PATHS:-}" = 1 ]; then
        printf 'Z:%s' "${1//\//\\}"
    else
        printf '%s' "$1"
    fi
}

. "$(dirname "$0")/checks.sh"
shot() { import -window root "$work/shots/$1.png"; }
window_named() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
focus_window() { # NAME
    local id
    id=$(xdotool search --onlyvisible --name "$1" | head -1)
    [ -n "$id" ] && xdotool windowactivate --sync "$id" 2>/dev/null
    sleep 0.5
}
# Keys pressed and released; a key whose press closes its window may lose its release on the way,
# which leaves it held for every window after, so each is released again.
keys() {
    xdotool key --delay 60 "$@"
    xdotool keyup "$@" 2>/dev/null
}
type_text() { xdotool type --delay 40 "$1"; }
started=
start_window() { # started outside this shell's jobs, so that its end is not reported here
    started=$(
        "$window" "$@" >"$work/window.log" 2>&1 &
        echo $!
    )
}
end_window() { # kills the window, as a crash or "End task" would
    if [ -n "${KILL_WINDOW:-}" ]; then
        $KILL_WINDOW
    else
        kill -9 "$started" 2>/dev/null
    fi
    wait_for sh -c "! kill -0 $started 2>/dev/null"
    sleep 1
}

# The game's script, a comment typed at the end of its fourth line, saved.
start_window "$mission"
check "the window shows the game's script" wait_for window_named "MISSION.INI"
focus_window "MISSION.INI"
shot 1-opened
keys ctrl+Home Down Down Down End
type_text " // checked"
keys ctrl+s
check "Ctrl+S writes the comments file" wait_for test -s "$work/game/MISSION.comments"
check "the comment is in it" grep -q "^// checked" "$work/game/MISSION.comments"
shot 2-saved

# Save As to a name with accents: the dialog's file name field has the focus.
keys ctrl+shift+s
sleep 2
shot 3-save-as
type_text "$(typed_path "$accented")"
keys Return
check "Save As writes the name with accents" wait_for test -s "$accented"
check "and its comments file" wait_for test -s "${accented%.ini}.comments"
check "the title names it" wait_for window_named "Misión señal.ini"

# Unsaved text, kept for recovery, and the window killed.
focus_window "Misión señal.ini"
keys ctrl+Home Down End
type_text " // typed before the end"
recovery_file() { ls -A "$recovery" 2>/dev/null | grep -qv '\.lock$'; } # beside the run's lock
check "the unsaved text is kept for recovery" wait_for recovery_file
sleep 1
shot 4-before-kill
end_window
start_window
check "the next start asks to restore it" wait_for window_named "^Tessary$"
shot 5-restore-question
focus_window "^Tessary$"
keys Return # Restore is the default
check "the restored text is the accented file's" wait_for window_named "Misión señal.ini"
focus_window "Misión señal.ini"
keys ctrl+s
check "saving it writes the file it came from" \
    wait_for grep -qs "typed before the end" "${accented%.ini}.comments"
shot 6-restored-and-saved

# F12 on the object line that a DISABLE names ("2507 DISABLE 210 0 0 0 0", file line 2006) goes
# to that line; Shift+F12 there lists the fields naming it.
keys ctrl+g
sleep 1
type_text "2006"
keys Return
sleep 1
keys Home ctrl+Right ctrl+Right
shot 7-before-f12
keys F12
sleep 1
shot 8-after-f12
keys shift+F12
sleep 1
shot 9-references
check "F12 moves the view" test "$(md5sum <"$work/shots/7-before-f12.png")" != \
    "$(md5sum <"$work/shots/8-after-f12.png")"
check "Shift+F12 shows the references" test "$(md5sum <"$work/shots/8-after-f12.png")" != \
    "$(md5sum <"$work/shots/9-references.png")"

# The DE-bug page draws the section on white until the game's folder is known (File > Game
# folder...), then over the city its title line names, NYC.CMP, drawn from its style's tiles,
# with its water.
focus_window "Misión señal.ini"
keys ctrl+Next ctrl+Next ctrl+Next ctrl+Next ctrl+Next ctrl+Next
sleep 2
shot 10-debug-without-the-game
keys alt+f g
sleep 2
shot 11-game-folder-dialog
type_text "$(typed_path "$(realpath "$game")")"
keys Return
sleep 1
# The toolkit's own dialog goes into the folder typed, and the next Return chooses it; the
# system's dialog on Windows chooses it at once.
! window_named "The game's folder" || keys Return
sleep 3
shot 12-debug-over-the-city
# The pixels of the city's water on the screen: the game's folder holds the style, so the water
# is its tiles' cyan (57, 227, 228 on average), each pixel a little off it.
water() {
    convert "$work/shots/$1.png" -fuzz 20% -fill black +opaque "rgb(57,227,228)" -fill white \
        -opaque "rgb(57,227,228)" -format "%[fx:round(mean*w*h)]" info:
}
before=$(water 10-debug-without-the-game)
after=$(water 12-debug-over-the-city)
check "the DE-bug page draws the game's city (water: $before pixels, then $after)" \
    test "$after" -gt $((before + 1000))

# Find && fix with the game's text file: from the script, the page's first control finds the
# lines whose text number the file lacks, its second loads the file.
focus_window "Misión señal.ini" # Windows' own dialog leaves the window without the keys
keys ctrl+Prior ctrl+Prior ctrl+Prior ctrl+Prior ctrl+Prior ctrl+Prior ctrl+Next ctrl+Next ctrl+Next ctrl+Next
sleep 1
shot 13-find-and-fix
keys Tab Tab space
sleep 2
shot 14-game-text-dialog
type_text "$(typed_path "$(realpath "$game")/ENGLISH.FXT")"
keys Return
sleep 3
focus_window "Misión señal.ini"
keys shift+Tab space
sleep 3
shot 15-broken-references
check "Find && fix loads the game's text" test "$(md5sum <"$work/shots/13-find-and-fix.png")" != \
    "$(md5sum <"$work/shots/15-broken-references.png")"

# The game's text beside the script: F12 on the text number of "112 MOBILE_BRIEF 0 0 0 0 1003 "
# (file line 973) opens the Game text page at its entry, in every language of the game's folder.
keys ctrl+Prior ctrl+Prior ctrl+Prior ctrl+Prior
sleep 1
keys ctrl+g
sleep 1
type_text "973"
keys Return
sleep 1
keys End Left Left
sleep 1
shot 16-on-a-text-number
keys F12
sleep 2
shot 17-game-text-page
check "F12 on a text number opens the game text page" \
    test "$(md5sum <"$work/shots/16-on-a-text-number.png")" != \
    "$(md5sum <"$work/shots/17-game-text-page.png")"
end_window

report "window session"

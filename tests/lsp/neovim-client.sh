#!/bin/sh
# Neovim, a real client of the language server: a headless Neovim opens a script with known slips
# (read as Latin-1, with a byte 0xE9 in a brace comment before the fields of a line) and a game
# text file beside it, starts tessary-cli lsp for it, and reports from its own side the
# diagnostics, a go to definition, the hover texts of a command and of a text number, the
# completion of a text number and a rename, which are compared with what they must be.
set -eu
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '[1]\nT\n100 1 1 1 1 0\n7 (2,2,4) TRIGGER 300 2\n8 (3,3,4) CAR 1 0\n-1\n' >"$dir/mission.ini"
printf '300 check_car 5 310 0 -1 0\n310 CHECK_CAR {\351} 8 300 0 -1 0\n' >>"$dir/mission.ini"
printf '320 MOBILE_BRIEF 0 0 0 0 1001\n-1\n' >>"$dir/mission.ini"
# The game text beside it, which the server finds by its "auto" setting.
printf '[1001]Get to the phone\n[1002]Caf\351\n' >"$dir/text.txt"
"$cli" fxt-encode "$dir/text.txt" >"$dir/ENGLISH.FXT"

HOME=$dir XDG_CONFIG_HOME=$dir XDG_DATA_HOME=$dir XDG_STATE_HOME=$dir XDG_CACHE_HOME=$dir \
    TESSARY_CLI=$cli SCRIPT=$dir/mission.ini OUT=$dir/out.txt \
    timeout 60 nvim --headless --clean -n -u NONE -c "luafile $(dirname "$0")/neovim-client.lua" \
    >"$dir/nvim.log" 2>&1 || { echo "FAIL: nvim ended badly"; cat "$dir/nvim.log"; exit 1; }

cat >"$dir/expected.txt" <<'END'
diagnostic 7:5 word-case
diagnostic 7:15 missing-object
definition 7:1
hover ``` CHECK_CAR [car] [succ] [fail] [remap] [score] ```  Succeeds when the player drives the car of the given line (in the given remap, when that is above -1).
text hover 1001: "Get to the phone"
text completion 2: 1001 Get to the phone, 1002 Café
line [1]
line T
line 100 1 1 1 1 0
line 7 (2,2,4) TRIGGER 400 2
line 8 (3,3,4) CAR 1 0
line -1
line 400 check_car 5 310 0 -1 0
line 310 CHECK_CAR {é} 8 400 0 -1 0
line 320 MOBILE_BRIEF 0 0 0 0 1001
line -1
END
if ! diff -u "$dir/expected.txt" "$dir/out.txt"; then
    echo "FAIL: what Neovim got differs"
    exit 1
fi
echo "neovim-client: Neovim got the diagnostics, the definition, the hovers, the text numbers' completion and the rename"

#!/bin/sh
# The Vim syntax file, made from the command table, and the file-type plugin in headless Neovim:
# a file named MISSION.INI is a mission script, and the syntax groups at chosen places of every
# kind of line are the expected ones (a command word in a title line is the title's).
# usage: vim-syntax.sh SYNTAX_FILE EDITORS_VIM_FOLDER
set -eu
syntax=$1
plugin=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/rt/syntax"
cp "$syntax" "$work/rt/syntax/gta-mission.vim"
cp -r "$plugin/ftdetect" "$plugin/ftplugin" "$work/rt/"
cp "$(dirname "$0")/MISSION.INI" "$work/MISSION.INI" # every kind of line
# Line, column (from 1) and the group expected there.
cat >"$work/expected.txt" <<'PLACES'
1 1 gtaMissionHeader
1 5 gtaMissionComment
2 1 gtaMissionTitle
2 19 gtaMissionTitle
2 41 gtaMissionComment
3 1 gtaMissionLineNumber
4 1 gtaMissionLineNumber
4 4 gtaMissionPosition
4 5 gtaMissionNumber
4 14 gtaMissionObjectWord
4 18 gtaMissionNumber
5 6 gtaMissionPosition
5 7 gtaMissionNumber
5 19 gtaMissionObjectWord
5 31 gtaMissionBraceComment
6 5 gtaMissionBraceComment
6 31 gtaMissionObjectWord
6 39 gtaMissionNumber
7 1 gtaMissionListEnd
8 6 gtaMissionActionWord
9 6 gtaMissionActionWord
12 18 gtaMissionTitle
PLACES
cat >"$work/places.lua" <<'LUA'
local out = {}
table.insert(out, vim.bo.filetype .. " " .. vim.bo.commentstring)
for place in io.lines(vim.g.places) do
  local line, col = place:match("^(%d+) (%d+)")
  local id = vim.fn.synID(tonumber(line), tonumber(col), 1)
  table.insert(out, line .. " " .. col .. " " .. vim.fn.synIDattr(id, "name"))
end
vim.fn.writefile(out, vim.g.found)
LUA
nvim --headless -u NONE -i NONE --cmd "set rtp^=$work/rt" --cmd "let g:places='$work/expected.txt'" \
    --cmd "let g:found='$work/found.txt'" -c 'filetype plugin on' -c 'syntax on' \
    -c "edit $work/MISSION.INI" -c "luafile $work/places.lua" -c 'qa!' >/dev/null 2>&1
{ echo "gta-mission // %s"; cat "$work/expected.txt"; } >"$work/wanted.txt"
if ! diff -u "$work/wanted.txt" "$work/found.txt"; then
    echo "FAIL: the syntax groups in Neovim are not the expected ones"
    exit 1
fi
echo "Neovim takes MISSION.INI for a mission script and colours every kind of line"

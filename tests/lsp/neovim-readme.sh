#!/bin/sh
# The README's own lines for Neovim, as an author copies them into init.lua: read from the
# README, they give a mission script its file type and the language server, whose diagnostics
# come, and keep the script Latin-1, so that a typed "é" is saved as the one byte 0xE9.
# usage: neovim-readme.sh TESSARY_CLI README
set -eu
cli=$1
readme=$2
. "$(dirname "$0")/readme-client.sh"
readme_block Neovim lua >"$dir/init.lua"
[ -s "$dir/init.lua" ] || { echo "FAIL: the README has no Lua lines for Neovim"; exit 1; }
sample_script MISSION.INI
cat >"$dir/check.lua" <<'END'
local buf = vim.api.nvim_get_current_buf()
local out = { "filetype " .. vim.bo.filetype, "encoding " .. vim.bo.fileencoding }
if vim.wait(20000, function() return #vim.diagnostic.get(buf) > 0 end, 50) then
  table.insert(out, "diagnostics came")
end
vim.api.nvim_buf_set_lines(buf, 1, 2, false, { "Caf\u{e9}" })
vim.cmd("write")
vim.fn.writefile(out, os.getenv("OUT"))
vim.cmd("qa!")
END
(cd "$dir" && HOME=$dir XDG_CONFIG_HOME=$dir XDG_DATA_HOME=$dir XDG_STATE_HOME=$dir \
    XDG_CACHE_HOME=$dir PATH="$dir/bin:$PATH" OUT=$dir/out.txt \
    timeout 60 nvim --headless -n -u "$dir/init.lua" -c "luafile $dir/check.lua" \
    mods/MISSION.INI >"$dir/nvim.log" 2>&1) || { echo "FAIL: nvim ended badly"; cat "$dir/nvim.log"; exit 1; }
printf 'filetype mission\nencoding latin1\ndiagnostics came\n' >"$dir/expected.txt"
if ! diff -u "$dir/expected.txt" "$dir/out.txt"; then
    echo "FAIL: the README's lines did not give Neovim the script as they say"
    cat "$dir/nvim.log"
    exit 1
fi
if [ "$(sed -n 2p "$dir/mods/MISSION.INI" | od -An -tx1 | tr -d ' \n')" != "436166e90a" ]; then
    echo "FAIL: the typed é was not saved as the byte 0xE9"
    exit 1
fi
echo "neovim-readme: the README's Neovim lines work as written"

#!/bin/sh
# Installed into a prefix, tessary-cli draws a map: it needs no file beside it. Usage: installed-tool.sh BUILD-FOLDER
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || exit 1
printf '[1]\r\n1 (118,129,4) PLAYER 0 256\r\n2 (10,10,4) CAR 5 0\r\n-1\r\n' >"$prefix/mission.ini"
"$prefix/bin/tessary-cli" map "$prefix/mission.ini" 1 "$prefix/map.bmp" || exit 1
[ -s "$prefix/map.bmp" ] || { echo "no map written"; exit 1; }
[ -x "$prefix/bin/tessary" ] || { echo "tessary is not installed"; exit 1; }
echo "the installed tessary-cli draws a map"

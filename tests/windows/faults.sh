#!/usr/bin/env bash
# The faults a Windows build of tessary-cli can have, each checked on that build: line breaks
# changed on their way to a file or to standard output, a save that cannot replace the file it
# saved before, names outside ASCII, a path with backslashes (and its URI in a SARIF log), a name
# that ends in a dot, and a save over a mission that another program holds open.
#   tests/windows/faults.sh CLI HOLD_OPEN
# CLI and HOLD_OPEN are commands that run the Windows programs (under Wine, say); HOLD_OPEN is
# tests/windows/HoldOpen.cpp.
set -uo pipefail
cli=$1
hold=$2
dir=$(mktemp -d)
trap 'exec 3>&- 2>/dev/null; rm -rf "$dir"' EXIT
. "$(dirname "$0")/checks.sh" # before the cd, while $0 leads to it
cd "$dir" || exit 2

no_leftovers() { ! ls -A . mods.v2 2>/dev/null | grep -q '^\.tessary-'; }

printf '[1]\r\n1 (1,2,3) PLAYER 0 256\r\n-1\r\n' >crlf.ini
printf '\r\n// the player\r\n\r\n' >crlf.comments
printf '[1]\n1 (1,2,3) PLAYER 0 256// the player\n-1\n' >expected.txt
"$cli" merge crlf.ini >merged.txt
"$cli" split merged.txt again.ini
check "a save keeps CR LF exactly" cmp -s crlf.ini again.ini
check "its comments file too" cmp -s crlf.comments again.comments
check "standard output has no added CR" cmp -s merged.txt expected.txt
"$cli" merge missing.ini 2>stderr.txt
check "nor has standard error" test "$(tr -d '\n' <stderr.txt | tr -d -c '\r' | wc -c)" -eq 0

printf '[1]\n2 (1,2,3) PLAYER 0 256 // second\n-1\n' >second.txt
"$cli" split merged.txt twice.ini
"$cli" split second.txt twice.ini
check "a second save replaces the first" cmp -s twice.ini <(printf '[1]\r\n2 (1,2,3) PLAYER 0 256 \r\n-1\r\n')
check "and its comments file" cmp -s twice.comments <(printf '\r\n// second\r\n\r\n')

for name in MISSIÓN2.INI миссия.ini 任务.ini; do
    "$cli" split merged.txt "$name"
    check "$name is saved under its own name" test -f "$name" -a -f "${name%.*}.comments"
    check "$name is read under its own name" cmp -s <("$cli" merge "$name") merged.txt
done

mkdir mods.v2
"$cli" split merged.txt 'mods.v2\M'
check 'mods.v2\M puts both files in mods.v2' test -f mods.v2/M -a -f mods.v2/M.comments
check 'and nothing beside mods.v2' test ! -e mods.comments
"$cli" check 'mods.v2\M' --format sarif >sarif.json
check 'a SARIF log names it by the URI mods.v2/M' grep -q '"uri": "mods.v2/M"' sarif.json

# Windows names a file without the dots and spaces that end its name: the comments file follows.
"$cli" split merged.txt 'dot.ini. '
check "dot.ini. is saved as dot.ini with dot.comments" test -f dot.ini -a -f dot.comments
check "where merge dot.ini finds them" cmp -s <("$cli" merge dot.ini) merged.txt
"$cli" check '\\?\Z:'"$(pwd | tr / '\\')"'\dot.ini' --format sarif >long.json
check "a long-path prefix is no part of a SARIF log's URI" grep -q '"uri": "file:///Z:/' long.json

# The game holds its mission open, sharing it for reading only: the save finds that out before it
# changes a file.
"$cli" split merged.txt mission.ini
before=$(cat mission.ini mission.comments | md5sum)
mkfifo hold.in
"$hold" mission.ini <hold.in >hold.out &
holder=$!
exec 3>hold.in
for _ in $(seq 100); do
    grep -q holding hold.out 2>/dev/null && break
    sleep 0.1
done
check "the mission is held open" grep -q holding hold.out
"$cli" split second.txt mission.ini 2>held.txt
status=$?
exec 3>&-
wait $holder
check "a save over a mission held open fails" test $status -eq 1
check "saying why" grep -q "mission.ini is in use by another program" held.txt
check "and leaves both files as they were" test "$(cat mission.ini mission.comments | md5sum)" = "$before"
check "no save leaves a file of its own behind" no_leftovers

report "windows faults"

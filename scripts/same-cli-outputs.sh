#!/usr/bin/env bash
# Runs every command of two builds of tessary-cli on the same generated scripts and says whether
# their outputs (standard output, standard error, exit status and files written) are the same
# byte for byte: a check for changes that must not change what the tool prints, and of a build
# for another system (NEW_CLI a script that runs it there) against the build machine's own.
# With a city map file, the commands that read a city run too.
#   scripts/same-cli-outputs.sh OLD_CLI NEW_CLI [CITY.CMP]
set -uo pipefail
old=$(realpath "$1")
new=$(realpath "$2")
city=${3:+$(realpath "$3")}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The scripts: generated ones of both shapes, and a small one broken in many ways.
"$here/bench/make-script.sh" "$work/plain" 5000
"$here/bench/make-checked-script.sh" "$work/checked.ini" 20000
cat >"$work/broken.ini" <<'INI'
Mission pack
[1]
Liberty City, 22, nyc.cmp, 0,
100 1 1 1 1
10 (1,2,4) CAR 5 0
11 1 (3,4,256) PED 2 0 3
12 CAR 5 0
13 (300,2,4) car 5 0
14 (1,2,4) CAR 5 0 7 8
10 (1,2,4) TRIGGER 1009 2
-1
1000 CHECK_CAR 10 1001 0 -1 0
1001 KILL_PED 12 0 1002 0 100
1002 IS_PED_IN_CAR 11 0 0 0 0
1003 MESSAGE_BRIEF 0 0 0 0 1005 {unclosed
1004 NOT_A_WORD 1 2 3 4 5
[2]
Vice City
100 1 1 1 1 0
10 (5,5,4) CAR 1 0
1000 CHECK_CAR 10 1000 0 -1 0
-1
INI
printf '[1000]\nHello\n[1005]\nthere\n' >"$work/text.txt"
# A script long enough to be checked in runs, with slips, comments that silence some of them and
# comments beyond its last line, kept in its comments file.
"$here/bench/make-checked-script.sh" "$work/long.ini" 200000
awk 'BEGIN { srand(3) }
{
    sub(/\r$/, ""); r = rand()
    if (r < 0.002) sub(/CAR/, "CRA")
    else if (r < 0.004) { sub(/KILL_PED/, "KILL_PAD"); $0 = $0 " // tessary: ignore unknown-word" }
    else if (r < 0.05) $0 = $0 " // a note on line " NR
    print
}
END { print "// after the last line"; print ""; print "// and another" }' "$work/long.ini" \
    >"$work/long.txt"
mkdir -p "$work/long"
"$old" split "$work/long.txt" "$work/long/mission.ini"

same=0
different=0
# NAME ARGS...: runs both tools in folders of their own, compares everything they left. Standard
# input is the file $INPUT when it is set, and empty otherwise.
run() {
    local name=$1
    shift
    for which in old new; do
        local tool=$old
        [ $which = new ] && tool=$new
        mkdir -p "$work/$which/$name"
        (cd "$work/$which/$name" && "$tool" "$@" <"${INPUT:-/dev/null}" >stdout 2>stderr
            echo $? >status)
    done
    # A SARIF log names the README installed with the tool it comes from: its place differs.
    for which in old new; do
        sed -i 's#"\(informationUri\|helpUri\)": "[^"]*"#"\1": "README"#g' \
            "$work/$which/$name/stdout"
    done
    if diff -r "$work/old/$name" "$work/new/$name" >/dev/null; then
        same=$((same + 1))
    else
        different=$((different + 1))
        echo "different: $name"
        diff -r "$work/old/$name" "$work/new/$name" | head -20 # what differs, for the log
    fi
}

"$old" fxt-encode "$work/text.txt" >"$work/game.fxt"
for script in "$work/plain/mission.ini" "$work/checked.ini" "$work/broken.ini"; do
    base=$(basename "$(dirname "$script")")-$(basename "$script")
    base=${base#tmp.*-}
    run "merge-$base" merge "$script"
    run "sections-$base" sections "$script"
    run "check-$base" check "$script"
    run "check-json-$base" check "$script" --format json
    run "check-fxt-$base" check "$script" --fxt "$work/game.fxt"
    run "broken-refs-$base" broken-refs "$script" "$work/game.fxt"
    for n in 1 2 3 99; do
        run "summary-$n-$base" summary "$script" $n
        run "map-$n-$base" map "$script" $n map.bmp --lines lines.txt
    done
    run "map-only-$base" map "$script" 1 map.bmp --only cars,peds
    run "split-$base" split "$script" out.ini
    run "check-sarif-$base" check "$script" --format sarif
    run "check-werror-$base" check "$script" --werror --disable settings-line
    INPUT=$script run "check-stdin-$base" check - --stdin-name named.ini
    for n in 1 2; do
        run "renumber-$n-$base" renumber "$script" $n --start 100 --step 5
        run "flow-$n-$base" flow "$script" $n
    done
done
"$old" map "$work/broken.ini" 1 "$work/background.bmp" >/dev/null
run map-background map "$work/broken.ini" 1 map.bmp --background "$work/background.bmp"
run map-no-background map "$work/broken.ini" 1 map.bmp --background "$work/missing.bmp"
run check-rules check --list-rules
long=$work/long/mission.ini
run check-long check "$long"
run check-long-json check "$long" --format json
run check-long-fxt check "$long" --fxt "$work/game.fxt"
run check-long-alone check "$long" --no-comments
for n in 1 30 0 999; do
    run "renumber-long-$n" renumber "$long" $n --start 1 --step 1
done
INPUT=$work/broken.ini run renumber-stdin renumber - 2
run split-accented split "$work/text.txt" "MISSIÓN2.INI"
run split-cyrillic split "$work/text.txt" "миссия.ini"
run split-cjk split "$work/text.txt" "任务.ini"
run split-missing-folder split "$work/text.txt" "no/such/m.ini"
run merge-missing merge "$work/missing.ini"
if [ -n "$city" ]; then
    run city city "$city" city.bmp --blocks blocks.txt --zones zones.txt
    run map-city map "$work/broken.ini" 1 map.bmp --city "$city"
    run check-city check "$work/broken.ini" --city "$city"
    run check-long-city check "$long" --city "$city"
fi
# A language server session: the client's messages, framed, and the end of its input.
frame() { printf 'Content-Length: %d\r\n\r\n%s' "${#1}" "$1"; }
{
    frame '{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}}'
    frame '{"jsonrpc":"2.0","method":"initialized","params":{}}'
    frame '{"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":"file:///m.ini","languageId":"ini","version":1,"text":"[1]\r\n100 1 1 1 1 0\r\n10 (1,2,4) CAR 5 0\r\n-1\r\n1000 CHECK_CAR 10 1001 0 -1 0\r\n1001 KILL_PED 12 0 1002 0 100\r\n"}}}'
    frame '{"jsonrpc":"2.0","id":2,"method":"textDocument/hover","params":{"textDocument":{"uri":"file:///m.ini"},"position":{"line":4,"character":6}}}'
    frame '{"jsonrpc":"2.0","id":3,"method":"textDocument/definition","params":{"textDocument":{"uri":"file:///m.ini"},"position":{"line":4,"character":16}}}'
    frame '{"jsonrpc":"2.0","id":4,"method":"textDocument/references","params":{"textDocument":{"uri":"file:///m.ini"},"position":{"line":2,"character":0},"context":{"includeDeclaration":true}}}'
    frame '{"jsonrpc":"2.0","id":5,"method":"shutdown"}'
    frame '{"jsonrpc":"2.0","method":"exit"}'
} >"$work/lsp-session"
INPUT=$work/lsp-session run lsp lsp
head -c 300 "$work/lsp-session" >"$work/lsp-cut"
INPUT=$work/lsp-cut run lsp-input-ends lsp
for prefix in "" a CAR "(X" zz; do
    run "complete-$prefix" complete "$prefix"
done
run fxt-decode fxt-decode "$work/game.fxt"
run fxt-encode fxt-encode "$work/text.txt"
run powerups powerups 3 10 100 200 --press 2
run explosions explosions 1 1 5 5 2 4 10 100 --explode
run help --help
run version --version
run usage-error merge
echo "same-cli-outputs: $same commands print the same, $different differ"
[ "$different" -eq 0 ]

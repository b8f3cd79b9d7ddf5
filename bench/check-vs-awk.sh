#!/usr/bin/env bash
# Times tessary-cli check on a generated well-formed script of 1,000,000 lines against awk doing
# nothing but split every line into its fields (Debian's awk is mawk), and the same check with a
# game text file of about 300 KB that holds the script's text numbers (--fxt). Needs hyperfine
# (Debian package hyperfine). Usage: bench/check-vs-awk.sh [path/to/tessary-cli]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cli=${1:-$here/../build/release/src/tessary-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$here/make-checked-script.sh" "$work/mission.ini"
if ! "$cli" check "$work/mission.ini"; then
    echo "check-vs-awk: the generated script is not well-formed" >&2
    exit 1
fi
awk 'BEGIN {
    for (n = 1000; n < 1600; n++) print "[" n "]Meet the contact at the docks and wait for the call."
    for (n = 0; total < 300000; n++) {
        line = "[t" n "]Filler text of the kind a game text file holds."
        print line; total += length(line) + 1
    }
}' > "$work/game.txt"
"$cli" fxt-encode "$work/game.txt" > "$work/game.fxt"
hyperfine --warmup 3 --runs 20 --export-json "$work/check.json" --export-markdown "$work/check.md" \
    -n "tessary-cli check" "$cli check $work/mission.ini" \
    -n "tessary-cli check --fxt" "$cli check $work/mission.ini --fxt $work/game.fxt" \
    -n "awk '{n+=NF}'" "awk '{n+=NF} END{print n}' $work/mission.ini"
cat "$work/check.md"
python3 - "$work/check.json" <<'PY'
import json, sys
results = {r["command"]: r["median"] for r in json.load(open(sys.argv[1]))["results"]}
check, fxt = results["tessary-cli check"], results["tessary-cli check --fxt"]
awk = results["awk '{n+=NF}'"]
print(f"median: check {check * 1000:.1f} ms, check --fxt {fxt * 1000:.1f} ms, awk {awk * 1000:.1f} ms")
print(f"check / awk {check / awk:.2f}, check --fxt / check {fxt / check:.2f}")
PY
for args in "" "--fxt $work/game.fxt"; do
    /usr/bin/time -f "peak memory of check $args: %M KiB" "$cli" check "$work/mission.ini" $args
done 2>&1 | sed "s|$work/||"

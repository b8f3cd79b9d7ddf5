#!/usr/bin/env bash
# Times tessary-cli check on a generated well-formed script of 1,000,000 lines against awk doing
# nothing but split every line into its fields (Debian's awk is mawk): the script alone, the same
# script with its comments file beside it (a comment on every 20th line, as split writes it),
# with a game text file of about 300 KB that holds the script's text numbers (--fxt) and, given
# a city map file, as played on that city (--city); then the peak memory of each. Needs
# hyperfine (Debian package hyperfine).
#   bench/check-vs-awk.sh [path/to/tessary-cli] [CITY.CMP]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cli=${1:-$here/../build/release/src/tessary-cli}
city=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$here/make-checked-script.sh" "$work/mission.ini"
if ! "$cli" check "$work/mission.ini"; then
    echo "check-vs-awk: the generated script is not well-formed" >&2
    exit 1
fi
mkdir "$work/commented"
awk '{ sub(/\r$/, ""); print NR % 20 == 0 ? $0 " // a note on line " NR : $0 }' \
    "$work/mission.ini" >"$work/commented.txt"
"$cli" split "$work/commented.txt" "$work/commented/mission.ini"
awk 'BEGIN {
    for (n = 1000; n < 1600; n++) print "[" n "]Meet the contact at the docks and wait for the call."
    for (n = 0; total < 300000; n++) {
        line = "[t" n "]Filler text of the kind a game text file holds."
        print line; total += length(line) + 1
    }
}' > "$work/game.txt"
"$cli" fxt-encode "$work/game.txt" > "$work/game.fxt"

# name, then the command; the ones with --city only given a city.
runs=(
    "check" "$cli check $work/mission.ini"
    "check with comments" "$cli check $work/commented/mission.ini"
    "check --fxt" "$cli check $work/mission.ini --fxt $work/game.fxt"
)
[ -n "$city" ] && runs+=(
    "check --city" "$cli check $work/mission.ini --city $city"
    "check with comments --city" "$cli check $work/commented/mission.ini --city $city"
)
runs+=("awk '{n+=NF}'" "awk '{n+=NF} END{print n}' $work/mission.ini")
arguments=()
for ((i = 0; i < ${#runs[@]}; i += 2)); do
    arguments+=(-n "${runs[i]}" "${runs[i + 1]}")
done
hyperfine -N --warmup 3 --runs 20 --export-json "$work/check.json" \
    --export-markdown "$work/check.md" "${arguments[@]}"
cat "$work/check.md"
python3 - "$work/check.json" <<'PY'
import json, sys
results = {r["command"]: r["median"] for r in json.load(open(sys.argv[1]))["results"]}
check, awk = results["check"], results["awk '{n+=NF}'"]
for name, median in results.items():
    print(f"median {name}: {median * 1000:.1f} ms, {median / awk:.2f} of awk, "
          f"{median / check:.2f} of the check alone")
PY
for ((i = 0; i + 2 < ${#runs[@]}; i += 2)); do
    /usr/bin/time -f "peak memory of ${runs[i]}: %M KiB" ${runs[i + 1]} >/dev/null
done 2>&1 | sed "s|$work/||"

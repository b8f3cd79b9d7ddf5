#!/usr/bin/env bash
# Times tessary-cli renumber against merge of the same script: scripts of one section of 10,000,
# 20,000 and 40,000 lines (renumbering grows with the section, not its square), and a section of
# 20,000 lines in a script of 200,000. Needs hyperfine (Debian package hyperfine).
#   bench/renumber-vs-merge.sh [path/to/tessary-cli]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cli=${1:-$here/../build/release/src/tessary-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for lines in 10000 20000 40000; do
    "$here/make-checked-script.sh" "$work/one-$lines.ini" "$lines" $((lines / 2))
done
"$here/make-checked-script.sh" "$work/long.ini" 200000 10000
arguments=()
for script in one-10000 one-20000 one-40000 long; do
    arguments+=(-n "renumber $script" "$cli renumber $work/$script.ini 1 --start 1 --step 1"
        -n "merge $script" "$cli merge $work/$script.ini")
done
hyperfine -N --warmup 3 --runs 20 --output=null --export-json "$work/renumber.json" \
    "${arguments[@]}" >/dev/null
python3 - "$work/renumber.json" <<'PY'
import json, sys
results = {r["command"]: r["median"] for r in json.load(open(sys.argv[1]))["results"]}
for script in ["one-10000", "one-20000", "one-40000", "long"]:
    renumber, merge = results[f"renumber {script}"], results[f"merge {script}"]
    print(f"{script}: renumber {renumber * 1000:.1f} ms, merge {merge * 1000:.1f} ms, "
          f"{renumber / merge:.2f} times")
print(f"40,000 lines against 20,000: "
      f"{results['renumber one-40000'] / results['renumber one-20000']:.2f} times")
PY

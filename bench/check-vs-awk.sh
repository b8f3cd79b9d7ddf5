#!/usr/bin/env bash
# Times tessary-cli check on a generated well-formed script of 1,000,000 lines against awk doing
# nothing but split every line into its fields (Debian's awk is mawk). Needs hyperfine (Debian
# package hyperfine). Usage: bench/check-vs-awk.sh [path/to/tessary-cli]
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
hyperfine --warmup 3 --runs 20 --export-json "$work/check.json" --export-markdown "$work/check.md" \
    -n "tessary-cli check" "$cli check $work/mission.ini" \
    -n "awk '{n+=NF}'" "awk '{n+=NF} END{print n}' $work/mission.ini"
cat "$work/check.md"
python3 - "$work/check.json" <<'PY'
import json, sys
results = {r["command"]: r["median"] for r in json.load(open(sys.argv[1]))["results"]}
check, awk = results["tessary-cli check"], results["awk '{n+=NF}'"]
print(f"median: check {check * 1000:.1f} ms, awk {awk * 1000:.1f} ms, ratio {check / awk:.2f}")
PY

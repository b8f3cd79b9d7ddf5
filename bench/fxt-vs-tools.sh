#!/usr/bin/env bash
# Times tessary-cli on game text files: fxt-decode of a generated 64 MB file to a file against cat
# of the same file to a file, and broken-refs of a generated 100,000-line script against a generated 1 MB file.
# Needs hyperfine (Debian package hyperfine). Usage: bench/fxt-vs-tools.sh [path/to/tessary-cli]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cli=${1:-$here/../build/release/src/tessary-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Game text of about N bytes: entries "[number]words", every fifth with an accented letter.
game_text() {
    awk -v bytes="$1" 'BEGIN {
        for (n = 0; total < bytes; n++) {
            line = "[" (2 * n) "]Go to the " (n % 5 ? "docks" : "caf\351") " and wait for the call."
            print line; total += length(line) + 1
        }
    }'
}
game_text 67108864 > "$work/big.txt"
"$cli" fxt-encode "$work/big.txt" > "$work/big.fxt"
game_text 1048576 > "$work/small.txt"
"$cli" fxt-encode "$work/small.txt" > "$work/small.fxt"
# Half the script's text numbers exist in the small file (the even ones), half do not.
awk 'BEGIN { printf "[1]\r\n"; for (i = 0; i < 100000; i++) printf "%d BRIEF 0 %d 0 0 %d\r\n", i, i + 1, i }' \
    > "$work/script.ini"

# Both write a file, as an author's decode does: to /dev/null a write costs nothing. The two run
# in turns, 40 pairs, as the machine's writing back of earlier files weighs on whichever runs
# then: the medians of each and of the pairs' ratios.
python3 - "$cli" "$work" <<'PY'
import statistics, subprocess, sys, time
cli, work = sys.argv[1:]
commands = {"fxt-decode": [cli, "fxt-decode", f"{work}/big.fxt"], "cat": ["cat", f"{work}/big.fxt"]}
outputs = {"fxt-decode": f"{work}/decoded.txt", "cat": f"{work}/copied.fxt"}
times = {name: [] for name in commands}
for run in range(43):
    for name, command in commands.items():
        with open(outputs[name], "wb") as out:
            start = time.perf_counter()
            subprocess.run(command, stdout=out, check=True)
            if run >= 3:  # the first runs fill the caches
                times[name].append(time.perf_counter() - start)
decode, cat = times["fxt-decode"], times["cat"]
ratio = statistics.median(d / c for d, c in zip(decode, cat))
print(f"64 MB to a file, medians of 40 runs in turns: fxt-decode "
      f"{statistics.median(decode) * 1000:.1f} ms, cat {statistics.median(cat) * 1000:.1f} ms, "
      f"{ratio:.2f} times (the median of the pairs)")
PY
hyperfine --warmup 2 --runs 10 --export-markdown "$work/scan.md" \
    -n "tessary-cli broken-refs (100,000 lines, 1 MB)" \
    "$cli broken-refs $work/script.ini $work/small.fxt > /dev/null"
cat "$work/scan.md"

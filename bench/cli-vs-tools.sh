#!/usr/bin/env bash
# Times tessary-cli merge and split on a generated script of 1,000,000 lines against the plain
# tools doing the same work: paste for the merge, awk for the split. Needs hyperfine
# (Debian package hyperfine). Usage: bench/cli-vs-tools.sh [path/to/tessary-cli]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cli=${1:-$here/../build/release/src/tessary-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$here/make-script.sh" "$work"
"$cli" merge "$work/mission.ini" > "$work/text.txt"

# The split as awk does it: text before the first "//" to one file, the rest to the other.
split_awk='{ sub(/\r$/, ""); p = index($0, "//")
  if (p) { printf "%s\r\n", substr($0, 1, p - 1) > m; printf "%s\r\n", substr($0, p) > c }
  else   { printf "%s\r\n", $0 > m; printf "\r\n" > c } }'

hyperfine --warmup 2 --runs 10 --export-markdown "$work/merge.md" \
    -n "tessary-cli merge" "$cli merge $work/mission.ini > /dev/null" \
    -n "paste -d ''" "paste -d '' $work/mission.ini $work/mission.comments > /dev/null"
hyperfine --warmup 2 --runs 10 --export-markdown "$work/split.md" \
    -n "tessary-cli split" "$cli split $work/text.txt $work/out.ini" \
    -n "awk split" "awk -v m=$work/awk.ini -v c=$work/awk.comments '$split_awk' $work/text.txt"
cat "$work/merge.md" "$work/split.md"

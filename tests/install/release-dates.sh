#!/bin/sh
# Every release of data/releases.txt has a date of its own, each earlier than the one above it:
# a change log whose newest entry repeats an older date is refused by Debian's checks.
# usage: release-dates.sh RELEASES
set -eu
status=0
previous=""
grep -E '^[0-9.]+ [0-9]+-[0-9]+-[0-9]+$' "$1" | while read -r version date; do
    if [ -n "$previous" ] && ! [ "$date" \< "$previous" ]; then
        echo "FAIL: release $version is dated $date, not before the release above it ($previous)"
        exit 1
    fi
    previous=$date
done || status=1
[ $status -eq 0 ] && echo "every release has a date of its own"
exit $status

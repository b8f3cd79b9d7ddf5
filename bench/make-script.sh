#!/usr/bin/env bash
# Writes a generated mission script of N lines (default 1,000,000) and its comments file:
#   bench/make-script.sh DIR [N]   ->  DIR/mission.ini, DIR/mission.comments
set -euo pipefail
dir=$1
count=${2:-1000000}
mkdir -p "$dir"
awk -v n="$count" -v dir="$dir" 'BEGIN {
    mission = dir "/mission.ini"; comments = dir "/mission.comments"
    for (i = 0; i < n; i++) {
        if (i % 1000 == 0) {
            printf "[%d]\r\n", 1000 + i / 1000 > mission
            printf "// section %d\r\n", i / 1000 > comments
        } else if (i % 3 == 0) {
            printf "%d (%d,%d,4) CAR %d 0   \r\n", i, i % 256, (i / 256) % 256, i % 90 > mission
            printf "// car %d\r\n", i > comments
        } else {
            printf "%d BRIEF 0 %d 0 0 %d\r\n", i, i + 1, 1000 + i % 500 > mission
            printf "\r\n" > comments
        }
    }
}'

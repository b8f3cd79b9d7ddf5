#!/usr/bin/env bash
# Writes a well-formed mission script of about N lines (default 1,000,000), in sections of 2,000
# object and 2,000 action lines (or PER of each) that name one another:
#   bench/make-checked-script.sh FILE [N] [PER]
set -euo pipefail
file=$1
count=${2:-1000000}
per=${3:-2000}
awk -v n="$count" -v per="$per" 'BEGIN {
    for (written = 0; written < n; ) {
        printf "[%d]\r\nBenchmark City, 22, nyc.cmp, 0,\r\n100 1 1 1 1 0\r\n", ++section
        for (i = 0; i < per; i += 4) {
            printf "%d (%d,%d,4) CAR %d 0\r\n", i, i % 256, (i / 4) % 256, i % 90
            printf "%d 1 (%d,%d,256) PED 2 0 3\r\n", i + 1, (i * 7) % 16000, (i * 3) % 16000
            printf "%d (%d,%d,4) TRIGGER %d 2\r\n", i + 2, i % 200, i % 150, 1000 + i
            printf "%d (0,0,0) COUNTER 4 0\r\n", i + 3
        }
        printf "-1\r\n"
        for (i = 0; i < per; i += 4) {
            a = 1000 + i
            printf "%d CHECK_CAR %d %d %d -1 0\r\n", a, i, a + 1, a
            printf "%d KILL_PED %d 0 %d 0 100\r\n", a + 1, i + 1, a + 2
            printf "%d DECCOUNT %d 0 %d 0 0\r\n", a + 2, i + 3, a + 3
            printf "%d MESSAGE_BRIEF 0 0 0 0 %d\r\n", a + 3, 1001 + i % 500
        }
        printf "-1\r\n"
        written += 2 * per + 5
    }
}' > "$file"

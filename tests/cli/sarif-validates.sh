#!/bin/sh
# A SARIF log of tessary-cli check passes the SARIF multitool's validator (from the npm
# registry, installed once into TOOLS) without a finding, and names a README that is there.
# usage: sarif-validates.sh TESSARY_CLI TOOLS
set -eu
cli=$1
tools=$2
here=$(cd "$(dirname "$0")/.." && pwd)
sh "$here/tools/install.sh" "$tools"
validator=$tools/node_modules/@microsoft/sarif-multitool-linux/Sarif.Multitool
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '[1]\r\nT\r\n100 1 1 1 1 0\r\n1 (10,10,4) CRA 5 0\r\n-1\r\n0 CHECK_CAR 9 0 0 -1 0\r\n-1\r\n' \
    >"$work/mission.ini"
status=0
"$cli" check "$work/mission.ini" --format sarif >"$work/check.sarif" || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: check said $status, not 1, of a script with errors"; exit 1; }
"$validator" validate "$work/check.sarif" --output "$work/report.sarif" --log ForceOverwrite \
    >"$work/said.txt"
if grep -E '(warning|error) SARIF[0-9]+' "$work/said.txt"; then
    echo "FAIL: the validator finds the log wanting"
    exit 1
fi
readme=$(sed -n 's|.*"informationUri": "file://\([^"]*\)".*|\1|p' "$work/check.sarif")
[ -f "$readme" ] || { echo "FAIL: the log's informationUri names no file: '$readme'"; exit 1; }
echo "the SARIF log passes the validator and names $readme"

#!/bin/sh
# The KSyntaxHighlighting definition, made from the command table, with Debian's KSyntaxHighlighting
# tools: it loads without a complaint, and the formats of every kind of line of the fixture are
# the expected ones (kate-formats.txt, the tool's own trace of them).
# usage: kate-syntax.sh DEFINITION
set -eu
definition=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xmllint --noout "$definition"
mkdir -p "$work/data/org.kde.syntax-highlighting/syntax"
cp "$definition" "$work/data/org.kde.syntax-highlighting/syntax/gta-mission.xml"
export XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen
kate-syntax-highlighter --list >"$work/listed.txt" 2>"$work/complaints.txt"
grep -qx "GTA Mission" "$work/listed.txt" || { echo "FAIL: the definition is not loaded"; exit 1; }
if [ -s "$work/complaints.txt" ]; then
    echo "FAIL: loading the definitions complains:"
    cat "$work/complaints.txt"
    exit 1
fi
kate-syntax-highlighter --syntax "GTA Mission" --output-format ansi --syntax-trace format \
    "$here/MISSION.INI" | sed 's/\x1b\[[0-9;]*[mK]//g' >"$work/formats.txt"
if ! diff -u "$here/kate-formats.txt" "$work/formats.txt"; then
    echo "FAIL: the formats of the fixture's lines are not the expected ones"
    exit 1
fi
echo "KSyntaxHighlighting loads the definition and colours every kind of line"

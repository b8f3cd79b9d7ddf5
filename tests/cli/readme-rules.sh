#!/bin/sh
# The README's rule tables are the ones the rule table makes, as tessary-cli-docs writes them.
# usage: readme-rules.sh TESSARY_CLI_DOCS README
set -eu
docs=$1
readme=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$docs" readme-rules "$work/made.md"
sed -n '/^<!-- the rule tables: tessary-cli-docs readme-rules -->$/,/^<!-- end of the rule tables -->$/p' \
    "$readme" | sed '1d;$d' >"$work/readme.md"
if ! diff -u "$work/made.md" "$work/readme.md"; then
    echo "FAIL: the README's rule tables are not the rule table's; write them again with"
    echo "  tessary-cli-docs readme-rules OUT, and put OUT between the marks"
    exit 1
fi
echo "the README's rule tables are the rule table's"

#!/bin/sh
# The README's rule tables list every rule of the checker, each on one line of its own.
# usage: readme-rules.sh TESSARY_CLI README
set -eu
cli=$1
readme=$2
status=0
rules=$("$cli" check --list-rules | cut -d' ' -f1)
for rule in $rules; do
    rows=$(grep -c "^| \`$rule\` |" "$readme" || true)
    if [ "$rows" -lt 1 ]; then
        echo "FAIL: the README has no table row for the rule $rule"
        status=1
    fi
done
for rule in $(grep -o '^| `[a-z-]*` |' "$readme" | cut -d'`' -f2 | sort -u); do
    if ! echo "$rules" | grep -qx "$rule"; then
        echo "FAIL: the README lists $rule, which is no rule"
        status=1
    fi
done
[ $status -eq 0 ] && echo "every rule has its row in the README"
exit $status

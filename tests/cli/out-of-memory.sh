#!/bin/sh
# tessary-cli running out of memory ends with exit 1 and one message line, never an abort.
# Sanitizer builds cannot run under a memory limit, so this takes a tessary-cli built without.
set -u
cli=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# Reading a script takes room for all of it: a sparse file of 600 MB under a 400 MB limit.
truncate -s 600M "$folder/huge.ini"
(ulimit -v 400000 && exec "$cli" merge "$folder/huge.ini") >"$folder/out" 2>"$folder/err"
status=$?
fail() {
    echo "$1"
    cat "$folder/err"
    exit 1
}
[ "$status" = 1 ] || fail "exit status $status, expected 1; standard error:"
[ "$(cat "$folder/err")" = "tessary-cli: out of memory" ] || fail "standard error:"
[ ! -s "$folder/out" ] || fail "standard output is not empty"

#!/bin/bash
# The bash completion of tessary-cli offers every command and option that its --help names,
# file names where a file belongs and the texts of a choice.
# Usage: cli-completion.sh TESSARY-CLI COMPLETION-FILE
set -u
cli=$1
# shellcheck source=/dev/null
source "$2" || exit 1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
touch mission.ini english.fxt
failed=0

# Completes the last of the given words (an empty one for a fresh word); prints the replies.
complete_words() {
    COMP_WORDS=(tessary-cli "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _tessary_cli
    [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

expect() {
    local wanted=$1
    shift
    local got
    got=$(complete_words "$@")
    [ "$got" = "$wanted" ] || {
        echo "FAIL: tessary-cli $* -> '$got', expected '$wanted'"
        failed=1
    }
}

# Every command and option of the usage text.
while read -r line; do
    command=$(sed -n 's/^.*tessary-cli \([a-z][a-z-]*\) .*/\1/p' <<<"$line")
    [ -n "$command" ] || continue
    expect "$command " "$command"
    for option in $(grep -o '\[--[a-z-]*' <<<"$line" | tr -d '['); do
        expect "$option " "$command" "$option"
    done
done < <("$cli" --help)

expect "--help --version " --
expect "english.fxt mission.ini " check ""
expect "json sarif text " check --format ""
expect "english.fxt mission.ini " check --fxt ""
expect "" summary mission.ini ""
expect "english.fxt " map mission.ini 1 --background e
expect "english.fxt mission.ini " map mission.ini --only cars 1 ""
expect "" map mission.ini 1 out.bmp ""
expect "english.fxt mission.ini " merge -- ""
expect "" merge -- --
expect "" explosions --explode ""
expect "" unknown-command ""

[ $failed -eq 0 ] && echo "tessary-cli completes every command, option and file"
exit $failed

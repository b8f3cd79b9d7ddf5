# What the Windows checks share, sourced by each: a named check that is counted, and waiting.

failures=0
check() { # DESCRIPTION COMMAND...: the command must succeed
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAIL: $what"
        failures=$((failures + 1))
    fi
}

# Waits until the command succeeds, for at most 30 seconds.
wait_for() {
    for _ in $(seq 150); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

# Ends the script with the count of checks that failed. NAME: what was checked.
report() { # NAME
    [ "$failures" -eq 0 ] || { echo "$1: $failures failed"; exit 1; }
    echo "$1: all checked"
}

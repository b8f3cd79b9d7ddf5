#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test under ctest (and one against a build of the tool without them).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
# The layout .clang-format asks for, before anything is built.
find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror
# A tool without sanitizers, for the one test that runs under a memory limit: unoptimised, as the
# test needs nothing but its own memory use. Both builds take warnings for errors
# (CMakePresets.json).
cmake --preset plain >/dev/null
cmake --build build/plain --target tessary-cli
# Line tables are all the sanitizers' reports need, and lld links the test programs in a third of
# the time.
cmake --preset test >/dev/null
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build/test
ctest --output-on-failure -j "$(nproc)"

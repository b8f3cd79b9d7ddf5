#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test under ctest (and one against a build of the tool without them).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
# A tool without sanitizers, for the one test that runs under a memory limit: unoptimised, as the
# test needs nothing but its own memory use.
cmake -S . -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g0 \
    -DTESSARY_TESTS=OFF -DTESSARY_LINKER=lld >/dev/null
cmake --build build/plain --target tessary-cli
# Line tables are all the sanitizers' reports need, and lld links the test programs in a third of
# the time.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSARY_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTESSARY_LINKER=lld \
    -DTESSARY_PLAIN_CLI="$PWD/build/plain/src/tessary-cli" >/dev/null
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build/test
ctest --output-on-failure -j "$(nproc)"

#!/usr/bin/env bash
# Builds the city map reader with clang, libFuzzer and AddressSanitizer, and fuzzes it.
# Usage: tests/fuzz/run-city-fuzz.sh [SECONDS]   (default 600)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-600}
build=$root/build/fuzz
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DTESSARY_FUZZ=ON -DTESSARY_TESTS=OFF >/dev/null
cmake --build "$build" --target city_map_fuzz
corpus=$build/city-corpus
mkdir -p "$corpus"
"$build/tests/fuzz/city_map_fuzz" -max_total_time="$seconds" -max_len=300000 "$corpus"

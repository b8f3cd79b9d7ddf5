#!/usr/bin/env bash
# Builds a reader's fuzz target with clang, libFuzzer and AddressSanitizer, and fuzzes it.
# Usage: tests/fuzz/run-fuzz.sh fxt|city|style|bmp [SECONDS]   (default 600)
#   fxt: the game text reader; city: the city map reader; style: the style file reader;
#   bmp: the bitmap reader.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
case "${1:-}" in
fxt) target=fxt_reader_fuzz max_len=70000 ;;
city) target=city_map_fuzz max_len=300000 ;;
style) target=style_file_fuzz max_len=100000 ;;
bmp) target=bitmap_fuzz max_len=20000 ;;
*) echo "usage: $0 fxt|city|style|bmp [SECONDS]" >&2; exit 2 ;;
esac
seconds=${2:-600}
build=$root/build/fuzz
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DTESSARY_FUZZ=ON -DTESSARY_TESTS=OFF >/dev/null
cmake --build "$build" --target "$target"
corpus=$build/$1-corpus
mkdir -p "$corpus"
if [ "$1" = city ]; then # a well-formed city to start from
    cmake --build "$build" --target city_map_sample
    "$build/tests/fuzz/city_map_sample" --write-sample "$corpus/sample.cmp"
fi
if [ "$1" = style ]; then # a well-formed style likewise
    cmake --build "$build" --target style_file_sample
    "$build/tests/fuzz/style_file_sample" --write-sample "$corpus/sample.g24"
fi
"$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" "$corpus"

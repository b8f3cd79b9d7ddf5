#!/usr/bin/env bash
# Cross-builds tessary-cli.exe and the Windows tests in build/windows with Debian's MinGW-w64
# compiler, installing what is missing first.
#   scripts/windows-build.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows
# The header-only libraries, where the cross-compiler (which keeps out of /usr/include) finds them.
mkdir -p build/windows-include
ln -sfn /usr/include/nlohmann build/windows-include/nlohmann
ln -sfn /usr/include/stb build/windows-include/stb
cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DTESSARY_GUI=OFF \
    -DTESSARY_HEADER_INCLUDE="$PWD/build/windows-include" >/dev/null
cmake --build build/windows ${1:+--target "$@"}

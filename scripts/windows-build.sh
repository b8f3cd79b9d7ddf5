#!/usr/bin/env bash
# Cross-builds the programs and their tests for 64-bit Windows in build/windows with Debian's
# MinGW-w64 compiler, against the toolkit scripts/windows-toolkit.sh builds (or finds built),
# installing what is missing first.
#   scripts/windows-build.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows
toolkit=$(scripts/windows-toolkit.sh | tail -1)
# The header-only libraries, where the cross-compiler (which keeps out of /usr/include) finds them.
mkdir -p build/windows-include
ln -sfn /usr/include/nlohmann build/windows-include/nlohmann
ln -sfn /usr/include/stb build/windows-include/stb
# Qt's toolchain file adds the toolkit to where the build looks, and then reads ours.
toolchain=$toolkit/lib/cmake/Qt6/qt.toolchain.cmake
grep -qsx "CMAKE_TOOLCHAIN_FILE:[A-Z]*=$toolchain" build/windows/CMakeCache.txt || rm -rf build/windows
cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
    -DTESSARY_HEADER_INCLUDE="$PWD/build/windows-include" >/dev/null
echo "$toolkit" >build/windows/toolkit # for the steps that lay its libraries out
cmake --build build/windows ${1:+--target "$@"}

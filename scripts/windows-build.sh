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
TESSARY_TOOLKIT=$toolkit TESSARY_HOST_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
    cmake --preset windows >/dev/null
echo "$toolkit" >build/windows/toolkit # for the steps that lay its libraries out
cmake --build build/windows ${1:+--target "$@"}

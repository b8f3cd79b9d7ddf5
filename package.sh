#!/usr/bin/env bash
# Installs what is missing, makes a release build and packs it as tessary_VERSION_ARCH.deb in
# this folder. Install it with: apt install ./tessary_*.deb
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh package
# Debian's hardening flags (fortified functions, stack protector, read-only relocations).
linkFlags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARY_TESTS=OFF \
    -DTESSARY_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$linkFlags" -DCMAKE_MODULE_LINKER_FLAGS="$linkFlags" >/dev/null
cmake --build build/package
(cd build/package && cpack -G DEB -B "$PWD/packages" >/dev/null)
for deb in build/package/packages/tessary_*.deb; do
    cp "$deb" .
    echo "made $(basename "$deb")"
done

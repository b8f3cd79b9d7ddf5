#!/usr/bin/env bash
# Installs what is missing, cross-builds tessary-cli for 64-bit Windows and packs the download
# for Windows users as tessary-cli-VERSION-windows-x86_64.zip in this folder: the .exe, the
# README's parts on the command-line tool, the licence and its text, the copyright notices of what the .exe
# links and the source it is built from.
set -euo pipefail
cd "$(dirname "$0")"
scripts/windows-build.sh tessary-cli
version=$(sed -n 's/^project(Tessary VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=tessary-cli-$version-windows-x86_64
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/$name"
out=$stage/$name

x86_64-w64-mingw32-strip -o "$out/tessary-cli.exe" build/windows/src/tessary-cli.exe
# Text files with CR LF, as every Windows editor shows them.
crlf() { sed 's/$/\r/'; }
awk '/^## /{keep = ($0 == "## tessary-cli" || $0 == "## tessary-cli on Windows" ||
                    $0 == "## The language server" || $0 == "## The script checker")}
     keep' README.md | crlf >"$out/README.txt"
crlf <LICENSE >"$out/LICENSE.txt"
crlf </usr/share/common-licenses/GPL-3 >"$out/GPL-3.txt" # the licence's text LICENSE points to
{
    echo "tessary-cli.exe is linked statically with the following, whose notices follow as"
    echo "Debian ships them:"
    echo "  - the GCC runtime libraries (libstdc++, libgcc), under the GCC Runtime Library Exception"
    echo "  - the MinGW-w64 runtime and its POSIX threads library (winpthreads)"
    echo "  - nlohmann/json (MIT)"
    echo "  - stb_image and stb_image_write (public domain or MIT)"
    for package in gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev nlohmann-json3-dev \
        libstb-dev; do
        printf '\n==== %s ====\n\n' "$package"
        cat "/usr/share/doc/$package/copyright"
    done
} | crlf >"$out/NOTICES.txt"
# The corresponding source, as the GPL asks of a program handed on as object code.
if git rev-parse --git-dir >/dev/null 2>&1; then
    git archive --format=tar.gz --prefix="tessary-$version/" -o "$out/tessary-$version-source.tar.gz" HEAD
fi

rm -f "$name.zip"
(cd "$stage" && zip -q -X -r "$OLDPWD/$name.zip" "$name")
echo "made $name.zip"

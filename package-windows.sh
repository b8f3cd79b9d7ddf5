#!/usr/bin/env bash
# Makes what a Windows user downloads, in this folder, installing what is missing first:
#   tessary-VERSION-windows-x86_64.zip        a portable folder: both programs, the libraries and
#                                             plugins the window loads, the words for Windows
#                                             users, the licences, the notices and the sources
#   tessary-VERSION-windows-x86_64-setup.exe  an installer of that folder (Debian's NSIS)
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh windows-package
scripts/windows-build.sh tessary tessary-cli tessary-cli-docs
toolkit=$(cat build/windows/toolkit)
version=$(sed -n 's/^project(Tessary VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=tessary-$version-windows-x86_64
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
out=$stage/$name
mkdir "$out"

cp build/windows/src/tessary.exe build/windows/src/tessary-cli.exe "$out/"
scripts/windows-deploy.sh "$toolkit" "$out"
find "$out" -iname '*.exe' -o -iname '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

# Text files with CR LF, as every Windows editor shows them.
crlf() { sed 's/$/\r/'; }
sed "s/@VERSION@/$version/g" data/windows/README.txt | crlf >"$out/README.txt"
cp README.md "$out/README.md" # what a SARIF log of tessary-cli.exe points to for its rules
# The other editors' syntax files, made from the command table by the build's own tool.
export WINEPREFIX=${WINEPREFIX:-$stage/wine} WINEDEBUG=-all
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
docs=$(realpath build/windows/src/tessary-cli-docs.exe)
mkdir -p "$out/editors/vim/syntax" "$out/editors/kate" "$out/editors/notepad++"
cp -r editors/vim/ftdetect editors/vim/ftplugin "$out/editors/vim/"
(cd "$out/editors" && "$wine" "$docs" vim-syntax vim/syntax/gta-mission.vim &&
    "$wine" "$docs" kate-syntax kate/gta-mission.xml &&
    "$wine" "$docs" notepad-plus-plus "notepad++/GTA Mission.xml") >/dev/null
sed 's|on Debian systems in /usr/share/common-licenses/GPL-3|in GPL-3.txt beside this file|' LICENSE |
    crlf >"$out/LICENSE.txt"
grep -q 'GPL-3.txt beside this file' "$out/LICENSE.txt" # the licence names its text's file
crlf </usr/share/common-licenses/GPL-3 >"$out/GPL-3.txt"
crlf </usr/share/common-licenses/LGPL-3 >"$out/LGPL-3.txt"
dsc_version() { sed -n 's/^Version: //p' "$toolkit/sources/$1"_*.dsc; }
qt_version=$(dsc_version qt6-base)
qsci_version=$(dsc_version qscintilla2)
{
    echo "The programs of this folder are built with, and the window loads, the following."
    echo "Their notices follow as Debian ships them."
    echo "  - Qt 6 (qtbase: Core, Gui, Widgets, the platform and style plugins), LGPL-3 or"
    echo "    GPL-2/GPL-3: Qt6*.dll, platforms\\, styles\\"
    echo "  - QScintilla 2, GPL-3: qscintilla2_qt6.dll"
    echo "  - the GCC runtime libraries (libstdc++, libgcc), under the GCC Runtime Library"
    echo "    Exception: libstdc++-6.dll, libgcc_s_seh-1.dll, and linked into tessary-cli.exe"
    echo "  - the MinGW-w64 runtime and its POSIX threads library: libwinpthread-1.dll"
    echo "  - nlohmann/json (MIT), in tessary-cli.exe"
    echo "  - stb_image and stb_image_write (public domain or MIT)"
    printf '\n==== qt6-base %s ====\n\n' "$qt_version"
    cat "$toolkit/sources/qt6-base.copyright"
    printf '\n==== qscintilla2 %s ====\n\n' "$qsci_version"
    cat "$toolkit/sources/qscintilla2.copyright"
    for package in gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev nlohmann-json3-dev \
        libstb-dev; do
        printf '\n==== %s ====\n\n' "$package"
        cat "/usr/share/doc/$package/copyright"
    done
} | crlf >"$out/NOTICES.txt"
# The corresponding source, as the GPL and the LGPL ask of programs handed on as object code:
# Tessary's own, with the scripts that build everything else, and the exact Debian source
# packages of Qt and QScintilla, built without changes.
archive=$(sed -n 's/^deb-src \[[^]]*\] \([^ ]*\) .*/\1/p' "${TESSARY_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tessary}/apt/sources.list")
{
    echo "Where the complete source of each part of this folder is"
    echo
    echo "Tessary $version: tessary-$version-source.tar.gz in this folder. Its scripts"
    echo "scripts/windows-toolkit.sh and scripts/windows-build.sh build everything here from it"
    echo "and the packages below, with Debian 12's MinGW-w64 compiler."
    echo
    echo "Qt and QScintilla are built unchanged from Debian 12's source packages"
    echo "  qt6-base $qt_version"
    echo "  qscintilla2 $qsci_version"
    echo "from the archive $archive, where \"apt-get source qt6-base=$qt_version"
    echo "qscintilla2=$qsci_version\" fetches them; their descriptions (.dsc) follow, with each"
    echo "file's checksums. The GCC runtime and the MinGW-w64 runtime are Debian 12's packages"
    echo "gcc-mingw-w64-x86-64-posix-runtime and mingw-w64-x86-64-dev, from the same archive."
    for dsc in "$toolkit"/sources/*.dsc; do
        printf '\n==== %s ====\n\n' "$(basename "$dsc")"
        cat "$dsc"
    done
} | crlf >"$out/SOURCES.txt"
if git rev-parse --git-dir >/dev/null 2>&1; then
    git archive --format=tar.gz --prefix="tessary-$version/" -o "$out/tessary-$version-source.tar.gz" HEAD
fi

rm -f "$name.zip" "$name-setup.exe"
(cd "$stage" && zip -q -X -r "$OLDPWD/$name.zip" "$name")

# The installer: the same folder, and the list of its files for the uninstaller to delete.
(cd "$out" && find . -type f | sed 's|^\./||; s|/|\\|g; s|.*|    Delete "$INSTDIR\\&"|' &&
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|    RMDir "$INSTDIR\\&"|') \
    >"$stage/files.nsh"
cp data/windows/installer.nsi "$stage/"
makensis -V2 -DVERSION="$version" -DPROGRAM_FILES="$out" -DICON="$PWD/build/windows/src/icons/tessary.ico" \
    -DOUTFILE="$PWD/$name-setup.exe" "$stage/installer.nsi"
ls -l "$name.zip" "$name-setup.exe" | awk '{printf "made %s, %.1f MB\n", $9, $5 / 1048576}'

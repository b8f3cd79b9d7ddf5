#!/usr/bin/env bash
# Builds the toolkit the window needs on Windows, Qt's qtbase and QScintilla, for 64-bit Windows
# with Debian's MinGW-w64 compiler, from Debian's own source packages of them, into a cache folder
# outside the clone; a complete build there is reused. Prints the folder (the prefix to build
# against) as its last line.
#   scripts/windows-toolkit.sh
# TESSARY_CACHE: the cache's folder, ~/.cache/tessary by default.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
"$project/scripts/install-deps.sh" windows-toolkit
cache=${TESSARY_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tessary}
mkdir -p "$cache"
jobs=$(nproc)
started=$SECONDS
say() { printf 'windows-toolkit: [%3d s] %s\n' "$((SECONDS - started))" "$*" >&2; }

# One build at a time: a second run waits for the first and then finds its result.
exec 9>"$cache/windows-toolkit.lock"
flock 9

# Debian's source packages, through an apt configuration of our own that asks for sources from
# the archive apt already uses and leaves the system's lists alone.
apt_dir=$cache/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/archives/partial"
archive=$(apt-cache policy | sed -n 's|^ *[0-9]* \(https\?://[^ ]*\) bookworm/main .*|\1|p' | head -1)
[ -n "$archive" ] || { echo "windows-toolkit: apt knows no archive of bookworm main" >&2; exit 1; }
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $archive bookworm main" \
    >"$apt_dir/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d" -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir" -o "Dir::Cache::archives=$apt_dir/archives")
# apt fetches as its own unprivileged user, who cannot enter root's home.
[ "$(id -u)" -eq 0 ] && apt_options+=(-o APT::Sandbox::User=root)
say "reading the source list of $archive"
if ! apt-get "${apt_options[@]}" -qq update 2>"$cache/apt-update.log"; then
    ls "$apt_dir"/lists/*Sources* >/dev/null 2>&1 || { cat "$cache/apt-update.log" >&2; exit 1; }
    say "the archive did not answer: the source list read before stands"
fi
source_version() { apt-cache "${apt_options[@]}" showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1; }
qt_version=$(source_version qt6-base)
qsci_version=$(source_version qscintilla2)

# The build's name says what went into it: the source versions, the compiler and the options, so
# that a change to any of them builds anew beside the old build.
qt_options=(-DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_zstd=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_doubleconversion=OFF)
compiler=x86_64-w64-mingw32-g++-posix
# The compiler's prefix is set before the target's settings that name the compilers by it are read.
qsci_options=(-early CROSS_COMPILE=x86_64-w64-mingw32- QMAKE_CC=x86_64-w64-mingw32-gcc-posix
    QMAKE_CXX=$compiler QMAKE_LINK=$compiler QMAKE_LINK_SHLIB=$compiler CONFIG-=debug_and_release
    CONFIG+=release)
# The layout of the build's folder: 2 keeps the sources' copyright notices.
layout=2
options_key=$( (echo "$layout" "${qt_options[*]}" "${qsci_options[*]}"; $compiler --version | head -1;
    cat "$project/cmake/mingw-w64-x86_64.cmake") | sha256sum | cut -c1-12)
prefix=$cache/windows-toolkit/qt6-base_${qt_version}_qscintilla2_${qsci_version}_$options_key
if [ -f "$prefix/COMPLETE" ]; then
    say "reusing $prefix"
    echo "$prefix"
    exit 0
fi
say "building qt6-base $qt_version and qscintilla2 $qsci_version into $prefix"
# What a build that stopped half-way left, of these versions and options or others.
for left in "$cache"/windows-toolkit/*; do
    [ -f "$left/COMPLETE" ] || rm -rf "$left"
done
mkdir -p "$prefix.work"
work=$prefix.work
log=$work/build.log

# Runs a build step with its output in the log, printing a line at each tenth of a Ninja build
# and the log's end when the step fails.
step() { # WHAT COMMAND...
    local what=$1
    shift
    say "$what"
    if ! NINJA_STATUS='[%f/%t] ' "$@" 2>&1 | tee -a "$log" | awk -v what="$what" '
        match($0, /^\[[0-9]+\/[0-9]+\]/) {
            split(substr($0, 2, RLENGTH - 2), n, "/")
            tenth = int(10 * n[1] / n[2])
            if (tenth > shown) { shown = tenth; printf "windows-toolkit:   %s: %d%%\n", what, 10 * tenth > "/dev/stderr" }
        }'; then
        tail -40 "$log" >&2
        echo "windows-toolkit: $what failed; the whole log is $log" >&2
        exit 1
    fi
}

cd "$work"
say "fetching the sources"
apt-get "${apt_options[@]}" -qq source "qt6-base=$qt_version" "qscintilla2=$qsci_version" >>"$log" 2>&1 ||
    { tail -20 "$log" >&2; exit 1; }
qt_source=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
qsci_source=$(find "$work" -maxdepth 1 -type d -name 'qscintilla2-*' | head -1)

# What the build was made of, named exactly, and the copyright notices of each, for the licences.
mkdir -p "$prefix/sources"
cp "$work"/*.dsc "$prefix/sources/"
cp "$qt_source/debian/copyright" "$prefix/sources/qt6-base.copyright"
cp "$qsci_source/debian/copyright" "$prefix/sources/qscintilla2.copyright"
step "configuring qtbase" cmake -S "$qt_source" -B "$work/qtbase" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$project/cmake/mingw-w64-x86_64.cmake" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${qt_options[@]}"
step "building qtbase" cmake --build "$work/qtbase" --parallel "$jobs"
step "installing qtbase" cmake --install "$work/qtbase"

# QScintilla builds with qmake; the cross-built Qt's qmake runs Debian's own with its settings.
mkdir -p "$work/qscintilla"
cd "$work/qscintilla"
step "configuring QScintilla" "$prefix/bin/qmake" "$qsci_source/src/qscintilla.pro" "${qsci_options[@]}"
step "building QScintilla" make -j"$jobs"
step "installing QScintilla" make install
cd "$cache"
rm -rf "$work"
printf 'qt6-base %s\nqscintilla2 %s\n' "$qt_version" "$qsci_version" >"$prefix/COMPLETE"
for older in "$cache"/windows-toolkit/*; do # builds of other versions or options
    [ "$older" = "$prefix" ] || rm -rf "$older"
done
say "done"
echo "$prefix"

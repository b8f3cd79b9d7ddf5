#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
# Usage: scripts/install-deps.sh run|test|package|windows|windows-toolkit|windows-package
set -euo pipefail

run_packages=(cmake ninja-build g++ qt6-base-dev libqscintilla2-qt6-dev nlohmann-json3-dev libstb-dev
    librsvg2-bin gzip fonts-wine fonts-liberation)
# The validators of the installed files, man to show the manual pages, Neovim and Emacs with
# eglot, real clients of the language server, clang-format for the layout of the sources, and the
# pre-commit framework with git, which run the project's hook, and the KSyntaxHighlighting tools,
# which read the Kate syntax file.
test_packages=(googletest libgtest-dev libbenchmark-dev desktop-file-utils appstream
    libxml2-utils shared-mime-info man-db file lld neovim emacs-nox elpa-eglot clang-format
    pre-commit git libkf5syntaxhighlighting-tools)
package_packages=(dpkg-dev file)
# The cross-compiler for Windows (its POSIX-threads variant), GoogleTest's sources to build for it,
# Wine to run what it builds, a screen with a window manager and the tools that type into it and
# take its pictures, zip for the download, and the tools that draw the programs' icon.
windows_packages=(cmake ninja-build nlohmann-json3-dev libstb-dev g++-mingw-w64-x86-64-posix
    googletest wine64 fonts-wine fonts-liberation neovim zip librsvg2-bin icoutils xvfb openbox
    xdotool imagemagick)
# Debian's sources of Qt and QScintilla, built for Windows: the tools that unpack and build them,
# and Debian's own Qt, whose build tools the cross-build runs.
windows_toolkit_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix dpkg-dev perl make
    qt6-base-dev)

packages=("${run_packages[@]}")
case "${1:-run}" in
test)
    packages+=("${test_packages[@]}")
    # npm installs the tools the tests take from its registry; a machine may have its own.
    command -v npm >/dev/null || packages+=(nodejs npm)
    ;;
package) packages+=("${package_packages[@]}") ;;
windows) packages=("${windows_packages[@]}") ;;
windows-toolkit) packages=("${windows_toolkit_packages[@]}") ;;
windows-package) packages=("${windows_packages[@]}" nsis) ;; # NSIS makes the installer
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

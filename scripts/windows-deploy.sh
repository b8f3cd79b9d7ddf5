#!/usr/bin/env bash
# Puts beside Windows programs the libraries they load: every DLL they import, and the DLLs those
# import in turn, found in the toolkit's and the compiler's runtime folders (the system's own DLLs
# are left to Windows), and the toolkit's plugins that the window loads, in their folders.
#   scripts/windows-deploy.sh TOOLKIT FOLDER
# FOLDER: the programs' folder; every .exe in it is looked at.
set -euo pipefail
toolkit=$1
folder=$2
runtime_folders=("$toolkit/bin" "$toolkit/lib" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
    /usr/x86_64-w64-mingw32/lib)
# The platform plugins (the screen, and none for the tests), and the style of Windows' own controls.
plugins=(platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll)

imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'; }

find_runtime() { # NAME: prints the library's path where one of the runtime folders holds it
    local name=$1 candidate
    for dir in "${runtime_folders[@]}"; do
        candidate=$(find "$dir" -maxdepth 1 -iname "$name" -print -quit 2>/dev/null)
        [ -n "$candidate" ] && { echo "$candidate"; return; }
    done
    return 0
}

declare -A seen
pending=("$folder"/*.exe)
for plugin in "${plugins[@]}"; do
    mkdir -p "$folder/$(dirname "$plugin")"
    cp "$toolkit/plugins/$plugin" "$folder/$plugin"
    pending+=("$folder/$plugin")
done
while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    while read -r name; do
        key=${name,,}
        [ -n "${seen[$key]:-}" ] && continue
        seen[$key]=1
        library=$(find_runtime "$name")
        [ -n "$library" ] || continue # one of Windows' own
        cp "$library" "$folder/"
        pending+=("$folder/$(basename "$library")")
    done < <(imports "$file")
done

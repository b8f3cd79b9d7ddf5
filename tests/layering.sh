#!/bin/sh
# The layers of the source tree, checked by what each file includes. The folders stand in this
# order, from the floor up; a file may include its own folder and the folders before it, never
# one after it. Each folder holds both halves of its subsystem (the core's rules and the window's
# code), so the order holds for both alike.
#
#   platform   the system's side: files, processes, paths, streams; nothing of the program
#   text       byte-text helpers and the lines of a text
#   errors     the program's failures and the error report hub
#   script     the script model every feature reads a script by
#   adapters   between core values and Qt, and the window's one background helper
#   settings   what the program remembers between runs
#   widgets    the program's own controls
#   document   the open script, its files, its recovery file
#   bitmap     the bitmap codec
#   city       the game's city maps
#   editor     the script editor
#   reference  the reference pages
#   fxt        the game text codec, the broken references, the "Find && fix" page
#   check      the checker, the live check and its marks
#   generators the "Code generator" page
#   navigation jumps, references, rename, the Outline
#   analysis   the summary, the debug map, the "DE-bug" page
#   lsp        the language server
#   cli        tessary-cli
#   app        main() and the main window
order="platform text errors script adapters settings widgets document bitmap city editor reference
fxt check generators navigation analysis lsp cli app"

cd "$(dirname "$0")/../src" || exit 2
status=0

for folder in */; do
    folder=${folder%/}
    case " $(echo $order) " in
    *" $folder "*) ;;
    *)
        echo "layering: src/$folder/ has no place in the order of the folders"
        status=1
        ;;
    esac
done

# Every include of a folder of the program that stands after the including file's folder.
against=$(grep -rn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]*/' -- */ |
    awk -v order="$order" '
        BEGIN { n = split(order, names, /[[:space:]]+/); for (i = 1; i <= n; i++) rank[names[i]] = i }
        {
            file = substr($0, 1, index($0, ":") - 1)
            split(file, fileParts, "/")
            included = $0
            sub(/^[^"]*"/, "", included)
            sub(/\/.*/, "", included)
            if ((included in rank) && rank[included] > rank[fileParts[1]])
                print "src/" $0
        }')
if [ -n "$against" ]; then
    echo "$against"
    echo "layering: the files above include a folder that stands after their own (order: $(echo $order))"
    status=1
fi

if grep -rn '#include <Q' cli lsp; then
    echo "layering: tessary-cli includes the toolkit; only the bitmap codec module may"
    status=1
fi

[ $status -eq 0 ] && echo "layering: every include keeps to the order of the folders"
exit $status

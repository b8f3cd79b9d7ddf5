#!/bin/sh
# Notepad++'s user-defined language, made from the command table: valid by xmllint against the
# structure Notepad++ reads (notepad-plus-plus-udl.xsd), with the words of object lines and of
# action lines in keyword lists of their own.
# usage: notepad-plus-plus.sh LANGUAGE_FILE
set -eu
language=$1
here=$(dirname "$0")
xmllint --noout --schema "$here/notepad-plus-plus-udl.xsd" "$language"
words() { sed -n "s|.*<Keywords name=\"$1\">\\(.*\\)</Keywords>.*|\\1|p" "$language" | tr ' ' '\n'; }
for word in CAR PED TRIGGER CRANE; do
    words Keywords1 | grep -qx $word || { echo "FAIL: $word is no object line's word"; exit 1; }
done
for word in CHECK_CAR MESSAGE_BRIEF STARTUP; do
    words Keywords2 | grep -qx $word || { echo "FAIL: $word is no action line's word"; exit 1; }
done
echo "the Notepad++ language is what Notepad++ reads, object and action words apart"

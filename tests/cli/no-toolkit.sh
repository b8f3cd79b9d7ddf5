#!/bin/sh
# tessary-cli starts without the toolkit's libraries: only its bitmap codec module, loaded when a
# map is drawn, links them.
needed=$(readelf -d "$1" | grep NEEDED) || exit 2
if echo "$needed" | grep -q 'libQt'; then
    echo "tessary-cli links the toolkit:"
    echo "$needed"
    exit 1
fi
echo "tessary-cli links no toolkit library"

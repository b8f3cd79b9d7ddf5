#!/bin/sh
# tessary-cli needs none of the toolkit's libraries: its bitmap codec is the core's own.
needed=$(readelf -d "$1" | grep NEEDED) || exit 2
if echo "$needed" | grep -q 'libQt'; then
    echo "tessary-cli links the toolkit:"
    echo "$needed"
    exit 1
fi
echo "tessary-cli links no toolkit library"

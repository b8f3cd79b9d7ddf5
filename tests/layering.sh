#!/bin/sh
# The layers of the source tree, checked by what each file includes: nothing below the main
# window includes it, and the error report includes nothing of the program but itself.
cd "$(dirname "$0")/../src" || exit 2
status=0

below_app="adapters analysis check cli document editor errors fxt generators reference text widgets"
if grep -rn '#include "app/' $below_app; then
    echo "layering: the files above include the main window's folder app/"
    status=1
fi

if grep -n '#include "' errors/ErrorReport.* errors/RunReportingErrors.h | grep -v '"errors/'; then
    echo "layering: the error report includes something above it"
    status=1
fi

if grep -rn '#include <Q' cli; then
    echo "layering: tessary-cli includes the toolkit; only the bitmap codec module may"
    status=1
fi

[ $status -eq 0 ] && echo "layering: every include keeps to its layer"
exit $status

#!/bin/sh
# The layers of the source tree, checked by what each file includes: nothing below the main
# window includes it, the error report includes nothing of the program but itself, the script
# model nothing but itself and the text helpers, which include nothing else, and the bitmap codec
# and the city files none of the pages or the tool.
cd "$(dirname "$0")/../src" || exit 2
status=0

below_app="adapters analysis bitmap check city cli document editor errors fxt generators lsp navigation reference script settings text widgets"
if grep -rn '#include "app/' $below_app; then
    echo "layering: the files above include the main window's folder app/"
    status=1
fi

if grep -n '#include "' errors/ErrorReport.* errors/RunReportingErrors.h | grep -v '"errors/'; then
    echo "layering: the error report includes something above it"
    status=1
fi

# The script model is what every feature reads a script by: it stands on the text helpers alone.
if grep -rn '#include "' script | grep -v '"script/\|"text/'; then
    echo "layering: the script model includes something above it"
    status=1
fi

# The text helpers are the floor every layer stands on.
if grep -rn '#include "' text | grep -v '"text/'; then
    echo "layering: the text helpers include something above them"
    status=1
fi

# The bitmap codec and the city map files serve the pages and the tool; they know none of them.
if grep -rn '#include "\(analysis\|check\|cli\|editor\|fxt\|generators\|lsp\|navigation\)/' bitmap city; then
    echo "layering: the bitmap codec or the city files include a page or the tool"
    status=1
fi

# The program's own controls stand below the document and the pages that use them.
if grep -rn '#include "\(document\|check\|analysis\|fxt\|generators\|editor\)/' widgets; then
    echo "layering: a control includes a subsystem that stands above it"
    status=1
fi

if grep -rn '#include <Q' cli lsp; then
    echo "layering: tessary-cli includes the toolkit; only the bitmap codec module may"
    status=1
fi

[ $status -eq 0 ] && echo "layering: every include keeps to its layer"
exit $status

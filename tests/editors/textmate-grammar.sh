#!/bin/sh
# The TextMate grammar, made from the command table, against vscode-tmgrammar-test (from the npm
# registry, installed once into TOOLS): the scopes that the fixtures' comments expect at every
# kind of line of a mission script.
# usage: textmate-grammar.sh GRAMMAR TOOLS
set -eu
grammar=$1
tools=$2
here=$(cd "$(dirname "$0")" && pwd)
sh "$here/../tools/install.sh" "$tools"
node "$tools/node_modules/vscode-tmgrammar-test/dist/unit.js" --compact "$here"/textmate/*.ini \
    --grammar "$grammar"

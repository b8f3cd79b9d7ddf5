#!/bin/sh
# Installs the tests' tools from the npm registry into TOOLS, once, as package-lock.json pins
# them: the SARIF multitool and the TextMate grammar tester.
# usage: install.sh TOOLS
set -eu
tools=$1
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$tools"
exec 9>"$tools/.installing"
flock 9 # the tests that need the tools run side by side
# The lock of the tools installed last, kept once they all are.
cmp -s "$here/package-lock.json" "$tools/installed.json" && exit 0
cp "$here/package.json" "$here/package-lock.json" "$tools/"
(cd "$tools" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
# The multitool's own install script, which npm leaves unrun, makes its program runnable.
chmod u+x "$tools/node_modules/@microsoft/sarif-multitool-linux/Sarif.Multitool"
cp "$here/package-lock.json" "$tools/installed.json"

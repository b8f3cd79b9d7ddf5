#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the editor with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh run
cmake --preset release >/dev/null
cmake --build build/release --target tessary tessary-cli
exec build/release/src/tessary "$@"

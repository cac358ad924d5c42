#!/usr/bin/env bash
# Regenerates the golden files in tests/golden/ (every quintaro-tables output
# and every window's texts in each interface language) from the programs of a
# build directory: build/ or $QUINTARO_BUILD_DIR, or the one given. Review the
# difference with git diff and commit it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${QUINTARO_BUILD_DIR:-build}}
[ -f "$build/CMakeCache.txt" ] || { echo "no configured build in $build (run scripts/build.sh)" >&2; exit 1; }
cmake --build "$build" --target quintaro-tables quintaro-window-texts >/dev/null
tests/golden/golden.sh write "$build/bin"
git status --short tests/golden 2>/dev/null || true

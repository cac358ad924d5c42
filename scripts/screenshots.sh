#!/usr/bin/env bash
# Re-makes the pictures in docs/screenshots/ from the built program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
"${QUINTARO_BUILD_DIR:-build}/bin/quintaro-screenshots" docs/screenshots "${1:-English}"

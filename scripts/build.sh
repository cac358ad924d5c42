#!/usr/bin/env bash
# Configures and builds Quintaro into build/ (or $QUINTARO_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUINTARO_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja ${QUINTARO_CMAKE_ARGS:-} >/dev/null
cmake --build "$build"

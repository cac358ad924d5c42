#!/usr/bin/env bash
# Installs what is missing, builds Quintaro and runs every test:
#   1. the whole suite offscreen (build/),
#   2. the settings reader under libFuzzer, a bounded campaign (build-fuzz/),
#   3. the whole suite again with AddressSanitizer, LeakSanitizer and
#      UndefinedBehaviorSanitizer (build-asan/; the Wayland and GTK-theme runs
#      only in 1.).
# `scripts/test.sh --quick` runs only the first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

quick=no
if [ "${1:-}" = "--quick" ]; then
  quick=yes
  shift
fi

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# The layout check (ctest code_format) must run here, not be skipped.
export QUINTARO_REQUIRE_FORMAT=1

echo "== build and test (offscreen)"
# Warnings fail the build here, as in CI.
QUINTARO_CMAKE_ARGS="-DQUINTARO_WERROR=ON ${QUINTARO_CMAKE_ARGS:-}" scripts/build.sh
ctest --test-dir build --output-on-failure -j "$jobs" "$@"

[ "$quick" = yes ] && exit 0

if command -v clang++ >/dev/null; then
  echo "== fuzz the settings reader"
  CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQUINTARO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-fuzz
  rm -rf build-fuzz/corpus && mkdir -p build-fuzz/corpus
  build-fuzz/bin/fuzz_settings -artifact_prefix=build-fuzz/ -runs=200000 -seed=1 -max_len=256 build-fuzz/corpus tests/fuzz/seeds 2>&1 | tail -n 1
fi

echo "== build and test with sanitizers"
QUINTARO_BUILD_DIR=build-asan QUINTARO_CMAKE_ARGS="-DQUINTARO_SANITIZE=ON -DQUINTARO_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug" scripts/build.sh
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE "benchmark|wayland|format|gtk" "$@"

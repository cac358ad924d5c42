#!/usr/bin/env bash
# Checks that every C++ file of the project is as .clang-format lays it out.
#   scripts/check-format.sh          report the files that differ (status 1)
#   scripts/check-format.sh --fix    rewrite them in place
# The layout depends on the formatter's version; this one is pinned.
# Without clang-format-19 the check says so and exits 77 (ctest: skipped),
# or 1 when QUINTARO_REQUIRE_FORMAT=1 (as in scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=${CLANG_FORMAT:-clang-format-19}
if ! command -v "$formatter" >/dev/null; then
  echo "check-format: $formatter is not installed (apt-get install clang-format-19)" >&2
  [ "${QUINTARO_REQUIRE_FORMAT:-0}" = 1 ] && exit 1
  exit 77
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests bench cmake -name '*.cpp' -o -name '*.h' | sort)
fi

if [ "${1:-}" = "--fix" ]; then
  "$formatter" -i "${files[@]}"
  exit 0
fi

report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! "$formatter" --dry-run --Werror "${files[@]}" 2>"$report"; then
  grep -o '^[^:]*:[0-9]*:[0-9]*: error' "$report" | cut -d: -f1,2 | head -n 40 >&2
  echo "check-format: these lines differ from .clang-format; scripts/check-format.sh --fix rewrites them" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files as .clang-format lays them out"

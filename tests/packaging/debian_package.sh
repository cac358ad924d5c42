#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks it with lintian,
# which must report no error and no warning; also checks that the icon draws
# its lettering as outlines (no text that needs a font). Exits 77 (skipped)
# when lintian is not installed.
set -euo pipefail
build=$1
command -v lintian >/dev/null || { echo "lintian missing: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/quintaro_*.deb)

status=0
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
[ "$status" -eq 0 ] || { echo "lintian found errors or warnings"; exit 1; }

mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
svg=$work/root/usr/share/icons/hicolor/scalable/apps/io.github.quintaro.Quintaro.svg
if grep -qE '<text|font-family' "$svg"; then
  echo "the icon needs a font for its lettering"
  exit 1
fi
echo "the package passes lintian"

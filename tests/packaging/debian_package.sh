#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks it with lintian,
# which must report no error and no warning; also checks that the icon draws
# its lettering as outlines (no text that needs a font), and that the package
# depends on what the programs load at run time without linking it. Exits 77
# (skipped) when lintian is not installed.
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
# The platform plugins of X11 and Wayland, Qt's SQLite driver (the pupil's
# record) and the designed fonts are loaded by name, so dpkg-shlibdeps does not
# see them: the package that holds each on this machine must be a dependency.
depends=$(dpkg-deb -f "$deb" Depends)
for loaded in '*/qt6/plugins/platforms/libqxcb.so' '*/qt6/plugins/platforms/libqwayland-generic.so' \
              '*/qt6/plugins/sqldrivers/libqsqlite.so' '*/fonts/truetype/liberation/LiberationSans-Regular.ttf' \
              '*/fonts/truetype/liberation/LiberationSerif-Regular.ttf'; do
  holder=$(dpkg -S "$loaded" 2>/dev/null | head -n 1 | cut -d: -f1) || true
  [ -n "$holder" ] || { echo "no installed package holds $loaded (scripts/setup.sh installs it)"; exit 1; }
  if ! grep -qE "(^|, )$holder( |,|\$)" <<<"$depends"; then
    echo "the package does not depend on $holder, which holds $loaded"
    echo "Depends: $depends"
    exit 1
  fi
done
echo "the package passes lintian"

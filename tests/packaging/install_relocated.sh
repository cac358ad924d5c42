#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the whole prefix
# elsewhere, and checks that the moved program still finds its data and its
# audio module: started with sound on in an empty working directory, it loads
# lib/quintaro/libquintaro-wave.so, which it only does after finding the
# start-up sound in share/quintaro.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
prefix=$work/moved

"$prefix/bin/quintaro-tables" infinitives | head -n 2 | grep -q $'^conjugation\tentry\ttext$'
test -f "$prefix/share/quintaro/quintaro-help.html"
test -f "$prefix/share/quintaro/quintaro-help-de.html"

mkdir "$work/pupil"
cd "$work/pupil"
printf '0\r\n-1\r\n4000\r\n"English"\r\n' > quintaro.ini
QT_QPA_PLATFORM=offscreen LD_DEBUG=files timeout 3 "$prefix/bin/quintaro" >"$work/log" 2>&1 || true
if ! grep -q "file=$prefix/lib/quintaro/libquintaro-wave.so" "$work/log"; then
  echo "the moved program did not load its audio module from $prefix/lib/quintaro"
  grep -i quintaro "$work/log" | head -n 20
  exit 1
fi
echo "the moved install finds its data and its module"

#!/usr/bin/env bash
# Builds the Debian package and installs it into a fresh Debian 12 system made
# with debootstrap (needs root and the Debian mirror), then starts the
# installed program there (offscreen, a few seconds) and runs quintaro-tables.
# Not part of scripts/test.sh: it takes minutes and needs root.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
(cd "${QUINTARO_BUILD_DIR:-build}" && rm -f quintaro_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "${QUINTARO_BUILD_DIR:-build}"/quintaro_*.deb)
root=$(mktemp -d)
# The new system's / as on any system (apt's download user must get through it).
chmod 755 "$root"
trap 'umount "$root/proc" 2>/dev/null || true; rm -rf "$root"' EXIT
debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
cp "$deb" "$root/tmp/quintaro.deb"
mount -t proc proc "$root/proc"
chroot "$root" /bin/bash -euc '
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq /tmp/quintaro.deb >/dev/null
  mkdir -p /tmp/pupil && cd /tmp/pupil
  printf "0\r\n-1\r\n4000\r\n\"German\"\r\n" > quintaro.ini
  status=0; QT_QPA_PLATFORM=offscreen timeout 4 quintaro 2>/dev/null || status=$?
  [ "$status" -eq 124 ] || { echo "the installed program ended early (status $status)"; exit 1; }
  quintaro-tables verbs | head -n 2
'
echo "the package installs on a fresh system and the program starts"

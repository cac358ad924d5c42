#!/usr/bin/env bash
# Runs .ci/run (the README's test command) on a clean copy of the committed
# tree inside a fresh Debian 12 system made with debootstrap, so that a
# package setup.sh forgets, and this machine happens to have, shows up.
# Needs root, debootstrap and the Debian mirror; takes several minutes.
# Not part of scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v debootstrap >/dev/null || { echo "debootstrap is not installed (apt-get install debootstrap)" >&2; exit 1; }
root=$(mktemp -d)
# The new system's / as on any system: the tests that run as another user
# must get through it.
chmod 755 "$root"
cleanup() {
  for mounted in dev/shm dev/pts dev proc; do umount "$root/$mounted" 2>/dev/null || true; done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
mkdir "$root/root/quintaro"
git archive HEAD | tar -x -C "$root/root/quintaro"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs tmpfs "$root/dev/shm"
start=$(date +%s)
chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
  /bin/bash -c 'cd /root/quintaro && .ci/run'
echo "== .ci/run passed on a fresh Debian 12 in $(( ($(date +%s) - start) / 60 )) minutes"

#!/usr/bin/env bash
# Installs what building and testing Quintaro needs on Debian 12 (only what is
# missing), through sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-qpa-plugins libqt6svg6
  libqt6sql6-sqlite libsqlite3-dev
  fonts-liberation
  poppler-utils groff-base
  xvfb xauth openbox xdotool x11-utils weston qt6-wayland libxcb1-dev qt6-gtk-platformtheme
  desktop-file-utils appstream dpkg-dev lintian
  clang libclang-rt-dev clang-format-19
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

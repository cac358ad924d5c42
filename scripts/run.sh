#!/usr/bin/env bash
# Installs what is missing, builds Quintaro and starts it.
set -euo pipefail
# The program keeps its settings and the pupil's record in its working
# directory: it starts in the folder this command is started from.
here=$PWD
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'TXT'
Quintaro is built (build/bin/quintaro), but there is no display to show it on.
Start this command from a desktop session, set DISPLAY (for example DISPLAY=:0),
or run it in a virtual X server: xvfb-run -a build/bin/quintaro
TXT
  exit 1
fi
build=${QUINTARO_BUILD_DIR:-build}
[[ $build = /* ]] || build=$PWD/$build
cd "$here"
exec "$build/bin/quintaro"

#!/usr/bin/env bash
# Starts the installed program as a desktop does: the desktop entry's Exec
# line, run from a folder that is not the pupil's (a desktop may run its
# launchers in /). The pupil's record must be made in the home directory and
# nothing in the launcher's folder.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
entry=$work/prefix/share/applications/io.github.quintaro.Quintaro.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
# The entry has no field codes, and its quoting is the shell's.
eval "started=($exec_line)"

mkdir "$work/home" "$work/launcher"
(cd "$work/launcher" && HOME=$work/home PATH=$work/prefix/bin:$PATH QT_QPA_PLATFORM=offscreen \
  exec "${started[@]}") >"$work/log" 2>&1 &
pid=$!
# The record is opened once the main window has been painted.
for _ in $(seq 200); do
  [ -e "$work/home/quintaro-progress.sqlite" ] && break
  [ -n "$(ls -A "$work/launcher")" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if [ -n "$(ls -A "$work/launcher")" ]; then
  echo "started from the desktop entry, the program wrote into the launcher's folder:"
  ls -A "$work/launcher"
  exit 1
fi
if [ ! -e "$work/home/quintaro-progress.sqlite" ]; then
  echo "started from the desktop entry, the program made no record in the home directory"
  cat "$work/log"
  exit 1
fi
# The desktop's process is the program itself (the window manager and the
# session find it by its process id and class), not a shell waiting for it.
process=$(cat "/proc/$pid/comm" 2>/dev/null || echo "ended")
if [ "$process" != quintaro ]; then
  echo "the desktop entry's process is $process, not quintaro"
  exit 1
fi
echo "the desktop entry starts the program in the home directory"

#!/usr/bin/env bash
# Runs one test program under Wayland: weston on a private X server (Xvfb),
# through weston's X11 backend, which, unlike its headless backend, has a
# seat with a keyboard, so that which window has the keyboard can be told.
# Exits 77 (skipped) when weston or Xvfb is not installed.
set -u
command -v weston >/dev/null && command -v Xvfb >/dev/null || { echo "weston or Xvfb missing: skipped"; exit 77; }

work=$(mktemp -d)
chmod 700 "$work"
trap 'kill "${compositor:-}" "${xvfb:-}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

export XDG_RUNTIME_DIR="$work"
DISPLAY=":$(head -n1 "$work/display")" weston --backend=x11-backend.so --use-pixman --socket=quintaro-test \
  --idle-time=0 --width=1280 --height=1000 >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 200); do
  [ -S "$work/quintaro-test" ] && grep -q "launching '.*weston-desktop-shell'" "$work/weston.log" && break
  sleep 0.05
done
[ -S "$work/quintaro-test" ] || { echo "weston did not start"; cat "$work/weston.log"; exit 1; }
sleep 0.5 # the shell client takes the screen

export WAYLAND_DISPLAY=quintaro-test QT_QPA_PLATFORM=wayland
unset DISPLAY
"$@"

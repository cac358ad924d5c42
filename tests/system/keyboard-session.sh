#!/usr/bin/env bash
# A whole session of the built program, driven from outside by keyboard alone
# on a real X server (run it under run-under-xvfb.sh): start in a fresh
# working directory with a settings file, open the pronouns, answer the whole
# personal-pronoun drill (one wrong answer on the way), start it again and
# quit it, go back to the main window, switch on the vowel-length marks from
# the menu, leave through Exit, and compare the rewritten settings file byte
# by byte. The program must end with status 0.
#
# Usage: keyboard-session.sh <quintaro binary>
# Exits 77 (skipped) when xdotool or the X server is not there.
set -u

program=$1
command -v xdotool >/dev/null || { echo "xdotool missing: skipped"; exit 77; }
[ -n "${DISPLAY:-}" ] || { echo "no X display: skipped"; exit 77; }

# Long enough for the right/wrong window to be seen from outside (0.4 s);
# the answers are paced by that window coming and going.
delay=1600

work="$PWD/session"
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
# Read as 0, 0, 1600, English; the fifth line is ignored and not written back,
# and the unquoted language comes back quoted, so the file must be rewritten.
printf '0\r\n0\r\n%s\r\nEnglish\r\nan extra line\r\n' "$delay" > quintaro.ini

pid=
# A process that has ended but not been waited for is still in /proc (Z).
alive() {
  local state
  [ -r "/proc/$pid/stat" ] || return 1
  read -r _ _ state _ < "/proc/$pid/stat"
  [ "$state" != Z ]
}

fail() {
  echo "FAIL: $*"
  echo "--- windows of the program:"
  if [ -n "$pid" ]; then
    for w in $(xdotool search --pid "$pid" 2>/dev/null); do
      state=$(xwininfo -id "$w" 2>/dev/null | sed -n 's/.*Map State: //p')
      geometry=$(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/.*Position: //p')
      echo "  $w '$(xdotool getwindowname "$w" 2>/dev/null)' $state at $geometry"
    done
  fi
  echo "--- active window: $(xdotool getactivewindow 2>/dev/null)"
  echo "--- every named window:"
  for w in $(xdotool search --name . 2>/dev/null); do
    echo "  $w '$(xdotool getwindowname "$w" 2>/dev/null)'"
  done
  echo "--- program output:"
  cat "$work/output.log" 2>/dev/null
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  exit 1
}

# Runs a condition (a shell function) every 10 ms until it holds, for at
# most $1 seconds.
now() { echo "${EPOCHREALTIME/./}"; } # microseconds
within() {
  local end=$(($(now) + $1 * 1000000))
  shift
  while [ "$(now)" -lt "$end" ]; do
    "$@" && return 0
    alive || fail "the program ended while waiting for: $*"
    sleep 0.01
  done
  "$@"
}

# Windows are found by WM_NAME, the window's own title ("Pronouns"; the
# name a window manager shows adds the program's, "Pronouns — Quintaro").
# Titles are given as regular expressions.
windowOf() { xdotool search --all --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null; }
shown() { [ -n "$(windowOf "$1")" ]; }
gone() { ! shown "$1"; }
active() {
  local a
  a=$(xdotool getactivewindow 2>/dev/null) || return 1
  windowOf "$1" | grep -qx -- "$a"
}
# The right and the wrong window have no title of their own (a blank).
feedbackWindow() { windowOf ' *' | head -n1; }
feedbackShown() { [ -n "$(feedbackWindow)" ]; }
feedbackPlace() {
  local w
  w=$(feedbackWindow)
  [ -n "$w" ] || return 1
  feedbackX=$(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/.*Position: \([0-9]*\),.*/\1/p')
  [ -n "$feedbackX" ]
}
noFeedbackWindow() { ! feedbackShown; }

waitActive() {
  within 10 active "$1" || fail "'$1' did not become the active window"
}

# Types an answer and Enter, then waits for the right or the wrong window to
# come and go. The right window stands near the right edge of the screen, the
# wrong one near the left edge.
answer() {
  local text=$1 verdict=$2 w x
  xdotool type --delay 5 -- "$text"
  xdotool key Return
  # The window and its place are read in one step: on a loaded machine the
  # window may already be gone between two separate looks.
  within 10 feedbackPlace || fail "no feedback window after '$text'"
  x=$feedbackX
  if [ "$verdict" = right ]; then
    [ "${x:-0}" -gt "$middle" ] || fail "'$text' was not judged right (feedback window at x=$x)"
  else
    [ "${x:-$middle}" -lt "$middle" ] || fail "'$text' was not judged wrong (feedback window at x=$x)"
  fi
  within 10 noFeedbackWindow || fail "the feedback window after '$text' stayed up"
  # The next question is asked in the same step that hides the window; keys
  # sent from now on reach the next field.
}

read -r screenWidth _ < <(xdotool getdisplaygeometry)
middle=$((screenWidth / 2))

"$program" >"$work/output.log" 2>&1 &
pid=$!

within 20 shown 'Quintaro IV\.i' || fail "the main window did not appear"
waitActive 'Quintaro IV\.i'

# Alt+P: the pronoun chooser, on its first group (the personal pronouns).
xdotool key alt+p
waitActive 'Select a Pronoun:'
within 5 gone 'Quintaro IV\.i' || fail "the main window stayed up behind the chooser"

# Enter: OK, the drill on the personal pronouns.
xdotool key Return
waitActive 'Pronouns'

# The forms without vowel-length marks, field by field; the reflexive
# pronoun's nominatives are passed over by the drill itself.
singular=(ego tu mei tui sui mihi tibi sibi me te se me te se)
plural=(nos vos nostri vestri sui nobis vobis sibi nos vos se nobis vobis se)
answer Ego wrong # capitals count
answer ego right
for form in "${singular[@]:1}" "${plural[@]:0:${#plural[@]}-1}"; do
  active Pronouns || fail "the drill lost the keyboard before '$form'"
  answer "$form" right
done
shown Pronouns || fail "the drill ended before its last form"
answer se right

# After the last form the drill has gone and its summary is in front;
# Enter goes on to the chooser.
within 10 gone Pronouns || fail "the drill window stayed after its last form"
waitActive 'Summary'
xdotool key Return
within 5 gone 'Summary' || fail "Enter left the summary up"
waitActive 'Select a Pronoun:'

# Again, one form, then Alt+Q quits the drill and the chooser is back.
xdotool key Return
waitActive 'Pronouns'
answer ego right
xdotool key alt+q
within 10 gone Pronouns || fail "Alt+Q did not quit the drill"
waitActive 'Select a Pronoun:'

# Escape is the chooser's Cancel: the main window again.
xdotool key Escape
waitActive 'Quintaro IV\.i'
within 5 gone 'Select a Pronoun:' || fail "Escape left the chooser up"

# Options > Show Vowel Length by keyboard: Alt+O opens the menu, V the entry.
xdotool key alt+o
popup() { [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -ge 2 ]; }
noPopup() { ! popup; }
within 10 popup || fail "Alt+O did not open the options menu"
xdotool key v
within 10 noPopup || fail "V did not close the options menu"
within 10 active 'Quintaro IV\.i' || fail "the main window did not get the keyboard back from the menu"

# Alt+X: Exit, which saves the options and ends the program.
xdotool key alt+x
end=$(($(now) + 10000000))
while alive && [ "$(now)" -lt "$end" ]; do sleep 0.01; done
alive && fail "the program did not end within 10 s of Exit"
wait "$pid"
status=$?
saved=$pid
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ -z "$(xdotool search --pid "$saved" 2>/dev/null)" ] || fail "windows of the program are left"

expected=$(printf '1\r\n0\r\n%s\r\n"English"\r\n' "$delay" | od -An -c)
actual=$(od -An -c quintaro.ini)
if [ "$expected" != "$actual" ]; then
  echo "FAIL: the settings file is not what Exit writes"
  echo "expected:"; echo "$expected"
  echo "actual:"; echo "$actual"
  exit 1
fi
echo "PASS: 30 answers by keyboard, Exit wrote $(wc -c < quintaro.ini) bytes"

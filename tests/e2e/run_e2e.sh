#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the real quorvel in a real X server with real keystrokes:
#   run_e2e.sh APP EXPECTED_REPORT ARTIFACT_DIR
# Starts Xvfb, types into the window with xdotool, checks the messages, the
# completion dialog, the report bytes, the rule comparison on F2 and the exit
# status, and keeps screenshots of the window, with the dialog open and
# beside the comparison.
set -euo pipefail
app=$1 expected=$2 artifacts=$3
mkdir -p "$artifacts"
work=$(mktemp -d)
xvfb_pid="" app_pid=""
cleanup() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "e2e: $*" >&2
  [[ -s $work/app.log ]] && { echo "--- quorvel's output:" >&2; tail -n 60 "$work/app.log" >&2; }
  exit 1
}

source "$(dirname "$0")/../support/private_xvfb.sh"
# A screen wide enough for the window and the comparison side by side.
start_private_xvfb "$work" 1920x1080x24 || fail "Xvfb did not start"

# Waits until exactly N visible windows have a title matching PATTERN.
wait_windows() {
  local pattern=$1 count=$2
  for _ in $(seq 100); do
    [[ $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | wc -l) -eq $count ]] && return 0
    sleep 0.1
  done
  fail "expected $count window(s) named $pattern"
}

# The application runs in a directory of its own, so that its file list
# shows only what it writes.
mkdir "$work/run"
cd "$work/run"
"$app" >"$work/app.log" 2>&1 &
app_pid=$!
wait_windows '^Quorvel$' 1
main=$(xdotool search --onlyvisible --name '^Quorvel$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$main")"
sleep 0.3
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$artifacts/e2e-main-window.png"  # uncovered

click_at() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.2; }
edit1=(290 187)  # Edit1: group box at 14,163 + edit at 242,14, near its middle

# 1. Text that is not a number: the input message, no report.
click_at "${edit1[@]}"
xdotool key ctrl+a
xdotool type --delay 20 '6,5x'
xdotool key Return
wait_windows '^quorvel$' 2          # the message box, titled after the executable
xdotool key Return
wait_windows '^quorvel$' 1
[[ ! -e result.txt ]] || fail "a report was written for invalid input"

# 2. The real value, Tab through the fields, Enter: the report and the dialog.
click_at "${edit1[@]}"
xdotool key ctrl+a
xdotool type --delay 20 '6.5'
xdotool key Tab Tab Return
wait_windows '^Finsh$' 1
sleep 0.3
import -window root "$artifacts/e2e-window.png"      # with the completion dialog over it
[[ -f result.txt ]] || fail "no report while the dialog is open"
cmp result.txt "$expected" || fail "the report differs from the expected bytes"
xdotool key Escape                  # does nothing in the dialog
sleep 0.3
wait_windows '^Finsh$' 1
xdotool key Return
wait_windows '^Finsh$' 0

# 3. F2 opens the rule comparison; typing into Edit1 changes its table.
click_at "${edit1[@]}"
xdotool key F2
wait_windows '^Rule comparison$' 1
view=$(xdotool search --onlyvisible --name '^Rule comparison$' | head -1)
sleep 0.5
snap_view() {
  local geometry
  geometry=$(xdotool getwindowgeometry --shell "$view" | tr '\n' ' ')
  eval "$geometry"
  import -window root -crop "${WIDTH}x260+${X}+${Y}" +repage "$1"  # fields and table
  eval "$(xdotool getwindowgeometry --shell "$main")"
}
snap_view "$work/table-before.png"
click_at "${edit1[@]}"
xdotool key ctrl+a
xdotool type --delay 20 '9.5'
sleep 0.5
snap_view "$work/table-after.png"
changed=$(compare -metric AE "$work/table-before.png" "$work/table-after.png" null: 2>&1 || true)
[[ ${changed%% *} -gt 0 ]] || fail "the comparison did not change when Edit1 was typed into"
import -window root "$artifacts/e2e-comparison.png"   # the window beside the comparison
[[ ! -e result.txt || $(cmp -s result.txt "$expected"; echo $?) -eq 0 ]] || fail "the comparison wrote the report"
[[ $(ls | wc -l) -eq 1 ]] || fail "the comparison wrote a file"

# 4. Alt+C closes the application, and the comparison with it, with exit status 0.
click_at "${edit1[@]}"
xdotool key alt+c
status=0
wait "$app_pid" || status=$?
app_pid=""
[[ $status -eq 0 ]] || fail "quorvel exited with $status"
echo "e2e: passed (screenshots: $artifacts/e2e-main-window.png, $artifacts/e2e-window.png, $artifacts/e2e-comparison.png)"

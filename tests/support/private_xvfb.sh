# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts that need an X server of their own.
#   start_private_xvfb WORK_DIR [SCREEN]
#       starts Xvfb with SCREEN (default 1024x768x24), exports DISPLAY and
#       sets xvfb_pid; returns 1 if no server came up.
# The server picks a free display itself and names it only once it accepts
# connections (-displayfd), so runs back to back, or beside another server
# whose socket is still going away, never share or race for a display. It
# does not reset when its last client leaves (-noreset): a program started
# during such a reset finds no server and aborts.
start_private_xvfb() {
  local work=$1 screen=${2:-1024x768x24}
  : >"$work/xvfb.display"
  Xvfb -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp 3>"$work/xvfb.display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 200); do
    if [[ -s $work/xvfb.display ]]; then
      DISPLAY=":$(tr -d '[:space:]' <"$work/xvfb.display")"
      export DISPLAY
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  cat "$work/xvfb.log" >&2
  return 1
}

#!/usr/bin/env bash
# Runs a command on the current X display with openbox managing its windows, as a desktop has a
# window manager. Once openbox has taken the display, MORVANE_WINDOW_MANAGER=openbox is set for the
# command; without openbox (or when it cannot start) the command runs alone and the tests that
# need a window manager skip, saying why.
#   tests/support/with_openbox.sh <command> [arguments...]
set -u
wm=""
if command -v openbox >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1 && command -v xprop >/dev/null 2>&1; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # The root names the manager's supporting window once it manages the display.
  for _ in $(seq 200); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
      export MORVANE_WINDOW_MANAGER=openbox
      break
    fi
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.05
  done
fi
"$@"
rc=$?
if [[ -n "$wm" ]]; then
  kill "$wm" 2>/dev/null
  wait "$wm" 2>/dev/null
fi
exit $rc

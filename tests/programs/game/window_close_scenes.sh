#!/usr/bin/env bash
# The real window under Xvfb, closed by the window manager (WM_DELETE_WINDOW) on the option
# screen, during play and under the pause overlay: each ends the game with exit code 0.
set -euo pipefail
game="$2"
source "$(dirname "$0")/../support/xvfb.sh"
require_tools Xvfb xdotool

python=""
for candidate in python3 /usr/bin/python3; do
  if command -v "$candidate" >/dev/null && "$candidate" -c 'import Xlib' 2>/dev/null; then
    python="$candidate"
    break
  fi
done
[ -n "$python" ] || { echo "skipped: python3-xlib is not installed"; exit 77; }

# Keys held for a few frames, as a person presses them.
press() {
  local key
  for key in "$@"; do
    xdotool keydown "$key"; sleep 0.1; xdotool keyup "$key"; sleep 0.2
  done
}

close_in() {
  echo "Closed $1:"
  shift
  start_game "$game"
  window="$(find_game_window)"
  press "$@"
  timeout 10 "$python" "$(dirname "$0")/../support/close_window.py" "$window"
  expect_game_exit 0 5
}

start_xvfb
close_in "on the option screen" Down Return
close_in "during play" Return Left
close_in "under the pause overlay" Return Return

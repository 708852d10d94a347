#!/usr/bin/env bash
# The real window under Xvfb: a close request from the window manager, and a SIGTERM, each end
# the game with exit code 0.
set -euo pipefail
game="$2"
source "$(dirname "$0")/support/xvfb.sh"
require_tools Xvfb xdotool

# The helper needs python-xlib, which may live only in the system's own Python.
python=""
for candidate in python3 /usr/bin/python3; do
  if command -v "$candidate" >/dev/null && "$candidate" -c 'import Xlib' 2>/dev/null; then
    python="$candidate"
    break
  fi
done
[ -n "$python" ] || { echo "skipped: python3-xlib is not installed"; exit 77; }

start_xvfb

echo "Close request:"
start_game "$game"
window="$(find_game_window)"
timeout 10 "$python" "$(dirname "$0")/support/close_window.py" "$window"
expect_game_exit 0 5

echo "SIGTERM:"
start_game "$game"
window="$(find_game_window)"
kill -TERM "$game_pid"
expect_game_exit 0 5

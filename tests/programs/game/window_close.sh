#!/usr/bin/env bash
# The real window under Xvfb: a close request from the window manager, and a SIGTERM, each end
# the game with exit code 0.
set -euo pipefail
game="$2"
source "$(dirname "$0")/../support/xvfb.sh"
require_tools Xvfb xdotool

find_xlib_python

start_xvfb

echo "Close request:"
start_game "$game"
window="$(find_game_window)"
timeout 10 "$python" "$(dirname "$0")/../support/close_window.py" "$window"
expect_game_exit 0 5

echo "SIGTERM:"
start_game "$game"
window="$(find_game_window)"
kill -TERM "$game_pid"
expect_game_exit 0 5

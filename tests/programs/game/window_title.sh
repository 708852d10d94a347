#!/usr/bin/env bash
# The real window under Xvfb shows the same title screen as the headless runner, pixel for
# pixel outside the FPS readout, and Down, Down, Enter ("exit") ends the game with exit code 0.
set -euo pipefail
replay="$1" game="$2"
source "$(dirname "$0")/../support/xvfb.sh"
require_tools Xvfb xdotool
find_xlib_python

echo "headless title frame"
"$replay" --frames 6 --shot "5:$work_dir/title.png"

start_xvfb
start_game "$game"
window="$(find_game_window)"
expect_window_shows "$window" "$work_dir/title.png" 10

press Down
press Down
press Return  # X names Enter "Return"
expect_game_exit 0 5

#!/usr/bin/env bash
# The real window resized under Xvfb keeps the title screen sharp: at 1280 x 960 every pixel of
# the 640 x 480 frame is a 2 x 2 square, and at 700 x 500 the frame is shown once, centred on
# black. Each capture must match the headless runner's frame pixel for pixel outside the FPS
# readout.
set -euo pipefail
replay="$1" game="$2"
source "$(dirname "$0")/../support/xvfb.sh"
require_tools Xvfb xdotool
find_xlib_python

echo "headless title frame"
"$replay" --frames 6 --shot "5:$work_dir/title.png"

start_xvfb 1920x1080
start_game "$game"
window="$(find_game_window)"
expect_window_shows "$window" "$work_dir/title.png" 10

resize_window "$window" 1280 960
expect_window_shows_scaled "$window" "$work_dir/title.png" 1280 960 10
resize_window "$window" 700 500
expect_window_shows_scaled "$window" "$work_dir/title.png" 700 500 10

press Escape
expect_game_exit 0 5

#!/usr/bin/env bash
# F11 under a window manager on a 1920 x 1080 screen: the window fills the screen with the
# title screen at twice its size, centred on black, and F11 again brings back the 640 x 480
# window. Each capture must match the headless runner's frame outside the FPS readout.
set -euo pipefail
replay="$1" game="$2"
source "$(dirname "$0")/../support/xvfb.sh"
# Going fullscreen is the window manager's part of the bargain: without one nothing happens.
require_tools Xvfb xdotool openbox
find_xlib_python

echo "headless title frame"
"$replay" --frames 6 --shot "5:$work_dir/title.png"

start_xvfb 1920x1080
start_window_manager
start_game "$game"
window="$(find_game_window)"
expect_window_shows "$window" "$work_dir/title.png" 10

press F11
expect_window_shows_scaled "$window" "$work_dir/title.png" 1920 1080 10
press F11
expect_window_shows_scaled "$window" "$work_dir/title.png" 640 480 10

press Escape
expect_game_exit 0 5

#!/usr/bin/env bash
# vorblex.exe under Wine on Xvfb, started from its own folder as a player would: its client
# area shows the headless runner's title frame pixel for pixel outside the FPS readout, also
# at twice its size in borderless fullscreen (F11) on a 1920 x 1080 screen and in a window
# resized to 1280 x 960, and once, centred on black, in one of 700 x 500; Down then Enter shows the option screen; "exit" there, then "Game Start" begins a game in which
# five Lefts and a hard drop put the piece in the well's bottom-left corner; Escape ends the
# game with exit code 0.
set -euo pipefail
replay="$1" windows_dir="$2"
source "$(dirname "$0")/../support/xvfb.sh"
source "$(dirname "$0")/../support/wine.sh"
source "$(dirname "$0")/../support/windows_build.sh"
require_tools Xvfb xdotool openbox
find_xlib_python
find_windows_build "$windows_dir"

echo "headless title and option frames"
"$replay" --frames 6 --shot "5:$work_dir/title.png"
printf '0 Down\n1\n2 Enter\n3\n' >"$work_dir/option.keys"
"$replay" --keys "$work_dir/option.keys" --frames 12 --shot "11:$work_dir/option.png"

start_xvfb 1920x1080
start_window_manager
start_wine
start_windows_game vorblex.exe
window="$(find_wine_window)"
expect_window_shows "$window" "$work_dir/title.png" 20

press F11
expect_window_shows_scaled "$window" "$work_dir/title.png" 1920 1080 10
press F11
expect_window_shows_scaled "$window" "$work_dir/title.png" 640 480 10
resize_window "$window" 1280 960
expect_window_shows_scaled "$window" "$work_dir/title.png" 1280 960 10
resize_window "$window" 700 500
expect_window_shows_scaled "$window" "$work_dir/title.png" 700 500 10
resize_window "$window" 640 480
expect_window_shows "$window" "$work_dir/title.png" 10

press Down
press Return # X names Enter "Return"
expect_window_shows "$window" "$work_dir/option.png" 10

# The option screen's "exit" returns to the title with "Option" selected.
press Down
press Down
press Down
press Return
press Up
press Return # "Game Start"

# The well's grey in its bottom-left three columns, two rows high: untouched until a piece
# lands there, which no piece does from where it appears.
well_corner_grey() {
  capture_window "$window" "$work_dir/play.png"
  "$python" "$(dirname "$0")/../support/count_colours.py" "$work_dir/play.png" \
    105,105,105@100,440,160,480
}
before="$(well_corner_grey)"
echo "the well's bottom-left corner before the moves: $before grey pixels"
[ "$before" -eq 2400 ] || { echo "FAIL: the game did not start with an empty well corner"; exit 1; }
for move in 1 2 3 4 5; do press Left; done
press Up # hard drop
after="$(well_corner_grey)"
echo "after five Lefts and a hard drop: $after grey pixels"
[ "$after" -lt 2400 ] || { echo "FAIL: the piece did not land in the bottom-left corner"; exit 1; }

press Escape
expect_game_exit 0 10

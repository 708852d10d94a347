#!/usr/bin/env bash
# The real window under Xvfb: titled "Vorblex", a 640 x 480 client area, and Escape ends the
# game with exit code 0, whether held like a person holds it or only tapped.
set -euo pipefail
game="$2"
source "$(dirname "$0")/../support/xvfb.sh"
require_tools Xvfb xdotool xwininfo

start_xvfb
start_game "$game"
window="$(find_game_window)"

size="$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')"
echo "client area: $size"
[ "$size" = "640x480" ] || { echo "FAIL: client area is $size, expected 640x480"; exit 1; }

# Held for a tenth of a second, as a person would: a plain `xdotool key` lasts only ~8 ms.
xdotool keydown Escape; sleep 0.1; xdotool keyup Escape
expect_game_exit 0 5

# `xdotool key` releases after about 8 ms, less than a frame: the tap must still be seen.
start_game "$game"
window="$(find_game_window)"
xdotool key Escape
expect_game_exit 0 5

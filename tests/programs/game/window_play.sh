#!/usr/bin/env bash
# A game in the real window under Xvfb, keys typed as a person types them: Enter on
# "Game Start", moves, a rotation and a hard drop; Enter pauses, and a capture shows the
# option screen over the darkened play screen; Down x3 and Enter on "exit" resume; Escape
# ends the game with exit code 0.
set -euo pipefail
game="$2"
source "$(dirname "$0")/../support/xvfb.sh"
require_tools Xvfb xdotool
find_xlib_python

# Counts in a capture: pure white anywhere; white darkened by the overlay's black at alpha
# 150, (105, 105, 105), anywhere; the overlay's blue in the "SOUND" caption and in the
# marker right of the SOUND row. The play screen has its own blue at level 1, but under the
# overlay that is darkened too.
overlay_counts() {
  "$python" "$(dirname "$0")/../support/count_colours.py" "$1" 255,255,255 105,105,105 \
    0,0,255@60,100,300,140 0,0,255@600,100,640,140
}

# Waits up to $1 seconds for a capture with (when $2 is "paused") or without the overlay.
expect_overlay() {
  local seconds="$1" wanted="$2" capture="$work_dir/play.png" tries white grey caption marker
  for tries in $(seq $((seconds * 2))); do
    capture_window "$window" "$capture"
    read -r white grey caption marker < <(overlay_counts "$capture")
    echo "white $white, darkened white $grey, blue in SOUND $caption, in its marker $marker"
    if [ "$wanted" = paused ]; then
      [ "$white" -eq 0 ] && [ "$grey" -gt 150000 ] && [ "$caption" -gt 1000 ] &&
        [ "$marker" -gt 300 ] && return 0
    else
      [ "$white" -gt 100000 ] && return 0
    fi
    sleep 0.25
  done
  cp "$capture" "window-capture-play-$wanted.png"
  echo "FAIL: the window is not $wanted; its last capture is $PWD/window-capture-play-$wanted.png"
  exit 1
}

start_xvfb
start_game "$game"
window="$(find_game_window)"

press Return # "Game Start"
press Left
press Left
press Right
press x # rotate clockwise
press Up # hard drop
press Return # pause
expect_overlay 10 paused

press Down
press Down
press Down
press Return # "exit": resume
expect_overlay 10 playing

press Escape
expect_game_exit 0 5

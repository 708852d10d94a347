#!/usr/bin/env bash
# Escape already held down when the real window opens. SDL tells the game only about modifier
# keys that were down before its window had the focus, so the game sees a held Escape at the
# keyboard's first auto-repeat, here sent by hand as a second key press, and then ends at once
# with exit code 0. (On the headless kit Escape held from the start ends the first frame.)
set -euo pipefail
game="$2"
source "$(dirname "$0")/../support/xvfb.sh"
require_tools Xvfb xdotool

start_xvfb
trap 'xdotool keyup Escape 2>/dev/null || true; stop_all' EXIT
xdotool keydown Escape
start_game "$game"
window="$(find_game_window)"
xdotool keydown Escape
expect_game_exit 0 5

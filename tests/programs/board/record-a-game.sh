#!/usr/bin/env bash
# record-a-game.sh RECORDER OUT: a short game played in vorblex-record's window under Xvfb,
# recorded into OUT (exit 77 when the X tools are missing).
set -euo pipefail
recorder="$1" out="$2"
source "$(dirname "$0")/../support/xvfb.sh"
source "$(dirname "$0")/../support/recording.sh"
require_tools Xvfb xdotool
start_xvfb
start_recorder "$recorder" "$work_dir/game.replay"
find_game_window >/dev/null
press Return
for key in Left x Up Right Right z Up Left Left Up x Up; do press "$key"; done
press Escape
expect_game_exit 0 5 >/dev/null
cp "$work_dir/game.replay" "$out"

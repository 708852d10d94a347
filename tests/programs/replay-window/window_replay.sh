#!/usr/bin/env bash
# vorblex-replay --replay FILE --window plays a recorded game in the real window under Xvfb:
# keys typed into it change nothing (every check still matches) but Escape, which ends it, as
# closing the window does, saying where it stopped and that the rest was not checked; a
# recording edited by hand diverges there as it does headless, and the window closes there.
set -euo pipefail
replay="$1"
recorded="$(dirname "$0")/../../replays/short-game.replay"
source "$(dirname "$0")/../support/xvfb.sh"
require_tools Xvfb xdotool
find_xlib_python
start_xvfb

# Plays the recording in the window for its first $2 frames (four seconds).
start_window_replay() {
  SDL_AUDIODRIVER=dummy "$replay" --replay "$1" --window --frames "$2" 2>"$work_dir/stderr" &
  game_pid=$!
}

echo "== keys typed into the window are ignored"
start_window_replay "$recorded" 240
window="$(find_game_window)"
press Down
press Return
press Right
expect_game_exit 0 10
echo "== Escape ends the playback"
start_window_replay "$recorded" 100000
window="$(find_game_window)"
press Escape
expect_game_exit 0 5
grep "stopped at frame [0-9]*, before the recording's end at frame 1051; .*not checked" \
  "$work_dir/stderr"
echo "== closing the window ends the playback"
start_window_replay "$recorded" 100000
window="$(find_game_window)"
timeout 10 "$python" "$(dirname "$0")/../support/close_window.py" "$window"
expect_game_exit 0 5
grep "stopped at frame .*not checked" "$work_dir/stderr"
echo "== an edited recording diverges at the edit"
sed -e 's/^135 Left$/135 Right/' "$recorded" >"$work_dir/edited.replay"
start_window_replay "$work_dir/edited.replay" 100000
expect_game_exit 3 10
grep "at frame 135:" "$work_dir/stderr"
echo "== a draw the game could not have made diverges, though it picks the same piece"
sed -e 's/^random 3$/random 843/' "$recorded" >"$work_dir/raised-draw.replay"
start_window_replay "$work_dir/raised-draw.replay" 100000
expect_game_exit 3 15
grep "at frame 339: the recording hands the game the draw 843" "$work_dir/stderr"
echo "== a recording whose draws run out diverges where they do, headless and in the window"
# The draw of frame 245 taken out: the game draws there once more than the recording holds.
sed -e '40{/^random 0$/d}' "$recorded" >"$work_dir/short-of-draws.replay"
cmp -s "$recorded" "$work_dir/short-of-draws.replay" && { echo "FAIL: no draw taken out"; exit 1; }
status=0
"$replay" --replay "$work_dir/short-of-draws.replay" 2>"$work_dir/stderr" || status=$?
[ "$status" -eq 3 ] || { echo "FAIL: headless exit status $status, expected 3"; exit 1; }
grep "at frame 245:" "$work_dir/stderr"
start_window_replay "$work_dir/short-of-draws.replay" 300
expect_game_exit 3 15
grep "at frame 245:" "$work_dir/stderr"

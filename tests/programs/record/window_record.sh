#!/usr/bin/env bash
# A game played in the real window under Xvfb while vorblex-record records it, then played
# back headless: every check matches, the recording ends in the frame the window's last
# present was followed by, and the last frame the window showed (the pause overlay, which
# stands still) equals the replayed frame of the same number outside the FPS readout.
set -euo pipefail
replay="$1" recorder="$3"
source "$(dirname "$0")/../support/xvfb.sh"
source "$(dirname "$0")/../support/recording.sh"
require_tools Xvfb xdotool
find_xlib_python

start_xvfb
start_recorder "$recorder" "$work_dir/game.replay"
window="$(find_game_window)"
press Return # "Game Start"
press Left
press x
press Up
press Right
press Right
press z
press Down
press Return # pause: the option screen over the game, which stands still
sleep 0.5
capture_window "$window" "$work_dir/window.png"
press Escape
expect_game_exit 0 5

end_frame="$(replay_frame "$work_dir/game.replay" end)"
echo "the recording ends in frame $end_frame, after $(presented_frames) presented frames"
[ -n "$end_frame" ] || { echo "FAIL: the recording has no end line"; exit 1; }
if [ "$(presented_frames)" -ne "$end_frame" ]; then
  echo "FAIL: the window presented $(presented_frames) frames, the recording ends in frame $end_frame"
  exit 1
fi

status=0
"$replay" --replay "$work_dir/game.replay" --shot "$((end_frame - 1)):$work_dir/replayed.png" \
  2>"$work_dir/replay-stderr" || status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: playing the recording back gave status $status"; cat "$work_dir/replay-stderr"
  cp "$work_dir/game.replay" window-record-game.replay
  exit 1
fi
echo "played back: every check matches"
if ! "$python" "$(dirname "$0")/../support/compare_images.py" "$work_dir/window.png" \
  "$work_dir/replayed.png"; then
  cp "$work_dir/window.png" window-capture-recorded.png
  cp "$work_dir/replayed.png" window-record-replayed.png
  echo "FAIL: the window's last frame differs from the replayed frame $((end_frame - 1))"
  exit 1
fi
echo "the window's last frame equals the replayed frame $((end_frame - 1))"

#!/usr/bin/env bash
# A challenge game played in the real window under Xvfb while vorblex-record --challenge
# records it: the replay carries the challenge line and no random lines, plays back headless
# with every check matching (so every draw the window's game got was the generator's for the
# seed), and the window's game dealt the pieces of a headless game seeded with the same number.
set -euo pipefail
replay="$1" recorder="$3"
seed=00c0ffee5eed2712
source "$(dirname "$0")/../support/xvfb.sh"
source "$(dirname "$0")/../support/recording.sh"
require_tools Xvfb xdotool
fail() { echo "FAIL: $*"; exit 1; }

start_xvfb
start_recorder "$recorder" --challenge "$seed" "$work_dir/game.replay"
window="$(find_game_window)"
press Return # "Game Start"
for key in Up Left Up Right Right Up x Up; do press "$key"; done
press Escape
expect_game_exit 0 5

game="$work_dir/game.replay"
grep -qx "challenge $seed" "$game" || fail "the recording has no challenge line: $(head -n 5 "$game")"
! grep -q '^random' "$game" || fail "the recording holds random lines"
status=0
"$replay" --replay "$game" --trace "$work_dir/replayed.trace" 2>"$work_dir/replay-stderr" || status=$?
if [ "$status" -ne 0 ]; then
  cp "$game" window-record-challenge-game.replay
  fail "playing the challenge game back gave status $status: $(cat "$work_dir/replay-stderr")"
fi
echo "played back: every check matches, $(grep -c '^check' "$game") checks"

# The bags the window's game went through are those of --seed with the challenge's number.
"$replay" --seed "$((16#$seed))" --frames 1 --trace "$work_dir/seeded.trace"
bag_of() { head -n 1 "$1" | grep -o '"bag":\[[0-9,]*\]'; }
[ "$(bag_of "$work_dir/replayed.trace")" = "$(bag_of "$work_dir/seeded.trace")" ] ||
  fail "the first bag $(bag_of "$work_dir/replayed.trace") is not the seed's $(bag_of "$work_dir/seeded.trace")"
echo "the first bag is the seed's: $(bag_of "$work_dir/seeded.trace")"

#!/usr/bin/env bash
# Recordings that go wrong while the game is played in the real window under Xvfb: a command
# line it does not take is answered at once without a game or a file; a recorder
# killed with SIGKILL leaves a replay that plays back all but its last second; a recording that
# cannot be created (a read-only place, a file already there) or that runs out of room mid-game
# costs one stderr line, and the game plays on to its normal end.
set -euo pipefail
replay="$1" recorder="$3"
source "$(dirname "$0")/../support/xvfb.sh"
source "$(dirname "$0")/../support/recording.sh"
require_tools Xvfb xdotool
find_xlib_python
start_xvfb

fail() { echo "FAIL: $*"; exit 1; }

# Exactly one line on the recorder's stderr, and it says $1.
expect_one_line_saying() {
  local lines
  lines="$(wc -l <"$work_dir/stderr")"
  [ "$lines" -eq 1 ] || { cat "$work_dir/stderr"; fail "$lines lines on stderr, expected one"; }
  grep -q -- "$1" "$work_dir/stderr" || fail "stderr says: $(cat "$work_dir/stderr")"
  echo "stderr: $(cat "$work_dir/stderr")"
}

# The command line: with the window's display there, a request the recorder does not take is
# answered at once, without a game and without a file. $1 the case's name, $2 the status,
# $3 the start of its first line, on stdout for help and stderr otherwise; then the arguments.
expect_answer() {
  local name="$1" status=0 expected="$2" first="$3" dir="$work_dir/arguments-$1" said
  shift 3
  mkdir "$dir"
  (cd "$dir" && SDL_AUDIODRIVER=dummy timeout 10 "$recorder" "$@" >../out 2>../err) || status=$?
  if [ "$expected" -eq 0 ]; then
    said="$(head -n 1 "$work_dir/out")"
  else
    said="$(head -n 1 "$work_dir/err")"
    [ ! -s "$work_dir/out" ] || fail "$name: a refusal printed on stdout"
  fi
  echo "$name: exit $status; said: $said"
  [ "$status" -eq "$expected" ] || fail "$name: exit status $status, expected $expected"
  [[ "$said" == "$first"* ]] || fail "$name: expected '$first'"
  [ -z "$(ls -A "$dir")" ] || fail "$name: created $(ls -A "$dir")"
}
expect_answer help 0 "usage: vorblex-record FILE" --help
expect_answer unknown-option 2 "vorblex-record: unknown option --frames" --frames
expect_answer unknown-short-option 2 "vorblex-record: unknown option -x" -x
expect_answer option-beside-file 2 "vorblex-record: unknown option --frames" --frames game.replay
expect_answer two-files 2 "vorblex-record: one file to record into, not 2" a.replay b.replay
expect_answer no-file 2 "vorblex-record: no file to record into"

echo "== killed with SIGKILL in the middle of a game"
start_recorder "$recorder" "$work_dir/killed.replay"
window="$(find_game_window)"
press Return
for key in Left Left x Right Up Down Down z Right Up; do press "$key"; done
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
presented="$(presented_frames)"
status=0
"$replay" --replay "$work_dir/killed.replay" 2>"$work_dir/replay-stderr" || status=$?
cat "$work_dir/replay-stderr"
[ "$status" -eq 0 ] || fail "playing the cut-short recording back gave status $status"
grep -q "cut short" "$work_dir/replay-stderr" || fail "the replay does not say it was cut short"
checked="$(replay_frame "$work_dir/killed.replay" check)"
echo "$presented frames presented before the kill, checked up to frame $checked"
# Flushes come every 30 frames at most and checks every 30 frames at least, so the file holds
# a check within 60 frames (a second of play) of the last frame the window presented.
[ "$((presented - checked))" -le 60 ] || fail "more than the last second was lost"

echo "== a read-only place"
if [ "$(id -u)" -eq 0 ]; then
  read_only="/sys/vorblex-test.replay"  # nobody, not even root, creates files there
else
  mkdir "$work_dir/read-only" && chmod 555 "$work_dir/read-only"
  read_only="$work_dir/read-only/game.replay"
fi
start_recorder "$recorder" "$read_only"
window="$(find_game_window)"
press Return
press Left
press Escape
expect_game_exit 0 5
expect_one_line_saying "cannot record into $read_only"
[ ! -e "$read_only" ] || fail "$read_only was created"

echo "== a file already there"
echo "an earlier game" >"$work_dir/earlier.replay"
start_recorder "$recorder" "$work_dir/earlier.replay"
window="$(find_game_window)"
press Escape
expect_game_exit 0 5
expect_one_line_saying "already exists"
[ "$(cat "$work_dir/earlier.replay")" = "an earlier game" ] || fail "the earlier file was changed"

echo "== no room left after the first kilobyte"
# A file-size limit fails the writes past it (with the signal that would kill the writer
# ignored) as a full disk would.
(
  trap '' XFSZ
  ulimit -f 1
  exec env SDL_AUDIODRIVER=dummy "$recorder" "$work_dir/full.replay" 2>"$work_dir/stderr"
) &
game_pid=$!
window="$(find_game_window)"
for tries in $(seq 40); do
  [ -s "$work_dir/stderr" ] && break
  press Down
done
press Up
press Down
expect_one_line_saying "cannot write $work_dir/full.replay"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended with the recording"
press Escape
expect_game_exit 0 5
expect_one_line_saying "cannot write"
status=0
"$replay" --replay "$work_dir/full.replay" 2>"$work_dir/replay-stderr" || status=$?
cat "$work_dir/replay-stderr"
[ "$status" -eq 0 ] || fail "the recording up to the full disk gave status $status"
echo "recording faults: ok"

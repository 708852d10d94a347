#!/usr/bin/env bash
# vorblex-replay --replay with a game recorded in the window (tests/replays/short-game.replay):
# it plays back with every check matching; edited by hand it diverges at the frame of the
# edit (status 3, naming both builds, since another build recorded it) and the run, with its
# trace, ends there; malformed it is refused with its line (status 2); cut short it plays up to
# its last check and says so, and says that nothing was verified when it has no check.
set -euo pipefail
replay="$1"
recorded="$(dirname "$0")/../../replays/short-game.replay"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Plays $1 back and sets status and message (its stderr).
play() {
  status=0
  "$replay" --replay "$1" "${@:2}" 2>"$work/stderr" || status=$?
  message="$(cat "$work/stderr")"
}

play "$recorded"
[ "$status" -eq 0 ] && [ -z "$message" ] || fail "the recording gave status $status: $message"
echo "the recorded game plays back: every check matches"

# The frame of the last line of the trace in $work/trace.jsonl.
last_traced() { tail -n 1 "$work/trace.jsonl" | sed -e 's/^{"frame":\([0-9]*\),.*/\1/'; }

# name | sed program applied to the recording | the frame it must diverge at (the end's
# frame is a pass without a step: the trace then ends the frame before)
while IFS='|' read -r name edit frame; do
  sed -e "$edit" "$recorded" >"$work/edited.replay"
  cmp -s "$recorded" "$work/edited.replay" && fail "$name: the edit changed nothing"
  play "$work/edited.replay" --trace "$work/trace.jsonl"
  echo "$name: status $status: $message"
  [ "$status" -eq 3 ] || fail "$name: status $status, expected 3"
  [[ "$message" == *"diverges from the recording at frame $frame:"* ]] || fail "$name: not frame $frame"
  [[ "$message" == *"recorded by vorblex aaf173a-dirty, played by vorblex "* ]] ||
    fail "$name: the two builds are not named"
  traced=$(last_traced)
  [ "$traced" -eq "$frame" ] || { [ "$frame" -eq 1051 ] && [ "$traced" -eq 1050 ]; } ||
    fail "$name: the run went on to frame $traced after the divergence"
done <<'TABLE'
a key changed|s/^135 Left$/135 Right/|135
a press removed|/^273 Right$/d|273
a draw changed|s/^random 3$/random 4/|339
a random line removed|/^random 2$/d|424
a key added|s/^806$/806 Left/|806
the end's digest changed|s/^end 1051 .*/end 1051 0000000000000000/|1051
the game ending later|s/^end 1051 /end 1060 /|1051
a draw raised by 840, the same piece|s/^random 3$/random 843/|339
TABLE

# name | sed program | the line it must be refused at
while IFS='|' read -r name edit line; do
  sed -e "$edit" "$recorded" >"$work/bad.replay"
  play "$work/bad.replay"
  echo "$name: status $status: $message"
  [ "$status" -eq 2 ] || fail "$name: status $status, expected 2"
  [[ "$message" == *"bad.replay:$line: "* ]] || fail "$name: not line $line"
done <<'TABLE'
a bad version line|1s/.*/vorblex replay one/|1
not a replay|1s/.*/0 Enter/|1
a newer format|1s/.*/vorblex replay 2/|1
an unknown key|s/^135 Left$/135 Jump/|18
a key frame out of order|s/^144$/100/|20
a check out of order|s/^check 150 /check 140 /|22
a frame past the largest|s/^159 Left$/99999999999999999999 Left/|23
a huge draw|s/^random 0$/random 4294967296/|40
a short digest|s/^check 120 6db3490a035f5d12$/check 120 6db3490a/|17
binary junk|20s/^/\x00\xff\x1b[2J/|20
a line after the end|$a 1052 Left|183
a check 61 frames after the last|s/^check 1050 /check 1088 /|180
a key line 61 frames after the last check|s/^1051 Escape$/1111 Escape/|181
an end 61 frames after the last check|s/^end 1051 /end 1111 /|182
TABLE
# The corpus's refused files, as the parser's test and the web page read them.
corpus="$(dirname "$0")/../../replay-corpus"
for file in "$corpus"/refused-*.replay; do
  line=$(sed -n '2s/^# expect: refused //p' "$file")
  play "$file"
  echo "$(basename "$file"): status $status: $message"
  [ "$status" -eq 2 ] && [[ "$message" == *"$(basename "$file"):$line: "* ]] ||
    fail "$(basename "$file"): not refused at line $line"
done
sed -e '1s/.*/vorblex replay 2/' "$recorded" >"$work/newer.replay"
play "$work/newer.replay"
[[ "$message" == *"newer"* ]] || fail "a newer format is not called newer: $message"

echo "== cut short"
head -n 100 "$recorded" >"$work/cut.replay"
last_check="$(awk '$1 == "check" { frame = $2 } END { print frame }' "$work/cut.replay")"
play "$work/cut.replay"
[ "$status" -eq 0 ] || fail "a cut-short recording gave status $status: $message"
[[ "$message" == *"cut short"*"up to frame $last_check" ]] || fail "cut short: $message"
head -c 2000 "$recorded" >"$work/mid-line.replay"
play "$work/mid-line.replay"
[ "$status" -eq 0 ] && [[ "$message" == *"cut short"* ]] || fail "cut mid-line: $status $message"
echo "cut short: $message"
# name | lines kept
while IFS='|' read -r name lines; do
  head -n "$lines" "$recorded" >"$work/unchecked.replay"
  play "$work/unchecked.replay"
  echo "$name: status $status: $message"
  [ "$status" -eq 0 ] && [[ "$message" == *"nothing was verified" ]] || fail "$name: $message"
  [[ "$message" != *"checked up to"* ]] || fail "$name: claims a check"
done <<'TABLE'
only the header|3
a draw but no check|4
TABLE

echo "== text from the file is shown escaped"
sed -e $'2s/.*/# version \x1b[2J\x07v9/' -e 's/^135 Left$/135 Right/' "$recorded" >"$work/escape.replay"
play "$work/escape.replay"
[ "$status" -eq 3 ] && [[ "$message" == *'recorded by vorblex \x1b[2J\x07v9,'* ]] ||
  fail "the version is not shown escaped: $message"
[[ "$message" != *$'\x1b'* ]] || fail "an escape byte reached the terminal"

echo "== with the other options"
play "$recorded" --frames 300 --trace "$work/trace.jsonl" --shot "299:$work/shot.png"
[ "$status" -eq 0 ] || fail "--frames 300 gave status $status: $message"
[[ "$message" == *"stopped at frame 300, before the recording's end at frame 1051; checked up to frame "*", the rest was not checked" ]] ||
  fail "--frames 300 does not say what was left unchecked: $message"
[ "$(wc -l <"$work/trace.jsonl")" -eq 300 ] || fail "the trace does not hold 300 frames"
[ -s "$work/shot.png" ] || fail "no shot"
for clash in "--keys $work/trace.jsonl" "--random $work/trace.jsonl" "--seed 3"; do
  # shellcheck disable=SC2086
  play "$recorded" $clash
  [ "$status" -eq 2 ] || fail "--replay with $clash gave status $status"
done
play "$work/missing.replay"
[ "$status" -eq 2 ] && [[ "$message" == *"cannot read replay"* ]] || fail "missing: $message"
echo "replay checks: ok"

#!/usr/bin/env bash
# The replay tool's command line: scripts, traces, screenshots and exit statuses.
set -euo pipefail
replay=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A malformed key script is refused before the game starts, with its line number.
printf '0 Enter\n\n4 Jump\n' >"$work/bad.keys"
status=0
"$replay" --keys "$work/bad.keys" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "bad script gave status $status"
grep -q "bad.keys:3:" "$work/err" || fail "no line number in: $(cat "$work/err")"

# Bad arguments: status 2, the fault in the first stderr line, then the usage.
while IFS='|' read -r args message; do
  [ -n "$args" ] || continue
  status=0
  # shellcheck disable=SC2086
  "$replay" $args 2>"$work/err" || status=$?
  [ "$status" -eq 2 ] || fail "'$args' gave status $status"
  [ "$(head -n 1 "$work/err")" = "vorblex-replay: $message" ] \
    || fail "'$args' said '$(head -n 1 "$work/err")', not '$message'"
  grep -q '^usage: vorblex-replay' "$work/err" || fail "'$args' gave no usage"
done <<'CASES'
--frames|--frames needs a value
--frames -3|bad value for --frames: -3
--bogus|unknown option --bogus
--bogus 1|unknown option --bogus
stray|unknown argument stray
--shot 12|bad value for --shot: 12
--seed x|bad value for --seed: x
--seed 1 --seed 2|--seed given twice: 1 and 2
--keys a --keys b|--keys given twice: a and b
--fail-init --fail-init|--fail-init given twice
--shot 1:a.png --shot 2:a.png|two --shot options write one file: 1:a.png and 2:a.png
CASES

# --help: the usage on stdout, nothing else done.
"$replay" --help --trace "$work/unwanted.jsonl" >"$work/out"
grep -q '^usage: vorblex-replay' "$work/out" || fail "--help printed no usage"
[ ! -e "$work/unwanted.jsonl" ] || fail "--help ran the game"

# A kit that cannot start: the game's -1.
status=0
"$replay" --fail-init || status=$?
[ "$status" -eq 255 ] || fail "--fail-init gave status $status"

# Every trace line carries every key; a shot is a 640 x 480 PNG.
printf '0\n3 Down\n6\n8 Enter\n9\n' >"$work/play.keys"
"$replay" --frames 40 --keys "$work/play.keys" --seed 7 --trace "$work/trace.jsonl" \
  --shot 5:"$work/five.png"
python3 - "$work/trace.jsonl" "$work/five.png" <<'PY'
import json, struct, sys
keys = ["frame", "scene", "counter", "titleCursor", "optionCursor", "switches", "sound",
        "ghost", "grid", "score", "level", "interval", "flashing", "paused", "flashAlpha",
        "soundStarts", "piece", "next", "hold", "holdUsed", "landingArmed", "landingCount",
        "bag", "well"]
lines = [json.loads(line) for line in open(sys.argv[1])]
assert len(lines) == 40, len(lines)
for number, line in enumerate(lines):
    missing = [key for key in keys if key not in line]
    assert not missing, f"line {number} lacks {missing}"
    assert line["frame"] == number
    assert set(line["piece"]) == {"type", "column", "row", "mask"}
    assert len(line["piece"]["mask"]) == 16 and len(line["well"]) == 24
with open(sys.argv[2], "rb") as png:
    head = png.read(24)
assert head[:8] == b"\x89PNG\r\n\x1a\n"
assert struct.unpack(">II", head[16:24]) == (640, 480)
PY
# A screenshot that cannot be written, or whose frame never comes, is a failure: status 1 and
# the reason on stderr; the other screenshots are still written.
status=0
"$replay" --frames 10 --shot 2:"$work/no-such-folder/a.png" --shot 20:"$work/late.png" \
  --shot 3:"$work/three.png" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "failed screenshots gave status $status"
grep -qx "vorblex-replay: cannot write $work/no-such-folder/a.png: No such file or directory" \
  "$work/err" || fail "no reason for the unwritable screenshot in: $(cat "$work/err")"
grep -qx "vorblex-replay: frame 20 was never presented; $work/late.png not written" \
  "$work/err" || fail "no word of the screenshot that never came in: $(cat "$work/err")"
[ -s "$work/three.png" ] || fail "the good screenshot was not written"

# Run from another folder, the runner finds the clear sound beside itself as the game does,
# also when the working directory holds a copy it refuses.
reference=$(realpath "$(dirname "$0")/../../reference")
mkdir "$work/elsewhere"
if [ -f "$(dirname "$replay")/power36.wav" ]; then
  for copy in none refused; do
    [ "$copy" = refused ] && printf 'not a sound' >"$work/elsewhere/power36.wav"
    (cd "$work/elsewhere" && "$replay" --frames 130 --keys "$reference/play-flash-half.keys" \
      --random "$reference/line-clear.random" --trace "$work/sound.jsonl" 2>"$work/err")
    tail -n 1 "$work/sound.jsonl" | grep -q '"soundStarts":1,' \
      || fail "no clear sound from another folder ($copy copy there)"
  done
  grep -qx 'vorblex: sound file power36.wav refused: not a playable WAV file (no RIFF WAVE header)' \
    "$work/err" || fail "the refused copy was not named: $(cat "$work/err")"
fi

# Bytes written so far to the file process $1 has open in the work folder, named or not.
written_in_work() {
  local descriptor
  for descriptor in /proc/"$1"/fd/*; do
    [[ "$(readlink "$descriptor" 2>/dev/null)" == "$work/"* ]] || continue
    stat -L -c %s "$descriptor" 2>/dev/null && return
  done
  echo 0
}

# Starts a long run writing $work/long.jsonl and waits (generously) until the trace has been
# written to at least once.
start_long_trace() {
  rm -f "$work/long.jsonl"
  "$replay" --frames 2000000000 --trace "$work/long.jsonl" &
  pid=$!
  for _ in $(seq 200); do
    [ "$(written_in_work "$pid")" -gt 1024 ] && break
    sleep 0.05
  done
}

# A stop signal (an interrupt, a termination, a hang-up, a quit, a closed pipe) ends the run
# after the frame in progress: status 128 + the signal's number, and the trace is kept,
# ending on a whole line, every line a frame's, with no temporary file left beside it.
for signal in INT TERM HUP QUIT PIPE; do
  start_long_trace
  kill -"$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  expected=$((128 + $(kill -l "$signal")))
  [ "$status" -eq "$expected" ] || fail "SIG$signal gave status $status"
  [ -f "$work/long.jsonl" ] || fail "SIG$signal left no trace"
  [ "$(tail -c 1 "$work/long.jsonl" | od -An -c | tr -d ' ')" = '\n' ] \
    || fail "SIG$signal left a cut trace line"
  python3 - "$work/long.jsonl" <<'PY' || fail "SIG$signal left a broken trace"
import json, sys
frames = [json.loads(line)["frame"] for line in open(sys.argv[1])]
assert frames and frames == list(range(len(frames))), len(frames)
PY
  [ -z "$(find "$work" -maxdepth 1 -name '.long.jsonl.*')" ] || fail "SIG$signal left debris"
  echo "SIG$signal: status $status, a whole trace of $(wc -l <"$work/long.jsonl") frames"
done

# Even SIGKILL leaves nothing where the folder offers unnamed files: no trace and no
# temporary file.
if python3 -c 'import os, sys; os.close(os.open(sys.argv[1], os.O_TMPFILE | os.O_WRONLY))' \
  "$work" 2>/dev/null; then
  start_long_trace
  kill -KILL "$pid"
  wait "$pid" || true
  left="$(find "$work" -maxdepth 1 -name '*long.jsonl*')"
  [ -z "$left" ] || fail "SIGKILL left $left"
  echo "SIGKILL: nothing left in the folder"
else
  echo "SIGKILL: not checked, the work folder offers no unnamed files"
fi

echo "replay interface: ok"

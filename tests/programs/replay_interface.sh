#!/usr/bin/env bash
# The replay tool's command line: scripts, traces, screenshots and exit statuses.
set -euo pipefail
replay=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A malformed key script is refused before the game starts, with its line number.
printf '0 Enter\n\n4 Jump\n' >"$work/bad.keys"
status=0
"$replay" --keys "$work/bad.keys" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "bad script gave status $status"
grep -q "bad.keys:3:" "$work/err" || fail "no line number in: $(cat "$work/err")"

# Bad arguments.
for args in "--frames" "--frames -3" "--bogus 1" "--shot 12" "--seed x"; do
  status=0
  # shellcheck disable=SC2086
  "$replay" $args 2>/dev/null || status=$?
  [ "$status" -eq 2 ] || fail "'$args' gave status $status"
done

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
echo "replay interface: ok"

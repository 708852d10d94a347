#!/usr/bin/env bash
# A key script of 32 MB (over three million lines) is read within 160 MB of memory at the peak:
# the script is kept compactly, not as a whole keyboard per line.
set -euo pipefail
replay=$1
[ -x /usr/bin/time ] || { echo "skip: /usr/bin/time is needed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Every other line presses Left; the rest let go.
awk 'BEGIN { for (i = 0; i < 3200000; i++) print i (i % 2 ? "" : " Left") }' >"$work/long.keys"
bytes=$(stat -c %s "$work/long.keys")
[ "$bytes" -ge 32000000 ] || fail "the script is only $bytes bytes"

/usr/bin/time -v "$replay" --frames 600 --keys "$work/long.keys" --trace "$work/trace.jsonl" \
  2>"$work/time"
peak_kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time")
echo "a $bytes-byte key script: peak resident memory $((peak_kb / 1024)) MB"
[ "$peak_kb" -le $((160 * 1024)) ] || fail "peak memory $peak_kb kB is over 160 MB"
[ "$(wc -l <"$work/trace.jsonl")" = 600 ] || fail "the run did not play its 600 frames"

echo PASS

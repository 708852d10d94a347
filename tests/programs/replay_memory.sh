#!/usr/bin/env bash
# Key scripts of 32 MB are read within 160 MB of memory at the peak: over three million lines,
# or one line naming a key six million times. The script is kept compactly, not as a whole
# keyboard per line, and a line's words are not gathered before they are read.
set -euo pipefail
replay=$1
[ -x /usr/bin/time ] || { echo "skip: /usr/bin/time is needed"; exit 77; }
# The sanitizers' own bookkeeping is not the program's memory.
if ldd "$replay" | grep libasan >/dev/null; then echo "skip: a sanitizer build"; exit 77; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# name | awk program writing the script
scripts="
many-lines | BEGIN { for (i = 0; i < 3200000; i++) print i (i % 2 ? \"\" : \" Left\") }
one-long-line | BEGIN { printf \"0\"; for (i = 0; i < 6500000; i++) printf \" Left\"; print \"\" }
"
while IFS='|' read -r name program; do
  name=$(echo $name); [ -n "$name" ] || continue
  awk "$program" >"$work/$name.keys"
  bytes=$(stat -c %s "$work/$name.keys")
  [ "$bytes" -ge 32000000 ] || fail "$name: the script is only $bytes bytes"
  /usr/bin/time -v "$replay" --frames 600 --keys "$work/$name.keys" \
    --trace "$work/trace.jsonl" 2>"$work/time"
  peak_kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time")
  echo "$name: a $bytes-byte key script, peak resident memory $((peak_kb / 1024)) MB"
  [ "$peak_kb" -le $((160 * 1024)) ] || fail "$name: peak memory $peak_kb kB is over 160 MB"
  [ "$(wc -l <"$work/trace.jsonl")" = 600 ] || fail "$name: the run did not play its 600 frames"
  rm "$work/$name.keys"
done <<<"$scripts"
echo PASS

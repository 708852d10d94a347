#!/usr/bin/env bash
# Key scripts of 32 MB are read within 160 MB of memory at the peak: over three million lines,
# or one line naming a key six million times; so are replays of 16 MiB, in both playbacks. Keys
# are kept compactly, not as a whole keyboard per line, and a line's words are not gathered
# before they are read.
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
# A replay costs about what a key script does: at the 16 MiB a replay may be, within 160 MB, in
# the headless and in the window playback. Their checks are made up, so a replay with any
# diverges at its first (status 3); one without says it verified nothing (status 0).
# name | the status | awk program writing the replay
replays='
key-lines | 3 | BEGIN { print "vorblex replay 1"; for (i = 0; size < 16500000; i++) { line = i (i % 2 ? "" : " Left"); if (i % 30 == 0) line = line "\ncheck " i " 0000000000000000"; print line; size += length(line) + 1 } }
one-long-key-line | 3 | BEGIN { print "vorblex replay 1"; printf "0"; for (i = 0; i < 3300000; i++) printf " Left"; print "" }
one-long-random-line | 0 | BEGIN { print "vorblex replay 1"; printf "random"; for (i = 0; i < 8300000; i++) printf " 1"; print "" }
'
window="$(dirname "$replay")/vorblex-replay-window"
while IFS='|' read -r name expected program; do
  name=$(echo $name); [ -n "$name" ] || continue
  awk "$program" >"$work/$name.replay"
  bytes=$(stat -c %s "$work/$name.replay")
  [ "$bytes" -ge 16000000 ] || fail "$name: the replay is only $bytes bytes"
  for playback in headless window; do
    status=0
    if [ "$playback" = headless ]; then
      /usr/bin/time -v "$replay" --replay "$work/$name.replay" --frames 600 2>"$work/time" || status=$?
    else
      SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy /usr/bin/time -v "$window" "$work/$name.replay" \
        --frames 60 2>"$work/time" || status=$?
    fi
    peak_kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time")
    echo "$name, $playback: a $bytes-byte replay, status $status, peak resident memory $((peak_kb / 1024)) MB"
    [ "$status" = "$(echo $expected)" ] || fail "$name, $playback: status $status: $(head -n 2 "$work/time")"
    [ "$peak_kb" -le $((160 * 1024)) ] || fail "$name, $playback: peak memory $peak_kb kB is over 160 MB"
  done
  rm "$work/$name.replay"
done <<<"$replays"
echo PASS

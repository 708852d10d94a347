#!/usr/bin/env bash
# The real game with a broken, hostile or huge "power36.wav", and with no audio device: it
# starts at once, plays without the clear sound, says why in one stderr line (nothing for a
# missing file) and ends with exit code 0.
set -euo pipefail
replay="$1"
game="$2"
source "$(dirname "$0")/../support/game_run.sh"

# 8-bit PCM: $1 path, $2 sample rate, $3 bytes of samples, and optionally $4 channels and
# $5 the byte count the data chunk claims.
write_wav() {
  python3 - "$@" <<'PY'
import struct, sys
path, rate, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
channels = int(sys.argv[4]) if len(sys.argv) > 4 else 1
claimed = int(sys.argv[5], 0) if len(sys.argv) > 5 else count
fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * channels, channels, 8)
body = b"WAVEfmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", claimed)
open(path, "wb").write(b"RIFF" + struct.pack("<I", len(body) + count) + body + b"\x80" * count)
PY
}

# A WAV of the chunks named: fmt:RATE (8-bit mono PCM) and data:BYTES, in that order.
write_chunks() {
  python3 - "$@" <<'PY'
import struct, sys
chunks = b""
for chunk in sys.argv[2:]:
    kind, number = chunk.split(":")
    body = struct.pack("<HHIIHH", 1, 1, int(number), int(number), 1, 8) if kind == "fmt" \
        else b"\x80" * int(number)
    chunks += kind.ljust(4).encode() + struct.pack("<I", len(body)) + body
open(sys.argv[1], "wb").write(b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks)
PY
}

make_sound() {
  local kind="$1" file="$2"
  case "$kind" in
    missing) ;;
    empty) : >"$file" ;;
    truncated) write_wav "$file" 8000 800; truncate -s 30 "$file" ;;
    random) head -c 4096 /dev/urandom >"$file" ;;
    directory) mkdir "$file" ;;
    pipe) mkfifo "$file" ;;
    endless) ln -s /dev/zero "$file" ;;
    huge) truncate -s 20G "$file" ;;
    day-long) write_wav "$file" 1 86400 ;;
    # The window's mixer cannot convert so many channels, though SDL's WAV reader takes them.
    255-channels) write_wav "$file" 8000 $((255 * 80)) 255 ;;
    # A decoder believing the header would make room for 2 GiB.
    lying-length) write_wav "$file" 8000 1000 1 0x7FFFFFF0 ;;
    valid) write_wav "$file" 8000 800 ;;
    # Decoders differ on which of two chunks they believe; the first format here is 1 Hz.
    two-formats) write_chunks "$file" fmt:1 fmt:8000 data:2000 ;;
    two-data) write_chunks "$file" fmt:8000 data:800 data:800 ;;
  esac
}

# Runs the game in its own directory (so it finds no other sound beside itself), waits for
# its first frames, closes it with SIGTERM and checks its exit code and its stderr.
check() {
  local name="$1" kind="$2" driver="$3" expected="$4" dir="$work/$1" status said
  mkdir "$dir"
  cp "$game" "$dir/vorblex"
  make_sound "$kind" "$dir/power36.wav"
  (cd "$dir" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER="$driver" \
    VORBLEX_PRESENT_LOG="$dir/present.log" exec ./vorblex 2>"$dir/stderr") &
  game_pid=$!
  wait_for_frames "$dir/present.log" 20 10 || fail "$name: no frames presented"
  kill -TERM "$game_pid"
  wait_for_exit "$game_pid" 10
  status=$exit_status game_pid=""
  said=$(grep '^vorblex: ' "$dir/stderr" || true)
  echo "$name: exit $status; said: ${said:-nothing}"
  # The headless runner, run the same way, judges the file the same.
  if [ "$driver" = dummy ]; then
    cp "$replay" "$dir/vorblex-replay"
    runner_said=$(cd "$dir" && ./vorblex-replay --frames 3 2>&1 >/dev/null | grep '^vorblex: ' || true)
    [ "$runner_said" = "$said" ] || fail "$name: the runner said '${runner_said:-nothing}'"
  fi
  [ "$status" = 0 ] || fail "$name: exit status $status"
  if [ -z "$expected" ]; then
    [ -z "$said" ] || fail "$name: expected no message"
  else
    [ "$(printf '%s\n' "$said" | wc -l)" -eq 1 ] && [[ "$said" == "vorblex: $expected"* ]] \
      || fail "$name: expected one line starting 'vorblex: $expected'"
  fi
}

refused="sound file power36.wav refused: "
check missing missing dummy ""
check valid valid dummy ""
check empty empty dummy "${refused}not a playable WAV file"
check truncated truncated dummy "${refused}not a playable WAV file"
check random random dummy "${refused}not a playable WAV file"
check directory directory dummy "${refused}not a regular file"
# Reading either would never end.
check pipe pipe dummy "${refused}not a regular file"
check endless endless dummy "${refused}not a regular file"
check huge huge dummy "${refused}larger than 16 MiB"
check day-long day-long dummy "${refused}lasts 86400.0 s, longer than 10 s"
check 255-channels 255-channels dummy "${refused}not a playable WAV file (255 channels, not"
check lying-length lying-length dummy \
  "${refused}not a playable WAV file (a data chunk claiming 2147483632 bytes where the file holds 1000)"
check two-formats two-formats dummy "${refused}not a playable WAV file (a second format chunk)"
check two-data two-data dummy "${refused}not a playable WAV file (a second data chunk)"
# Without a device the file is not even read.
check no-audio-device huge nonexistent "playing without sound: "
echo PASS

#!/usr/bin/env bash
# The machine stalls the game for three seconds (SIGSTOP, then SIGCONT). Afterwards the late
# frames of the stalled one-second cycle run without sleeping, and from the next cycle on the
# frames are paced at about 16.7 ms again: the stall is not made up beyond its own cycle.
set -euo pipefail
game="$2"
source "$(dirname "$0")/../support/game_run.sh"
log="$work/present.log"

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy VORBLEX_PRESENT_LOG="$log" \
  "$game" 2>"$work/stderr" &
game_pid=$!
wait_for_frames "$log" 20 90 || fail "the game presented no frames"
kill -STOP "$game_pid"
sleep 3
kill -CONT "$game_pid"
before=$(wc -l <"$log")
wait_for_frames "$log" 30 $((before + 240)) || fail "the game did not go on after the stall"
kill -TERM "$game_pid"
wait_for_exit "$game_pid" 10
game_pid=""
[ "$exit_status" = 0 ] || fail "exit status $exit_status"

python3 - "$log" <<'PY'
import statistics, sys
times = [int(line) for line in open(sys.argv[1]) if line.strip()]
gaps = [(b - a) / 1000.0 for a, b in zip(times, times[1:])]
stall = max(range(len(gaps)), key=lambda i: gaps[i])
print(f"stall of {gaps[stall]:.0f} ms after frame {stall}")
assert gaps[stall] >= 2500, "no stall in the log"
after = gaps[stall + 1:]
quick = 0
while quick < len(after) and after[quick] < 10.0:
    quick += 1
paced = after[quick:quick + 120]
print(f"{quick} frames without sleep, then a median frame of {statistics.median(paced):.1f} ms")
assert quick <= 60, "the catch-up ran past the end of the stalled cycle"
assert len(paced) == 120 and 14.0 <= statistics.median(paced) <= 19.5, "not paced after the stall"
PY
echo PASS

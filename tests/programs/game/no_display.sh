#!/usr/bin/env bash
# Without any display the game does not run unseen: it ends with exit code 255 (-1) and says
# why on stderr, in one line of its own. The recorder ends the same way and leaves no file
# behind, so that trying again once there is a display is not refused as "already exists".
set -euo pipefail
game="$2" recorder="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# Runs "$@" without a display; sets status, and checks the exit code and the one line.
run_without_display() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= SDL_AUDIODRIVER=dummy \
    timeout 10 "$@" 2>"$work/stderr" || status=$?
  echo "$(basename "$1"): exit code $status; stderr:"
  cat "$work/stderr"
  [ "$status" -eq 255 ] || fail "exit code $status, expected 255"
  # Libraries SDL probes may add their own lines; the program's own reason is exactly one line.
  own_lines="$(grep -c '^vorblex: ' "$work/stderr" || true)"
  [ "$own_lines" -eq 1 ] || fail "$own_lines lines from the program, expected 1"
  grep -q '^vorblex: cannot open the window: no display' "$work/stderr" \
    || fail "the line does not say there is no display"
}

run_without_display "$game"

recording="$work/game.replay"
for attempt in first second; do
  run_without_display "$recorder" "$recording"
  [ ! -e "$recording" ] || fail "the $attempt try left a file at $recording"
done
echo "PASS"

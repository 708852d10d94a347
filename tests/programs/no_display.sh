#!/usr/bin/env bash
# Without any display the game does not run unseen: it ends with exit code 255 (-1) and says
# why on stderr.
set -euo pipefail
game="$2"
errors="$(mktemp)"
trap 'rm -f "$errors"' EXIT

status=0
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= SDL_AUDIODRIVER=dummy \
  timeout 10 "$game" 2>"$errors" || status=$?
echo "exit code $status; stderr:"
cat "$errors"

[ "$status" -eq 255 ] || { echo "FAIL: exit code $status, expected 255"; exit 1; }
# Libraries SDL probes may add their own lines; the game's own reason is exactly one line.
own_lines="$(grep -c '^vorblex: ' "$errors" || true)"
[ "$own_lines" -eq 1 ] || { echo "FAIL: $own_lines lines from the game, expected 1"; exit 1; }
grep -q '^vorblex: cannot open the window: no display' "$errors" \
  || { echo "FAIL: the line does not say there is no display"; exit 1; }
echo "PASS"

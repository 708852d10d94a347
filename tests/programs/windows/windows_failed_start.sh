#!/usr/bin/env bash
# vorblex.exe under Wine with no display to open its window on, a start that really fails: it
# exits with a non-zero status after saying what failed and what to do, in the words a player
# reads in its message box (stderr carries the same words, and a test can read them), instead
# of ending without a word.
set -euo pipefail
windows_dir="$2"
source "$(dirname "$0")/../support/xvfb.sh"
source "$(dirname "$0")/../support/wine.sh"
source "$(dirname "$0")/../support/windows_build.sh"
find_windows_build "$windows_dir"

unset DISPLAY WAYLAND_DISPLAY
start_wine
echo "vorblex.exe without a display"
status=0
(cd "$windows_dir" && timeout 60 "$wine" ./vorblex.exe) 2>"$work_dir/stderr" || status=$?
cat "$work_dir/stderr"
[ "$status" -ne 124 ] || { echo "FAIL: vorblex.exe was still running after 60 s"; exit 1; }
[ "$status" -ne 0 ] || { echo "FAIL: a start without a window exited with status 0"; exit 1; }
echo "exit status $status"
for words in "Vorblex cannot start: its window could not be opened." "Windows says: " \
  "then start Vorblex again."; do
  grep -qF "$words" "$work_dir/stderr" || { echo "FAIL: the message lacks \"$words\""; exit 1; }
done

#!/usr/bin/env bash
# vorblex-replay.exe under Wine plays the same games as the native runner, frame for frame:
# with each committed key script and list of random values its trace is byte-identical to the
# native trace, its shots are the native runner's pictures, and --replay of a game recorded in
# the desktop window verifies (exit 0). Traces replace files whole, and faulty paths are
# refused, on Windows' own terms.
set -euo pipefail
replay="$1" windows_dir="$2"
tests_dir="$(cd "$(dirname "$0")/../.." && pwd)"
source "$(dirname "$0")/../support/xvfb.sh"
source "$(dirname "$0")/../support/wine.sh"
source "$(dirname "$0")/../support/windows_build.sh"
find_windows_build "$windows_dir"
# The runner needs no display, and must not reach the one this test may have been started on.
unset DISPLAY
start_wine
cd "$work_dir"
fail() { echo "FAIL: $*"; exit 1; }

# Both runners read the same files and write their traces beside each other; Wine maps the
# machine's root folder to drive Z:, so the Windows runner is given the same paths. They run in
# a folder without the clear sound, so each finds it beside its own program, and the sound
# starts in the traces show it was found.
same_trace() {
  local name="$1" frames="$2"
  shift 2
  "$replay" --frames "$frames" --trace "$work_dir/native.trace" "$@"
  "$wine" "$windows_dir/vorblex-replay.exe" --frames "$frames" \
    --trace "$work_dir/windows.trace" "$@"
  cmp "$work_dir/native.trace" "$work_dir/windows.trace" ||
    fail "$name: the Windows trace differs from the native one"
  echo "$name: $(wc -l <"$work_dir/windows.trace") trace lines, byte-identical"
}

for keys in "$tests_dir"/reference/*.keys; do
  same_trace "$(basename "$keys")" 300 --keys "$keys" --random "$tests_dir/reference/line-clear.random"
done
for random in "$tests_dir"/random-values-corpus/accepted-*.random; do
  same_trace "$(basename "$random")" 600 --keys "$tests_dir/reference/play-flash-half.keys" \
    --random "$random"
done
same_trace "seed 12345, the clock wrapping" 900 --seed 12345 --clock-start 2147483000
same_trace "seed 7, frames late" 600 --seed 7 --frame-cost 20

# Shots: the same pictures as the native runner's, pixel for pixel (the Windows build writes
# them with its own PNG writer).
"$replay" --keys "$tests_dir/reference/play-ghost-grid.keys" --frames 30 --shot "29:native.png"
"$wine" "$windows_dir/vorblex-replay.exe" --keys "$tests_dir/reference/play-ghost-grid.keys" \
  --frames 30 --shot "29:windows.png"
python3 - "$tests_dir/programs/support" native.png windows.png <<'PYTHON' ||
import sys
sys.path.insert(0, sys.argv[1])
from png_image import read_png
native, windows = read_png(sys.argv[2]), read_png(sys.argv[3])
same = (native.width, native.height, native.rgb) == (windows.width, windows.height, windows.rgb)
print("frame 29 of play-ghost-grid.keys: the Windows shot", "equals" if same else "differs from",
      "the native one")
sys.exit(0 if same else 1)
PYTHON
  fail "the Windows shot differs from the native one"

# A game recorded in the desktop window plays back with every check matching; the corpus's
# other accepted files end with the same verdict as on the native runner.
status_of() {
  local status=0
  "$@" 2>/dev/null || status=$?
  echo "$status"
}
for recorded in "$tests_dir"/replays/*.replay "$tests_dir"/replay-corpus/accepted-*.replay; do
  native="$(status_of "$replay" --replay "$recorded")"
  windows="$(status_of "$wine" "$windows_dir/vorblex-replay.exe" --replay "$recorded")"
  echo "$(basename "$recorded"): status $windows on Windows, $native natively"
  [ "$windows" -eq "$native" ] || fail "$(basename "$recorded"): the verdicts differ"
done
for recorded in "$tests_dir"/replays/*.replay; do
  [ "$(status_of "$wine" "$windows_dir/vorblex-replay.exe" --replay "$recorded")" -eq 0 ] ||
    fail "$(basename "$recorded"): a game recorded in the window does not verify on Windows"
done

# Files on Windows' own terms: a trace replaces a file whole; a read-only file, a folder and a
# missing folder are refused with the file left as it was; a folder given as a key script is
# not read.
windows_status() {
  local status=0
  "$wine" "$windows_dir/vorblex-replay.exe" --frames 5 "$@" 2>"$work_dir/stderr" || status=$?
  echo "$status"
}
echo "old" >"$work_dir/kept.trace"
[ "$(windows_status --trace kept.trace)" -eq 0 ] || fail "a trace could not replace a file"
[ "$(wc -l <"$work_dir/kept.trace")" -eq 5 ] || fail "the replaced trace is not the new one"
echo "old" >"$work_dir/read-only.trace"
chmod a-w "$work_dir/read-only.trace"
mkdir "$work_dir/folder"
while IFS='|' read -r name arguments expected; do
  read -r -a words <<<"$arguments"
  status="$(windows_status "${words[@]}")"
  echo "$name: status $status: $(cat "$work_dir/stderr")"
  [ "$status" -eq "$expected" ] || fail "$name: status $status, expected $expected"
done <<'TABLE'
a read-only trace|--trace read-only.trace|1
a folder as the trace|--trace folder|1
a trace in a missing folder|--trace missing/out.trace|1
a folder as the key script|--keys folder|2
a missing key script|--keys missing.keys|2
TABLE
[ "$(cat "$work_dir/read-only.trace")" = "old" ] || fail "the read-only file was changed"
[ -z "$(ls "$work_dir" | grep -v -E '^(wine|folder|.*\.trace|.*\.png|wineboot\.log|stderr)$')" ] ||
  fail "temporary files were left behind: $(ls "$work_dir")"

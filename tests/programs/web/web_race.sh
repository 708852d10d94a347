#!/usr/bin/env bash
# Races and challenges in headless Chromium (tests/web/race-test.mjs): a race against the ghost
# of each committed replay deals the ghost's pieces and its replay verifies natively, a diverging
# ghost stops at the runner's frame, challenge links and a board's "Today's challenge" play
# their seeds, and the race fits a desk and a phone. The challenge games the page recorded then
# verify in the Windows build's vorblex-replay.exe under Wine too, when there is one.
set -euo pipefail
replay="$1"
source_dir="$(cd "$(dirname "$0")/../../.." && pwd)"
page_dir="$source_dir/build/web"
windows_dir="$source_dir/build/windows"
source "$(dirname "$0")/../support/xvfb.sh"
source "$(dirname "$0")/../support/wine.sh"
fail() { echo "FAIL: $*"; exit 1; }

command -v node >/dev/null || { echo "skipped: Node.js is not installed"; exit 77; }
[ -d "$source_dir/tests/web/node_modules/playwright-core" ] ||
  { echo "skipped: playwright-core is not installed (scripts/install-dependencies.sh web)"; exit 77; }
[ -f "$page_dir/index.html" ] || fail "the page is not built: run scripts/build-web.sh"

status=0
node "$source_dir/tests/web/race-test.mjs" "$page_dir" "$work_dir" "$replay" || status=$?
[ "$status" -eq 0 ] || exit "$status"

has_wine() {
  local candidate
  for candidate in wine64 /usr/lib/wine/wine64 wine; do
    command -v "$candidate" >/dev/null && return 0
  done
  return 1
}
if [ ! -f "$windows_dir/vorblex-replay.exe" ] || ! has_wine; then
  echo "no Windows build in $windows_dir (or no Wine): the page's challenge games were verified natively only"
  exit 0
fi
# The runner needs no display.
unset DISPLAY
start_wine
for game in "$work_dir"/challenge-*.replay; do
  "$wine" "$windows_dir/vorblex-replay.exe" --replay "$game" ||
    fail "vorblex-replay.exe does not verify the page's $(basename "$game")"
  echo "vorblex-replay.exe verifies the page's $(basename "$game")"
done

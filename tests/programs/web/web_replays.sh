#!/usr/bin/env bash
# Replays across platforms, in headless Chromium (tests/web/replay-test.mjs): a game played in
# the page and downloaded verifies in vorblex-replay, and its link, watched in a fresh page at
# several speeds, verifies and ends on the runner's last frame; replays from the desktop opened
# as links get the runner's verdict (verified, diverged at its frame, refused at its line).
set -euo pipefail
replay="$1"
source_dir="$(cd "$(dirname "$0")/../../.." && pwd)"
page_dir="$source_dir/build/web"
recorded="$source_dir/tests/replays/short-game.replay"
work_dir="$(mktemp -d)"
trap 'rm -rf "$work_dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

command -v node >/dev/null || { echo "skipped: Node.js is not installed"; exit 77; }
[ -d "$source_dir/tests/web/node_modules/playwright-core" ] ||
  { echo "skipped: playwright-core is not installed (scripts/install-dependencies.sh web)"; exit 77; }
[ -f "$page_dir/index.html" ] || fail "the page is not built: run scripts/build-web.sh"

# The runner's verdict on $1, as the page words it.
native_verdict() {
  local status=0 message
  "$replay" --replay "$1" 2>"$work_dir/stderr" || status=$?
  message="$(head -n 1 "$work_dir/stderr")"
  case "$status" in
    0) [[ "$message" == *"cut short"* ]] && echo "Replay verified up to frame ${message##* }: the recording was cut short" ||
         echo "Replay verified: score" ;;
    2) echo "Not a replay: line $(sed -E 's/^[^:]*: [^:]*:([0-9]+): .*/\1/' <<<"$message"): ${message#*.replay:*: }" ;;
    3) echo "Replay diverged at frame $(sed -E 's/.* at frame ([0-9]+):.*/\1/' <<<"$message")" ;;
    *) fail "the runner gave status $status for $1: $message" ;;
  esac
}

# One case a line: the file, then the verdict the page must give.
cases="$work_dir/cases.tsv"
add_case() { printf '%s\t%s\n' "$1" "$(native_verdict "$1")" >>"$cases"; }
add_case "$recorded"
sed -e 's/^135 Left$/135 Right/' "$recorded" >"$work_dir/key-changed.replay"
add_case "$work_dir/key-changed.replay"
head -n 100 "$recorded" >"$work_dir/cut-short.replay"
add_case "$work_dir/cut-short.replay"
for refused in "$source_dir"/tests/replay-corpus/refused-*.replay; do add_case "$refused"; done
cat "$cases"

node "$source_dir/tests/web/replay-test.mjs" "$page_dir" "$work_dir" "$replay" "$cases"

#!/usr/bin/env bash
# Replays across platforms, in headless Chromium (tests/web/replay-test.mjs): a game played in
# the page and downloaded verifies in vorblex-replay, and its link, watched in a fresh page at
# several speeds, verifies and ends on the runner's last frame; replays from the desktop opened
# as links get the runner's verdict (verified, diverged at its frame, refused at its line), a
# challenge game's too; the committed games and a diverging one the same verdict at once, with
# only the frames shown drawn, as at 4x with every frame drawn.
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
    0) if [[ "$message" == *"cut short"* ]]; then
         echo "Replay verified up to frame ${message##* }: the recording was cut short"
       elif [[ "$message" == *"nothing was verified"* ]]; then
         echo "Replay played, but it holds no check: nothing was verified"
       else
         echo "Replay verified: score"
       fi ;;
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
# A challenge game, without random lines: the page's generator deals its pieces; with a draw
# written and changed, or another seed, the page names the frame the runner names.
challenge="$source_dir/tests/replays/challenge-game.replay"
add_case "$challenge"
"$replay" --replay "$challenge" --trace "$work_dir/challenge.trace"
python3 "$source_dir/tests/programs/support/challenge_variants.py" "$challenge" \
  "$work_dir/challenge.trace" "$work_dir" >/dev/null
add_case "$work_dir/draw-changed.replay"
add_case "$work_dir/other-seed.replay"
# The largest replays the runner reads, as links: two megabytes of draws with no check, and the
# short game padded with 8 MiB of comments.
awk 'BEGIN { print "vorblex replay 1"; printf "random"; for (i = 0; i < 1000000; i++) printf " 0"; print "" }' \
  >"$work_dir/million-draws.replay"
add_case "$work_dir/million-draws.replay"
{ cat "$recorded"; awk 'BEGIN { for (i = 0; i < 131072; i++) print "# a comment line that pads the replay to 8 MiB and more, line after line" }'; } \
  >"$work_dir/commented.replay"
add_case "$work_dir/commented.replay"
cat "$cases"

# Files chosen on the page: 1.7 MB of random bytes, and the short game.
chosen_cases="$work_dir/chosen.tsv"
head -c 1700000 /dev/urandom >"$work_dir/random-bytes.replay"
for chosen in "$work_dir/random-bytes.replay" "$recorded"; do
  printf '%s\t%s\n' "$chosen" "$(native_verdict "$chosen")" >>"$chosen_cases"
done
cat "$chosen_cases"

node "$source_dir/tests/web/replay-test.mjs" "$page_dir" "$work_dir" "$replay" "$cases" "$chosen_cases"

#!/usr/bin/env bash
# The board's pages in headless Chromium (tests/web/board-test.mjs): the game page served by a
# board submits a game played by scripted keys, the board ranks it with the runner's score and
# its "Watch" verifies it; the board's page submits files and says every refusal; the game page
# served by scripts/serve-web.sh offers no submitting and asks nothing of any board; the Today tab
# shows the day's challenge and ranks a game of it.
# web_board.sh VORBLEX_BOARD VORBLEX_REPLAY VORBLEX_BOARD_TEST_GAMES
set -euo pipefail
board="$1"
replay="$2"
record_games="$3"
source_dir="$(cd "$(dirname "$0")/../../.." && pwd)"
page_dir="$source_dir/build/web"
work_dir="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work_dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

command -v node >/dev/null || { echo "skipped: Node.js is not installed"; exit 77; }
[ -d "$source_dir/tests/web/node_modules/playwright-core" ] ||
  { echo "skipped: playwright-core is not installed (scripts/install-dependencies.sh web)"; exit 77; }
[ -f "$page_dir/index.html" ] || fail "the page is not built: run scripts/build-web.sh"

# Waits for a server's first line naming its address; prints the address.
address_in() {
  local log="$1" pattern="$2" address=""
  for _ in $(seq 100); do
    address="$(grep -oE "$pattern" "$log" | head -n 1 || true)"
    [ -n "$address" ] && { echo "$address"; return 0; }
    sleep 0.1
  done
  cat "$log"
  fail "no address in $log"
}

# The board on SQLite in the temporary folder, on a port the system chooses.
"$board" --listen 127.0.0.1:0 --data "$work_dir/data" --page "$page_dir" 2>"$work_dir/board.log" &
pids+=($!)
board_url="$(address_in "$work_dir/board.log" 'http://127\.0\.0\.1:[0-9]+/')"
echo "the board: $board_url"

# The page as scripts/serve-web.sh serves it, on a port the system chooses.
PYTHONUNBUFFERED=1 "$source_dir/scripts/serve-web.sh" 0 >"$work_dir/static.log" 2>&1 &
pids+=($!)
static_port="$(address_in "$work_dir/static.log" 'port [0-9]+' | cut -d' ' -f2)"
static_url="http://127.0.0.1:$static_port/"
echo "the plain server: $static_url"

status=0
node "$source_dir/tests/web/board-test.mjs" "$board_url" "$static_url" "$work_dir" "$replay" \
  "$record_games" ||
  status=$?
if [ "$status" -ne 0 ]; then
  echo "-- the board's log"
  tail -n 40 "$work_dir/board.log"
fi
exit "$status"

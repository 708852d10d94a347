#!/usr/bin/env bash
# The page's sleeper (tests/web/sleep-test.mjs) learns the screen's beat from the few refreshes
# the game wakes in, so a frame is woken to read the keys just before its refresh.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../../.." && pwd)"

command -v node >/dev/null || { echo "skipped: Node.js is not installed"; exit 77; }
node "$source_dir/tests/web/sleep-test.mjs"

#!/usr/bin/env bash
# The page in Firefox ESR through WebDriver BiDi (tests/web/firefox-test.mjs): the runner's
# title and option screens outside the FPS readout, a game started and quit, a replay link
# given the runner's verdict, with a clean console.
set -euo pipefail
replay="$1"
source_dir="$(cd "$(dirname "$0")/../../.." && pwd)"
page_dir="$source_dir/build/web"
recorded="$source_dir/tests/replays/short-game.replay"
work_dir="$(mktemp -d)"
trap 'rm -rf "$work_dir"' EXIT

command -v node >/dev/null || { echo "skipped: Node.js is not installed"; exit 77; }
[ -d "$source_dir/tests/web/node_modules/puppeteer-core" ] ||
  { echo "skipped: puppeteer-core is not installed (scripts/install-dependencies.sh web)"; exit 77; }
[ -f "$page_dir/index.html" ] || { echo "FAIL: the page is not built: run scripts/build-web.sh"; exit 1; }

# The runner's frames for the same keys as the Chromium test: the title, the option screen,
# the play screen.
"$replay" --frames 6 --shot "5:$work_dir/title.png"
printf '0 Down\n1\n2 Enter\n3\n10 Down\n11\n12 Down\n13\n14 Down\n15\n16 Enter\n17\n18 Up\n19\n20 Enter\n21\n' \
  >"$work_dir/keys"
"$replay" --frames 30 --keys "$work_dir/keys" --shot "8:$work_dir/option.png" \
  --shot "25:$work_dir/play.png"
"$replay" --replay "$recorded"

node "$source_dir/tests/web/firefox-test.mjs" "$page_dir" "$work_dir" "$recorded" "Replay verified: score"

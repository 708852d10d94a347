#!/usr/bin/env bash
# The browser build in headless Chromium (tests/web/page-test.mjs): the page shows the
# headless runner's title and option screens pixel for pixel outside the FPS readout, keeps
# 60 frames a second, plays, pauses and ends like the desktop game, with a clean console.
set -euo pipefail
replay="$1"
source_dir="$(cd "$(dirname "$0")/../../.." && pwd)"
page_dir="$source_dir/build/web"
work_dir="$(mktemp -d)"
trap 'rm -rf "$work_dir"' EXIT

command -v node >/dev/null || { echo "skipped: Node.js is not installed"; exit 77; }
[ -d "$source_dir/tests/web/node_modules/playwright-core" ] ||
  { echo "skipped: playwright-core is not installed (scripts/install-dependencies.sh web)"; exit 77; }
if [ ! -f "$page_dir/index.html" ]; then
  echo "FAIL: the page is not built: run scripts/build-web.sh"; exit 1
fi

# The runner's frames for the same keys: the title; Down, Enter: the option screen; then
# Down x3, Enter ("exit"), Up, Enter ("Game Start"): the play screen.
"$replay" --frames 6 --shot "5:$work_dir/title.png"
printf '0 Down\n1\n2 Enter\n3\n10 Down\n11\n12 Down\n13\n14 Down\n15\n16 Enter\n17\n18 Up\n19\n20 Enter\n21\n' \
  >"$work_dir/keys"
"$replay" --frames 30 --keys "$work_dir/keys" --shot "8:$work_dir/option.png" \
  --shot "25:$work_dir/play.png"

# A second build of the page, as the site serves it once updated: the same program with a
# changed script and page, named and cached as a version of its own.
link_dir="$source_dir/build/web-build/link"
[ -f "$link_dir/index.js" ] || { echo "FAIL: the page's linked program is not in $link_dir"; exit 1; }
cp -r "$link_dir" "$work_dir/second-link"
echo "// the second build" >>"$work_dir/second-link/index.js"
sed -i 's|</body>|<!-- the second build --></body>|' "$work_dir/second-link/index.html"
cmake -DSOURCE_DIR="$source_dir" -DLINK_DIR="$work_dir/second-link" -DPAGE_DIR="$work_dir/second-page" \
  -P "$source_dir/cmake/WebPageFiles.cmake"

node "$source_dir/tests/web/page-test.mjs" "$page_dir" "$work_dir" "$work_dir/second-page"

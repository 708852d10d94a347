#!/usr/bin/env bash
# The page's generator in headless Chromium (tests/web/generator-test.mjs) draws what the native
# runner draws for the committed table of seeds and ranges, so a challenge deals the same pieces
# in the page as on the desktop.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../../.." && pwd)"
page_dir="$source_dir/build/web"

command -v node >/dev/null || { echo "skipped: Node.js is not installed"; exit 77; }
[ -d "$source_dir/tests/web/node_modules/playwright-core" ] ||
  { echo "skipped: playwright-core is not installed (scripts/install-dependencies.sh web)"; exit 77; }
[ -f "$page_dir/index.html" ] || { echo "FAIL: the page is not built: run scripts/build-web.sh"; exit 1; }

node "$source_dir/tests/web/generator-test.mjs" "$page_dir" \
  "$source_dir/tests/generator-draws/draws.txt"

#!/usr/bin/env bash
# The page's install icons are committed (the page's build cannot run a desktop program); they
# must be exactly what the icon tool draws today.
set -euo pipefail
replay="$1"
source_dir="$(cd "$(dirname "$0")/../../.." && pwd)"
icon_tool="$(dirname "$replay")/vorblex-icon"
work_dir="$(mktemp -d)"
trap 'rm -rf "$work_dir"' EXIT

"$icon_tool" "$work_dir" 192 512
for size in 192 512; do
  committed="$source_dir/src/kits/web/page/icon-$size.png"
  if ! cmp -s "$work_dir/$size/vorblex.png" "$committed"; then
    echo "FAIL: $committed is not the icon tool's; draw it again with: vorblex-icon DIR 192 512"
    exit 1
  fi
done
echo "the page's icons are the icon tool's"

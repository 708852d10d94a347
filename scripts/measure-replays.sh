#!/usr/bin/env bash
# What a minute of play in the page costs as a replay file and as a link, and how long the page
# takes to verify it at once: scripts/measure-replays.sh [SECONDS]   (60 unless given)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh >/dev/null
cmake --preset default >/dev/null
cmake --build --preset default --target vorblex-replay >/dev/null
echo "Playing ${1:-60} s in the page in headless Chromium, then watching its link"
node tests/web/measure-replays.mjs build/web build/default/vorblex-replay "${1:-60}"

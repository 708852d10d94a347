#!/usr/bin/env bash
# How long the page takes to check a replay at once, apart from loading itself, in Chromium and
# Firefox: a one-minute game of the test bot opened as a link with &speed=max.
# scripts/measure-check.sh [RUNS [OTHER_PAGE_DIR]]   (5 runs unless given; OTHER_PAGE_DIR, another
# build of the page, is measured side by side)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh >/dev/null
cmake --preset default >/dev/null
cmake --build --preset default --target vorblex-board-test-games >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/default/vorblex-board-test-games "$work" 1 3600 5
echo "Checking a one-minute game at once in the page"
node tests/web/measure-check.mjs "$work/game-0.replay" "${1:-5}" build/web ${2:+"$2"}

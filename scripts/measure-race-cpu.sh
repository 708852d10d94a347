#!/usr/bin/env bash
# Measures the CPU a race against a ghost takes in the page against one game in the page, side
# by side in one run (headless Chromium, every process of each browser), both games in play:
# scripts/measure-race-cpu.sh [SECONDS]   (10 unless given, at most 14: the ghost's game, the
# committed short game, lasts about 16 s of play; builds the page first)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh >/dev/null
echo "Measuring one game and a race in the page for ${1:-10} s, side by side"
exec python3 scripts/measure_race_cpu.py build/web tests/replays/short-game.replay "${1:-10}"

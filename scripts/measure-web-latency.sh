#!/usr/bin/env bash
# Measures how quickly the page shows a key in play in headless Chromium (keydown to the first
# animation frame whose canvas changed), against the window's 25 ms:
# scripts/measure-web-latency.sh [PRESSES]   (30 unless given; builds the page first)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh >/dev/null
echo "Measuring ${1:-30} key presses in a game in headless Chromium"
node tests/web/measure-latency.mjs build/web "${1:-30}"

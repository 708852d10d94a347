#!/usr/bin/env bash
# Measures the page's frame pacing in headless Chromium on the title screen, and what a first
# visit loads: scripts/measure-web.sh [SECONDS]   (20 unless given; builds the page first)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh >/dev/null
echo "Measuring the page for ${1:-20} s in headless Chromium"
node tests/web/measure-pacing.mjs build/web "${1:-20}"
echo "What a first visit loads, up to the service worker keeping every file"
node tests/web/measure-load.mjs build/web

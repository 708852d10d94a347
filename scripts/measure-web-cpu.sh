#!/usr/bin/env bash
# Measures the CPU the page takes in headless Chromium against the desktop window under Xvfb,
# side by side in one run, on the title screen and in a game:
# scripts/measure-web-cpu.sh [SECONDS]   (30 unless given; builds both first). Both take a few
# per cent of a core, and the browser's own housekeeping comes in bursts: shorter runs scatter.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh >/dev/null
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target vorblex
echo "Measuring the page and the desktop window for ${1:-30} s each on the title and in play"
exec python3 scripts/measure_web_cpu.py build/default/vorblex build/web "${1:-30}"

#!/usr/bin/env bash
# Measures the game in a real window under Xvfb against the bare reference loop, both paced
# at 60 fps and run side by side: CPU, peak memory, time to the first frame and frame times,
# at 1x, at 2x (1280 x 960) and fullscreen on a 1920 x 1080 screen.
# scripts/measure-window.sh [SECONDS [1x|2x|fullscreen ...]]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target vorblex vorblex-reference-loop
exec python3 scripts/measure_window.py build/default/vorblex build/default/vorblex-reference-loop "${1:-20}" "${@:2}"

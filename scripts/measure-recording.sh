#!/usr/bin/env bash
# Measures recording: vorblex and vorblex-record side by side under Xvfb, the same scripted
# player in both, for the given seconds (default 60): frame intervals, CPU and replay size.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target vorblex vorblex-record
exec python3 scripts/measure_recording.py build/default/vorblex build/default/vorblex-record "${1:-60}"

#!/usr/bin/env bash
# Measures how much shorter a challenge game's link is than the same game's plain link, for
# the given seconds of play in the window under Xvfb (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target vorblex-record vorblex-replay
exec python3 scripts/measure_challenge_link.py build/default/vorblex-record \
  build/default/vorblex-replay "${1:-60}"

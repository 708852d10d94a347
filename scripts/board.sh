#!/usr/bin/env bash
# Builds the game page and the board and starts the board on this machine:
# scripts/board.sh [vorblex-board options]   (127.0.0.1:8080, data in board-data/ by default)
# The board is at http://127.0.0.1:8080/ and the game page it serves at /play/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh web
scripts/build-web.sh
echo "Building the board..."
cmake --preset default >/dev/null
cmake --build --preset default --target vorblex-board -j "$(nproc)"
echo "Starting the board (Ctrl+C stops it)."
exec build/default/vorblex-board --page build/web "$@"

#!/usr/bin/env bash
# Installs what is missing, builds Vorblex and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
echo "Building..."
cmake --preset default >/dev/null
cmake --build --preset default --target vorblex -j "$(nproc)"
echo "Starting Vorblex."
exec build/default/vorblex

#!/usr/bin/env bash
# Installs what is missing, then builds the game as a web page into build/web/ (index.html
# and everything it loads beside it). scripts/serve-web.sh serves it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh web
echo "== web build"
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
echo "The page is in build/web/:"
ls -l build/web

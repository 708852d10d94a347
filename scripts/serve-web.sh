#!/usr/bin/env bash
# Serves the page that scripts/build-web.sh built, on this machine only:
# scripts/serve-web.sh [PORT]   (8000 unless given)
set -euo pipefail
cd "$(dirname "$0")/.."

port="${1:-8000}"
if [ ! -f build/web/index.html ]; then
  echo "build/web/index.html is missing: run scripts/build-web.sh first" >&2
  exit 1
fi
echo "Vorblex: open http://127.0.0.1:$port/ in a browser (Ctrl+C stops the server)"
exec python3 scripts/serve_web.py build/web "$port"

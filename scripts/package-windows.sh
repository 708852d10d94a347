#!/usr/bin/env bash
# Builds the Windows programs, then packs them for players into build/windows-package/:
# vorblex-VERSION-windows-x64.zip, the Scoop manifest vorblex.json beside it, and the winget
# manifests in winget/, all naming the zip's address and SHA-256. The address is where the
# project publishes its releases; VORBLEX_RELEASES_URL names another place (the version's
# folder, v0.1/, is added to it).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-windows.sh
echo "== packing into build/windows-package/"
rm -rf build/windows-package
python3 scripts/pack_windows.py build/windows build/windows-package .
ls -l build/windows-package build/windows-package/winget

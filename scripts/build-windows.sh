#!/usr/bin/env bash
# Installs what is missing, then cross-builds the game for 64-bit Windows into build/windows/:
# vorblex.exe, vorblex-replay.exe, power36.wav and the read-me (scripts/package-windows.sh
# packs them for players).
# The icon is drawn by this machine's own build of vorblex-icon, so the desktop build's
# dependencies are needed too.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh windows
echo "== vorblex-icon for the Windows icon"
cmake --preset default >/dev/null
cmake --build --preset default --target vorblex-icon -j "$(nproc)"
echo "== windows build"
cmake --preset windows -DVORBLEX_NATIVE_ICON_TOOL="$PWD/build/default/vorblex-icon" >/dev/null
cmake --build --preset windows -j "$(nproc)"
echo "The Windows programs are in build/windows/:"
ls -l build/windows

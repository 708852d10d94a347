#!/usr/bin/env bash
# Builds the optimised game and makes a Debian package of its install with CPack:
# build/package/vorblex_VERSION_ARCH.deb, installing the programs in /usr/games and the rest
# under /usr/share. lintian checks it when installed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
echo "== building the package build (build/package)"
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DVORBLEX_TESTS=OFF >/dev/null
cmake --build build/package -j "$(nproc)" --target vorblex vorblex-replay vorblex-record vorblex-replay-window vorblex_icons \
  vorblex_install_documents
echo "== packaging"
(cd build/package && cpack -G DEB)
deb="$(ls -t build/package/vorblex_*.deb | head -n1)"
echo "== $deb"
dpkg-deb --field "$deb" Package Version Depends
if command -v lintian >/dev/null; then
  echo "== lintian"
  lintian --fail-on error,warning "$deb"
fi

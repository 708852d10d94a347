#!/usr/bin/env bash
# Installs what is missing, builds the web page and the Windows programs, then builds and runs
# every test twice: in the normal build and in the AddressSanitizer +
# UndefinedBehaviorSanitizer build (the Windows tests, under Wine, run in the first only).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
# The browser test (program.web_page) plays the page that this builds.
scripts/build-web.sh
# The Windows tests (program.windows_*) run the programs that this builds, under Wine.
scripts/build-windows.sh
for preset in default sanitize; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$(nproc)"
done

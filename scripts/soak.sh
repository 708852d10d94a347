#!/usr/bin/env bash
# The long soak: seeded games on the headless runner, every frame checked against the game's
# rules, in an optimised build with AddressSanitizer and UndefinedBehaviorSanitizer. Takes
# about an hour for the default ten million frames; pass another total to shorten it.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-10000000}

scripts/install-dependencies.sh
echo "== building the soak"
cmake --preset soak >/dev/null
cmake --build --preset soak -j "$(nproc)"
echo "== soaking $frames frames"
cd build/soak
ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS="suppressions=$PWD/../../tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ./vorblex-soak --frames "$frames"

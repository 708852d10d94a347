#!/usr/bin/env bash
# Fuzzes the replay tool's key-script parser with libFuzzer for the given number of seconds
# (default 60), starting from the committed key scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

command -v clang++ >/dev/null || { echo "clang++ is needed: apt-get install clang libclang-rt-dev"; exit 1; }
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
corpus=build/fuzz/corpus
mkdir -p "$corpus"
find tests -name '*.keys' -exec cp {} "$corpus/" \; 2>/dev/null || true
echo "Fuzzing the key-script parser for $seconds s..."
build/fuzz/vorblex-fuzz-key-script -max_total_time="$seconds" -timeout=5 -max_len=4096 "$corpus"

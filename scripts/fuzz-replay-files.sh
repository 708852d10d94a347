#!/usr/bin/env bash
# Fuzzes vorblex-replay's replay-file parser with libFuzzer for the given number of seconds
# (default 60), starting from the committed replay files.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

command -v clang++ >/dev/null || { echo "clang++ is needed: apt-get install clang libclang-rt-dev"; exit 1; }
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target vorblex-fuzz-replay-file
corpus=build/fuzz/replay-corpus
mkdir -p "$corpus"
cp tests/replay-corpus/*.replay tests/replays/*.replay "$corpus/"
echo "Fuzzing the replay-file parser for $seconds s..."
build/fuzz/vorblex-fuzz-replay-file -max_total_time="$seconds" -timeout=5 -max_len=8192 "$corpus"

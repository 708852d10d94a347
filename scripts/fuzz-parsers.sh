#!/usr/bin/env bash
# Fuzzes the replay tool's parsers (key scripts, random values, replay files, what a link holds) with
# libFuzzer, each for the given number of seconds (default 60), from the committed seed files.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

command -v clang++ >/dev/null || { echo "clang++ is needed: apt-get install clang libclang-rt-dev"; exit 1; }
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

# $1 the parser's name, $2 its fuzzer, then the seed files.
fuzz() {
  local name="$1" fuzzer="$2" corpus="build/fuzz/corpus-$1"
  shift 2
  mkdir -p "$corpus"
  cp "$@" "$corpus/"
  echo "Fuzzing the $name parser for $seconds s..."
  "$fuzzer" -max_total_time="$seconds" -timeout=5 -max_len=4096 -print_final_stats=1 "$corpus"
}

fuzz key-script build/fuzz/vorblex-fuzz-key-script $(find tests -name '*.keys')
fuzz random-values build/fuzz/vorblex-fuzz-random-values tests/random-values-corpus/* \
  $(find tests/reference -name '*.random')
fuzz replay-file build/fuzz/vorblex-fuzz-replay-file tests/replay-corpus/* tests/replays/*
# What a link holds: the compact form of the committed game, and the text older links held.
fuzz link-replay build/fuzz/vorblex-fuzz-link-replay tests/link-corpus/* tests/replays/*

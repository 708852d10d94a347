#!/usr/bin/env bash
# Builds the benchmarks and prints one table: each frame's game work and the canvas
# primitives, with every time also given as a multiple of one full-canvas clear measured in
# the same run, and the headless runner's frames per second.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)"
out=build/bench/results.json
echo "Running the benchmarks (about a minute)..."
build/bench/vorblex-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_out="$out" --benchmark_out_format=json >/dev/null
python3 scripts/bench_table.py "$out"

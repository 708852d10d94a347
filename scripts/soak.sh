#!/usr/bin/env bash
# The long soak: seeded games on the headless runner, every frame checked against the game's
# rules, in an optimised build with AddressSanitizer and UndefinedBehaviorSanitizer. One soak
# per core, each with its own seeds, share the default ten million frames; pass another total
# to shorten it.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-10000000}
jobs=$(nproc)
seeds_per_job=1000000

scripts/install-dependencies.sh
echo "== building the soak"
cmake --preset soak >/dev/null
cmake --build --preset soak -j "$jobs"
echo "== soaking $frames frames in $jobs jobs"
cd build/soak
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/../../tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for job in $(seq 0 $((jobs - 1))); do
  ./vorblex-soak --frames $(((frames + jobs - 1) / jobs)) --first-seed $((job * seeds_per_job + 1)) \
    2>&1 | sed -u "s/^/[job $job] /" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
[ "$status" -eq 0 ] && echo "== soak passed" || echo "== soak FAILED"
exit "$status"

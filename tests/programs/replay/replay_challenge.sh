#!/usr/bin/env bash
# Challenge games on the native runner. vorblex-replay --draws answers the committed table of
# seeds and ranges with the committed draws, which a second implementation of the generator
# (support/challenge_variants.py) also gives. The committed challenge game, recorded in the
# window with vorblex-record --challenge and holding no random lines, verifies; with its draws
# written out and one changed it diverges at the frame of that draw, saying the pieces are not
# the challenge's; naming another seed it diverges at the game's first draws, in frame 0.
set -euo pipefail
replay="$1"
tests_dir="$(cd "$(dirname "$0")/../.." && pwd)"
game="$tests_dir/replays/challenge-game.replay"
table="$tests_dir/generator-draws/draws.txt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The table asks for as many draws of each row as the committed answer holds.
awk '{ print $1, $2, NF - 2 }' "$table" >"$work/table"
"$replay" --draws "$work/table" >"$work/draws" || fail "--draws gave status $?"
cmp "$table" "$work/draws" || fail "the runner's draws differ from the committed ones"
python3 "$(dirname "$0")/../support/challenge_variants.py" --draws "$work/table" >"$work/oracle"
cmp "$table" "$work/oracle" || fail "the second implementation's draws differ"
echo "--draws: $(wc -l <"$table") rows of seeds and ranges, as committed and as worked out apart"

grep -q '^challenge [0-9a-f]\{16\}$' "$game" || fail "the committed game has no challenge line"
! grep -q '^random' "$game" || fail "the committed challenge game holds random lines"
status=0
"$replay" --replay "$game" --trace "$work/trace.jsonl" 2>"$work/stderr" || status=$?
[ "$status" -eq 0 ] || fail "the challenge game gave status $status: $(cat "$work/stderr")"
echo "the challenge game, without random lines, verifies"

python3 "$(dirname "$0")/../support/challenge_variants.py" "$game" "$work/trace.jsonl" "$work" \
  >"$work/variants"
while read -r name frame; do
  status=0
  "$replay" --replay "$work/$name" 2>"$work/stderr" || status=$?
  echo "$name: status $status: $(cat "$work/stderr")"
  [ "$status" -eq 3 ] || fail "$name: status $status, expected 3"
  grep -q "diverges from the recording at frame $frame:" "$work/stderr" || fail "$name: not frame $frame"
done <"$work/variants"
grep -q "not the challenge's pieces" <("$replay" --replay "$work/draw-changed.replay" 2>&1) ||
  fail "a changed draw is not said to be not the challenge's"

# A table the runner cannot answer is refused with its line, and nothing is printed.
while IFS='|' read -r name row says; do
  printf '%s\n%s\n' "0000000000000001 6 3" "$row" >"$work/bad-table"
  status=0
  "$replay" --draws "$work/bad-table" >"$work/out" 2>"$work/stderr" || status=$?
  echo "$name: status $status: $(cat "$work/stderr")"
  [ "$status" -eq 2 ] || fail "$name: status $status, expected 2"
  [ ! -s "$work/out" ] || fail "$name: printed draws for a faulty table"
  grep -q ":2: $says" "$work/stderr" || fail "$name: expected '$says' on line 2"
done <<'TABLE'
a short seed|123 6 3|not a seed
a capital seed|000000000000000A 6 3|not a seed
a negative range|0000000000000001 -1 3|not a range
a range past 2^31 - 1|0000000000000001 2147483648 3|not a range
too many draws in a row|0000000000000001 6 100001|not a count
a missing count|0000000000000001 6|a row is SEED N COUNT
TABLE

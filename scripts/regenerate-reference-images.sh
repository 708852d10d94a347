#!/usr/bin/env bash
# Remakes every reference image: tests/reference/NAME.png from its key script NAME.keys, and
# the README's screenshot docs/play-screen.png from docs/play-screen.keys. A script's
# "# shot: FRAME" line says which frame to capture; an optional "# replay: OPTIONS" line gives
# further vorblex-replay options (--random FILE, --seed N, ...), with files found beside the
# script. The images of situations set up inside the test program (a high level's colours)
# are written by those tests. Run it when a change to what the game shows is meant, look at
# the new images, and commit them with the change.
set -euo pipefail
cd "$(dirname "$0")/.."

echo "== building vorblex-replay and the tests"
cmake --preset default >/dev/null
cmake --build --preset default -j2 --target vorblex-replay vorblex_tests
replay="$PWD/build/default/vorblex-replay"

for keys in tests/reference/*.keys docs/*.keys; do
  shot=$(sed -n 's/^# shot: *\([0-9][0-9]*\) *$/\1/p' "$keys" | head -n 1)
  if [[ -z "$shot" ]]; then
    echo "$keys: no '# shot: FRAME' line" >&2
    exit 1
  fi
  read -r -a options <<<"$(sed -n 's/^# replay://p' "$keys" | head -n 1)"
  image="${keys%.keys}.png"
  echo "== $image: frame $shot of $keys ${options[*]}"
  (cd "$(dirname "$keys")" &&
    "$replay" --frames "$((shot + 1))" --keys "$(basename "$keys")" \
      --shot "$shot:$(basename "$image")" "${options[@]}")
done

echo "== the images made inside the tests"
VORBLEX_REGENERATE_REFERENCE=1 build/default/tests/vorblex_tests \
  --gtest_filter='InProcessReferenceImages.*' --gtest_brief=1

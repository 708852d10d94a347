#!/usr/bin/env bash
# Remakes every reference image tests/reference/NAME.png from its key script NAME.keys, whose
# "# shot: FRAME" line says which frame to capture. Run it when a change to what the game
# shows is meant, look at the new images, and commit them with the change.
set -euo pipefail
cd "$(dirname "$0")/.."

echo "== building vorblex-replay"
cmake --preset default >/dev/null
cmake --build --preset default -j2 --target vorblex-replay
replay=build/default/vorblex-replay

for keys in tests/reference/*.keys; do
  shot=$(sed -n 's/^# shot: *\([0-9][0-9]*\) *$/\1/p' "$keys" | head -n 1)
  if [[ -z "$shot" ]]; then
    echo "$keys: no '# shot: FRAME' line" >&2
    exit 1
  fi
  image="${keys%.keys}.png"
  echo "== $image: frame $shot of $keys"
  "$replay" --frames "$((shot + 1))" --keys "$keys" --shot "$shot:$image"
done

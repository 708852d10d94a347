#!/usr/bin/env bash
# The Debian package made from this build names the SDL2 and SDL2_mixer runtime packages in
# its Depends and installs the programs, the sound, the desktop entry (starting /usr/bin/vorblex)
# and the icons under /usr.
set -euo pipefail
source "$(dirname "$0")/support/game_run.sh"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb="$(ls "$work"/package/vorblex_*.deb)"
depends="$(dpkg-deb --field "$deb" Depends)"
echo "Depends: $depends"
for runtime in libsdl2-2.0-0 libsdl2-mixer-2.0-0; do
  [[ ", $depends," == *", $runtime"[\ ,]* ]] || fail "Depends does not name $runtime"
done
dpkg-deb --contents "$deb" >"$work/contents"
for file in usr/bin/vorblex usr/bin/vorblex-replay usr/share/vorblex/power36.wav \
  usr/share/applications/io.github.vorblex.vorblex.desktop \
  usr/share/icons/hicolor/128x128/apps/io.github.vorblex.vorblex.png; do
  grep -q " \./$file\$" "$work/contents" || fail "the package lacks /$file"
done
echo "the package holds the programs, the sound, the desktop entry and the icons"
entry="$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/io.github.vorblex.vorblex.desktop)"
grep -qx "Exec=/usr/bin/vorblex" <<<"$entry" || fail "the package's entry does not start /usr/bin/vorblex"
echo "its desktop entry starts /usr/bin/vorblex"

#!/usr/bin/env bash
# The Debian package made from this build: lintian finds no error and no warning in it (when
# lintian is installed); its Depends names the SDL2 and SDL2_mixer runtime packages; the
# programs are stripped and in /usr/games, as the section games asks, each with its manual
# page; the desktop entry starts /usr/games/vorblex; the copyright file and the changelog are
# there, with the project's licence and the package's version; and the game unpacked from it
# finds the sound packed beside it.
set -euo pipefail
source "$(dirname "$0")/../support/game_run.sh"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
source_dir="$(realpath "$(dirname "$0")/../../..")"

cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb="$(ls "$work"/package/vorblex_*.deb)"
depends="$(dpkg-deb --field "$deb" Depends)"
echo "Depends: $depends"
for runtime in libsdl2-2.0-0 libsdl2-mixer-2.0-0; do
  [[ ", $depends," == *", $runtime"[\ ,]* ]] || fail "Depends does not name $runtime"
done
[ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "the section is not games"

if command -v lintian >/dev/null; then
  # Errors and warnings only: the informational tags (hardening) are advice, not faults.
  said="$(lintian --fail-on error,warning "$deb" 2>&1)" || fail "lintian: $said"
  [ -z "$(grep -E '^[EW]: ' <<<"$said")" ] || fail "lintian: $said"
  echo "lintian: no error and no warning"
else
  echo "(lintian is not installed: the package was not checked by it)"
fi

unpacked="$work/unpacked"
dpkg-deb --extract "$deb" "$unpacked"
programs=(vorblex vorblex-replay vorblex-record vorblex-replay-window)
# Each row: a file the package must hold.
expected=(usr/share/vorblex/power36.wav usr/share/applications/io.github.vorblex.vorblex.desktop
  usr/share/icons/hicolor/128x128/apps/io.github.vorblex.vorblex.png
  usr/share/metainfo/io.github.vorblex.vorblex.metainfo.xml
  usr/share/doc/vorblex/copyright usr/share/doc/vorblex/changelog.gz)
for program in "${programs[@]}"; do
  expected+=("usr/games/$program" "usr/share/man/man6/$program.6.gz")
done
for file in "${expected[@]}"; do
  [ -f "$unpacked/$file" ] || fail "the package lacks /$file"
done
[ ! -e "$unpacked/usr/bin" ] || fail "the package holds /usr/bin: $(ls "$unpacked/usr/bin")"
for program in "${programs[@]}"; do
  [ -z "$(readelf -S "$unpacked/usr/games/$program" | grep -E '\.(debug_|symtab)')" ] \
    || fail "/usr/games/$program is not stripped"
  # The manual page names its program and formats without a warning.
  page="$unpacked/usr/share/man/man6/$program.6.gz"
  zcat "$page" | grep -q "^$program \\\\- " || fail "the manual page of $program does not name it"
  warnings="$(zcat "$page" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)"
  [ -z "$warnings" ] || fail "the manual page of $program: $warnings"
done
echo "the package holds the four stripped programs in /usr/games, their manual pages, the sound,"
echo "the desktop entry, the icons, the metainfo, the copyright file and the changelog"

entry="$(cat "$unpacked/usr/share/applications/io.github.vorblex.vorblex.desktop")"
grep -qx "Exec=/usr/games/vorblex" <<<"$entry" || fail "the package's entry does not start /usr/games/vorblex"
echo "its desktop entry starts /usr/games/vorblex"

# The licence: MIT, the same words in LICENSE and the copyright file, and in the metainfo.
copyright="$unpacked/usr/share/doc/vorblex/copyright"
grep -qx "License: MIT" "$copyright" || fail "the copyright file names no MIT licence"
diff <(sed -n '/^Permission/,$p' "$source_dir/LICENSE") \
  <(sed -n '/^ Permission/,$p' "$copyright" | sed 's/^ //; s/^\.$//') >/dev/null \
  || fail "the copyright file's licence text is not LICENSE's"
grep -q "<project_license>MIT</project_license>" \
  "$unpacked/usr/share/metainfo/io.github.vorblex.vorblex.metainfo.xml" \
  || fail "the metainfo names no MIT licence"
# The changelog's latest entry is this version of the package.
version="$(dpkg-deb --field "$deb" Version)"
zcat "$unpacked/usr/share/doc/vorblex/changelog.gz" | head -n 1 | grep -q "^vorblex ($version) " \
  || fail "the changelog's latest entry is not version $version"
echo "the licence is MIT throughout; the changelog's latest entry is $version"

# The game unpacked from the package finds the sound packed with it (in ../share/vorblex beside
# /usr/games): a broken one there is named and refused.
head -c 4096 /dev/urandom >"$unpacked/usr/share/vorblex/power36.wav"
mkdir "$work/elsewhere"
(cd "$work/elsewhere" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  VORBLEX_PRESENT_LOG="$work/present.log" exec "$unpacked/usr/games/vorblex" 2>"$work/stderr") &
game_pid=$!
wait_for_frames "$work/present.log" 20 10 || fail "the unpacked game presented no frames"
kill -TERM "$game_pid"
wait_for_exit "$game_pid" 10
game_pid=""
grep -q "usr/games/../share/vorblex/power36.wav refused" "$work/stderr" \
  || fail "the sound packed with the game was not looked at: $(cat "$work/stderr")"
echo "the unpacked game looks for its sound in /usr/share/vorblex"

#!/usr/bin/env bash
# An install to a scratch prefix: the programs, the sound, the desktop entry, the AppStream
# metainfo and the icons all land where desktops look, both files pass their validators, the
# entry starts the installed game even from a prefix holding characters the entry format
# reserves, and the installed game started from another folder finds the sound installed with
# it.
set -euo pipefail
source "$(dirname "$0")/../support/game_run.sh"
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
app_id=io.github.vorblex.vorblex
prefix="$work/scratch prefix"

echo "installing the build in $(pwd) to $prefix"
cmake --install . --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }
expected=(
  bin/vorblex bin/vorblex-replay bin/vorblex-record bin/vorblex-replay-window
  share/vorblex/power36.wav
  "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/48x48/apps/$app_id.png" "share/icons/hicolor/128x128/apps/$app_id.png"
  "share/icons/hicolor/256x256/apps/$app_id.png"
  share/man/man6/vorblex.6.gz share/man/man6/vorblex-replay.6.gz
  share/man/man6/vorblex-record.6.gz share/man/man6/vorblex-replay-window.6.gz
)
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "$file was not installed"
done
[ -x "$prefix/bin/vorblex" ] || fail "bin/vorblex is not executable"
echo "installed: ${expected[*]}"
# The Debian package's own files are not part of an install.
[ ! -e "$prefix/games" ] && [ ! -e "$prefix/share/doc/vorblex" ] \
  || fail "an install holds the Debian package's files"

# Each icon is a PNG of the size its folder names.
for size in 48 128 256; do
  python3 - "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" "$size" <<'PY' \
    || fail "the ${size}x${size} icon is not a ${size} x ${size} PNG"
import struct, sys
data = open(sys.argv[1], "rb").read(24)
size = int(sys.argv[2])
sys.exit(0 if data[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", data[16:24]) == (size, size) else 1)
PY
done

appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" \
  || fail "appstreamcli validate"
grep -qx "Icon=$app_id" "$prefix/share/applications/$app_id.desktop" || fail "the entry's icon"

# The entry's Exec names the installed game, whatever the prefix holds: read back as the
# freedesktop.org desktop entry format says and, where gio is installed, launched as a desktop
# would.
# $1 the prefix, installed already.
check_entry_command() {
  local prefix="$1" entry="$1/share/applications/$app_id.desktop" named
  desktop-file-validate "$entry" || fail "desktop-file-validate, prefix $prefix"
  named="$(python3 "$(dirname "$0")/../support/desktop_exec.py" "$entry")" \
    || fail "the entry's $(grep Exec= "$entry") does not read back"
  [ "$named" = "$prefix/bin/vorblex" ] \
    || fail "the entry's $(grep Exec= "$entry") names '$named', not '$prefix/bin/vorblex'"
  echo "$(grep Exec= "$entry") names the installed game"
  command -v gio >/dev/null || { echo "(gio is not installed: the entry was not launched)"; return; }
  # A stand-in for the game says where it was started from. GLib looks for the program before
  # undoing the "%%" escape, so a stand-in at that unescaped path (which must never run) lets
  # it load the entry.
  local launched="$work/launched" game="$prefix/bin/vorblex" decoy="${prefix//%/%%}/bin/vorblex"
  cp "$game" "$work/game.saved"
  printf '#!/bin/sh\necho game >"%s"\n' "$launched" >"$game"
  if [ "$decoy" != "$game" ]; then
    mkdir -p "$(dirname "$decoy")"
    printf '#!/bin/sh\necho decoy >"%s"\n' "$launched" >"$decoy" && chmod +x "$decoy"
  fi
  rm -f "$launched"
  gio launch "$entry" || fail "gio launch $entry"
  for _ in $(seq 100); do [ -s "$launched" ] && break; sleep 0.05; done
  [ "$(cat "$launched" 2>/dev/null)" = game ] \
    || fail "gio launch started $(cat "$launched" 2>/dev/null || echo nothing)"
  cp "$work/game.saved" "$game"
  echo "gio launch started the installed game"
}
check_entry_command "$prefix"

# Runs the installed game from an empty folder until it has shown a few frames, and prints
# what it said on stderr.
run_installed() {
  local dir="$work/elsewhere"
  rm -rf "$dir" && mkdir "$dir"
  (cd "$dir" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    VORBLEX_PRESENT_LOG="$dir/present.log" exec "$prefix/bin/vorblex" 2>"$dir/stderr") &
  game_pid=$!
  wait_for_frames "$dir/present.log" 20 10 || fail "the installed game presented no frames"
  kill -TERM "$game_pid"
  wait_for_exit "$game_pid" 10
  game_pid=""
  [ "$exit_status" = 0 ] || fail "the installed game ended with $exit_status"
  cat "$dir/stderr"
}

said="$(run_installed)"
[ -z "$said" ] || fail "the installed game said: $said"
echo "the installed game started from another folder and found its sound without a word"
# Proof that it is the installed file it looks at: a broken one there is named and refused.
head -c 4096 /dev/urandom >"$prefix/share/vorblex/power36.wav"
said="$(run_installed)"
[[ "$said" == *"share/vorblex/power36.wav refused"* ]] \
  || fail "a broken installed sound was not looked at; the game said: ${said:-nothing}"
echo "a broken installed sound is refused: $said"

# A prefix holding each character the entry format reserves, and "%", which a launcher would
# otherwise take for the start of a field code.
odd_prefix="$work/odd 100% 'single' \"double\" \$dollar \`back\` #hash (round) &amp *star?"
echo "installing to $odd_prefix"
cmake --install . --prefix "$odd_prefix" >"$work/install.log" \
  || { cat "$work/install.log"; fail "install to the odd prefix"; }
check_entry_command "$odd_prefix"

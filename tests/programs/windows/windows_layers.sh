#!/usr/bin/env bash
# The layers hold in the Windows build as in the others: the Windows kit sees platform/, its own
# folder and the helpers it links, never another kit or the game; the helpers and the game do
# not see the Windows kit, and its program's entry does. Each probe includes one header with the
# flags the Windows build compiled one of the library's sources with.
set -euo pipefail
windows_dir="$2"
source "$(dirname "$0")/../support/windows_build.sh"
find_windows_build "$windows_dir"
commands="$(dirname "$windows_dir")/windows-build/compile_commands.json"
[ -f "$commands" ] || { echo "skipped: no $commands"; exit 77; }
probe="$(dirname "$0")/../support/probe_compile.py"
failures=0

# <a source of the library> <the header it includes> <found | not found>
while read -r source header expected; do
  [ -n "$source" ] || continue
  got="$(python3 "$probe" "$commands" "$source" "$header")" || {
    echo "FAIL: $source including $header: $got"
    failures=$((failures + 1))
    continue
  }
  if [ "$got" = "$expected" ]; then
    echo "ok: $source: $header $got"
  else
    echo "FAIL: $source: $header $got, expected $expected"
    failures=$((failures + 1))
  fi
done <<'PROBES'
src/kits/win32/Win32Window.cpp platform/CanvasPlacement.h found
src/kits/win32/Win32Window.cpp sound-search/SoundSearch.h found
src/kits/win32/Win32Window.cpp files/win32/Win32Text.h found
src/kits/win32/Win32Window.cpp kits/sdl/SdlWindow.h not found
src/kits/win32/Win32Window.cpp kits/headless/HeadlessKit.h not found
src/kits/win32/Win32Window.cpp app/Palette.h not found
src/programs/windows/Win32Main.cpp kits/win32/Win32Window.h found
src/platform/Canvas.cpp kits/win32/Win32Window.h not found
src/files/win32/Win32InputFile.cpp platform/Kit.h not found
src/app/spine/Program.cpp kits/win32/Win32Window.h not found
src/kits/headless/HeadlessKit.cpp kits/win32/Win32Window.h not found
PROBES
[ "$failures" -eq 0 ] || { echo "$failures probe(s) went the wrong way"; exit 1; }
echo "the Windows kit's layers hold"

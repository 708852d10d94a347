#!/usr/bin/env bash
# The board's systemd unit as an install writes it: systemd-analyze verify finds nothing wrong
# with it (the program it starts included), and its exposure is printed. Skipped where
# systemd-analyze is not installed.
set -euo pipefail
command -v systemd-analyze >/dev/null || { echo "skipped: systemd-analyze is not installed"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

echo "installing the board's component of the build in $(pwd) to $prefix"
cmake --install . --prefix "$prefix" --component board >"$work/install.log" \
  || { cat "$work/install.log"; echo "FAIL: install"; exit 1; }
unit="$prefix/lib/systemd/system/vorblex-board.service"
for file in bin/vorblex-board share/vorblex/board-page/index.html lib/systemd/system/vorblex-board.service; do
  [ -f "$prefix/$file" ] || { echo "FAIL: $file was not installed"; exit 1; }
done
grep -qF "ExecStart=\"$prefix/bin/vorblex-board\" " "$unit" \
  || { echo "FAIL: the unit does not start the installed board: $(grep ExecStart= "$unit")"; exit 1; }

# verify exits 0 on warnings too: anything it says is a fault.
said="$(systemd-analyze verify "$unit" 2>&1)" || { echo "$said"; echo "FAIL: systemd-analyze verify"; exit 1; }
[ -z "$said" ] || { echo "$said"; echo "FAIL: systemd-analyze verify said something"; exit 1; }
echo "systemd-analyze verify: nothing to say"
systemd-analyze security --offline=true "$unit" 2>&1 | tail -n 1

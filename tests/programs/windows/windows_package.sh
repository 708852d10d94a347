#!/usr/bin/env bash
# The Windows download as a player gets it: the zip holds the two programs, the clear sound
# and the read-me; both programs import only Windows' own DLLs (no C++ runtime, no libgcc, no
# winpthread to carry), carry the icon and version information, and vorblex.exe stays small.
set -euo pipefail
windows_dir="$2"
source "$(dirname "$0")/../support/windows_build.sh"
find_windows_build "$windows_dir"
fail() { echo "FAIL: $*"; exit 1; }
objdump=x86_64-w64-mingw32-objdump
windres=x86_64-w64-mingw32-windres
for tool in "$objdump" "$windres" unzip; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

# Windows' own DLLs, as the programs are allowed to name them (any letter case).
system_dlls="advapi32 bcrypt gdi32 kernel32 msvcrt user32 winmm"
for program in vorblex.exe vorblex-replay.exe; do
  imports="$("$objdump" -p "$windows_dir/$program" | sed -n 's/^\s*DLL Name: //p')"
  echo "$program imports: $(echo $imports)"
  for dll in $imports; do
    name="$(echo "${dll%.[dD][lL][lL]}" | tr '[:upper:]' '[:lower:]')"
    [[ " $system_dlls " == *" $name "* ]] || fail "$program imports $dll, which Windows lacks"
  done
  resources="$("$windres" -i "$windows_dir/$program" -O rc 2>/dev/null)"
  grep -q 'VERSIONINFO' <<<"$resources" || fail "$program has no version information"
  grep -q 'RT_GROUP_ICON' <<<"$resources" || fail "$program has no icon"
  grep -q 'dpiAwareness' <<<"$resources" || fail "$program has no DPI-aware manifest"
done

max_bytes=$((512 * 1024))
bytes="$(stat -c %s "$windows_dir/vorblex.exe")"
echo "vorblex.exe weighs $bytes bytes"
[ "$bytes" -le "$max_bytes" ] || fail "vorblex.exe is larger than 512 KB"

zip="$windows_dir/vorblex-windows-x86_64.zip"
listing="$(unzip -Z1 "$zip")"
echo "the zip holds: $(echo $listing)"
[ "$(sort <<<"$listing" | tr '\n' ' ')" = "ReadMe.txt power36.wav vorblex-replay.exe vorblex.exe " ] ||
  fail "the zip does not hold exactly the two programs, the sound and the read-me"
unzip -p "$zip" vorblex.exe | cmp - "$windows_dir/vorblex.exe" || fail "the zip's vorblex.exe is stale"

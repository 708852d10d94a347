#!/usr/bin/env bash
# The Windows download as a player gets it: the zip scripts/package-windows.sh packs holds the
# two programs, the clear sound, the read-me and the licence, the same bytes each time it is
# packed; the Scoop and winget manifests beside it have their formats' required fields and
# name that zip; both programs import only Windows' own DLLs (no C++ runtime, no libgcc, no
# winpthread to carry), carry the icon and version information, and vorblex.exe stays small.
set -euo pipefail
windows_dir="$2"
source "$(dirname "$0")/../support/windows_build.sh"
find_windows_build "$windows_dir"
fail() { echo "FAIL: $*"; exit 1; }
objdump=x86_64-w64-mingw32-objdump
windres=x86_64-w64-mingw32-windres
for tool in "$objdump" "$windres" unzip python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
python3 -c 'import yaml' 2>/dev/null || { echo "skipped: python3-yaml is not installed"; exit 77; }
root="$(cd "$(dirname "$0")/../../.." && pwd)"
work_dir="$(mktemp -d)"
trap 'rm -rf "$work_dir"' EXIT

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
  grep -q 'PerMonitorV2' <<<"$resources" || fail "$program's manifest is not per-monitor DPI aware (v2)"
done

max_bytes=$((512 * 1024))
bytes="$(stat -c %s "$windows_dir/vorblex.exe")"
echo "vorblex.exe weighs $bytes bytes"
[ "$bytes" -le "$max_bytes" ] || fail "vorblex.exe is larger than 512 KB"

version="$(sed -n 's/^project(Vorblex VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
zip_name="vorblex-$version-windows-x64.zip"
for packing in first second; do
  python3 "$root/scripts/pack_windows.py" "$windows_dir" "$work_dir/$packing" "$root" >/dev/null
done
cmp "$work_dir/first/$zip_name" "$work_dir/second/$zip_name" ||
  fail "packing the same build twice gives two different zips"
zip="$work_dir/first/$zip_name"
echo "$zip_name weighs $(stat -c %s "$zip") bytes"
listing="$(unzip -Z1 "$zip")"
echo "the zip holds: $(echo $listing)"
[ "$(LC_ALL=C sort <<<"$listing" | tr '\n' ' ')" = "LICENSE.txt ReadMe.txt power36.wav vorblex-replay.exe vorblex.exe " ] ||
  fail "the zip does not hold exactly the two programs, the sound, the read-me and the licence"
for file in vorblex.exe vorblex-replay.exe power36.wav ReadMe.txt; do
  unzip -p "$zip" "$file" | cmp - "$windows_dir/$file" || fail "the zip's $file is stale"
done
unzip -p "$zip" LICENSE.txt | tr -d '\r' | cmp - "$root/LICENSE" || fail "the zip's licence is not LICENSE"

python3 "$root/tests/programs/support/check_windows_manifests.py" "$work_dir/first" "$zip_name" \
  "$version" || fail "the manifests do not describe the zip"

# Shared by the Windows tests: where the Windows build is.

# $1: the folder scripts/build-windows.sh builds into. Exit 77 (skipped) when it holds no
# build.
find_windows_build() {
  windows_dir="$1"
  if [ ! -f "$windows_dir/vorblex.exe" ] || [ ! -f "$windows_dir/vorblex-replay.exe" ]; then
    echo "skipped: no Windows build in $windows_dir (scripts/build-windows.sh makes one)"
    exit 77
  fi
}

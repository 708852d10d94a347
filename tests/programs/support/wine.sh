# Shared by the Windows tests that run a program: Wine with a prefix of its own for the
# duration of one test. Source it after support/xvfb.sh, whose cleanup it extends.

find_wine() {
  local candidate
  wine=""
  for candidate in wine64 /usr/lib/wine/wine64 wine; do
    if command -v "$candidate" >/dev/null; then
      wine="$(command -v "$candidate")"
      break
    fi
  done
  [ -n "$wine" ] || { echo "skipped: wine64 is not installed"; exit 77; }
}

# Ends everything still running in this test's prefix (and only there), then the rest.
stop_wine() {
  local server
  if [ -n "${WINEPREFIX:-}" ]; then
    for server in wineserver "$(dirname "$wine")/wineserver" /usr/lib/wine/wineserver; do
      command -v "$server" >/dev/null && { "$server" -k 2>/dev/null || true; break; }
    done
  fi
  stop_all
}
trap stop_wine EXIT

# A fresh prefix, made on the display the programs will use (Wine takes the screen's size from
# it then). Wine's offers to install its .NET and browser parts are switched off, so no window
# can ask anything; its sound drivers too, since the programs must run without a sound device.
start_wine() {
  find_wine
  export WINEPREFIX="$work_dir/wine" WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv,winepulse.drv=d"
  echo "making a Wine prefix"
  "$wine" wineboot -i >"$work_dir/wineboot.log" 2>&1 ||
    { echo "FAIL: wineboot failed"; cat "$work_dir/wineboot.log"; exit 1; }
}

# Starts a program of the Windows build from that build's folder, as a player double-clicking
# it would, in the background; its stderr goes to $work_dir/stderr.
start_windows_game() {
  (cd "$windows_dir" && exec "$wine" "./$1") 2>"$work_dir/stderr" &
  game_pid=$!
}

# Like find_game_window, with the time a program's first start in a fresh prefix takes on a
# busy machine (Wine starts its own services then).
find_wine_window() {
  local window tries
  window="$(timeout 60 xdotool search --sync --onlyvisible --name '^Vorblex$' | head -n1)" || true
  if [ -z "$window" ]; then
    echo "FAIL: no window titled Vorblex appeared" >&2; cat "$work_dir/stderr" >&2; exit 1
  fi
  for tries in $(seq 50); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break
    sleep 0.1
  done
  echo "$window"
}

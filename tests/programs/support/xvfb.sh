# Shared by the real-window tests: a private X server for the duration of one test, and
# waits that always end. Source it; it sets DISPLAY and cleans up on exit.

# Exit 77 (skipped) when a tool the test needs is not installed.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
}

xvfb_pid=""
game_pid=""
work_dir="$(mktemp -d)"

stop_all() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work_dir"
}
trap stop_all EXIT

# Starts Xvfb on a display number it picks itself, so parallel tests never collide.
start_xvfb() {
  local display_file="$work_dir/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" \
    >"$work_dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local tries
  for tries in $(seq 50); do
    if [ -s "$display_file" ]; then
      export DISPLAY=":$(head -n1 "$display_file")"
      echo "Xvfb is running on $DISPLAY"
      return 0
    fi
    sleep 0.1
  done
  echo "FAIL: Xvfb did not start"; cat "$work_dir/xvfb.log"; exit 1
}

# Starts the game in the background with silent audio; its stderr goes to $work_dir/stderr.
start_game() {
  SDL_AUDIODRIVER=dummy "$1" 2>"$work_dir/stderr" &
  game_pid=$!
}

# Prints the id of the game's window once it has the keyboard focus, or fails the test after a few seconds (use it as
# window="$(find_game_window)", which set -e turns into the test's end).
find_game_window() {
  local window
  window="$(timeout 10 xdotool search --sync --onlyvisible --name '^Vorblex$' | head -n1)" || true
  if [ -z "$window" ]; then
    echo "FAIL: no window titled Vorblex appeared" >&2; cat "$work_dir/stderr" >&2; exit 1
  fi
  # Keys typed before the window has the focus would go nowhere.
  local tries
  for tries in $(seq 50); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break
    sleep 0.1
  done
  echo "$window"
}

# Waits up to $2 seconds for the game to end and checks its exit code is $1.
expect_game_exit() {
  local expected="$1" seconds="$2" status tries
  for tries in $(seq $((seconds * 10))); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    echo "FAIL: the game was still running after ${seconds} s"; exit 1
  fi
  status=0
  wait "$game_pid" || status=$?
  game_pid=""
  if [ "$status" -ne "$expected" ]; then
    echo "FAIL: exit code $status, expected $expected"; cat "$work_dir/stderr"; exit 1
  fi
  echo "exit code $status, as expected"
}

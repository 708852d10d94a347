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
window_manager_pid=""
work_dir="$(mktemp -d)"

stop_all() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$window_manager_pid" ] && kill "$window_manager_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work_dir"
}
trap stop_all EXIT

# Starts Xvfb on a display number it picks itself, so parallel tests never collide; its screen
# is 1024 x 768 unless a size such as 1920x1080 is given.
start_xvfb() {
  local display_file="$work_dir/display" screen="${1:-1024x768}"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$display_file" \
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

# Starts openbox on the private X server and waits until it manages the screen, which it
# shows by naming itself on the root window.
start_window_manager() {
  openbox --sm-disable >"$work_dir/openbox.log" 2>&1 &
  window_manager_pid=$!
  local tries
  for tries in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
  echo "FAIL: the window manager did not start"; cat "$work_dir/openbox.log"; exit 1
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

# Sets $python to a Python that has python-xlib, which may live only in the system's own
# Python (a user's `python3` may be another one), or skips the test.
find_xlib_python() {
  local candidate
  for candidate in python3 /usr/bin/python3; do
    if command -v "$candidate" >/dev/null && "$candidate" -c 'import Xlib' 2>/dev/null; then
      python="$candidate"
      return 0
    fi
  done
  echo "skipped: python3-xlib is not installed"; exit 77
}

# Holds a key (by its X name: Enter is Return) for a tenth of a second, as a person would,
# then leaves a few frames before whatever comes next.
press() {
  echo "key $1"
  xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.15
}

# Saves the window's client area as a PNG, 640 x 480 unless a size is given:
# capture_window WINDOW FILE [WIDTH HEIGHT].
capture_window() {
  timeout 10 "$python" "$(dirname "${BASH_SOURCE[0]}")/capture_window.py" "$@"
}

# Waits up to $3 seconds for window $1 to show exactly the image $2 outside the FPS readout,
# capturing it again and again: the first frames may take a while on a busy machine. On a
# mismatch the last capture is kept in the working directory to be looked at.
expect_window_shows() {
  local window="$1" expected="$2" seconds="$3" capture="$work_dir/capture.png" tries
  for tries in $(seq $((seconds * 4))); do
    capture_window "$window" "$capture"
    if "$python" "$(dirname "${BASH_SOURCE[0]}")/compare_images.py" "$capture" "$expected" \
      >"$work_dir/comparison"; then
      echo "the window shows $(basename "$expected"): $(cat "$work_dir/comparison")"
      return 0
    fi
    sleep 0.25
  done
  cp "$capture" "window-capture-$(basename "$expected")"
  echo "FAIL: the window does not show $(basename "$expected"): $(cat "$work_dir/comparison")"
  echo "the window's last capture is $PWD/window-capture-$(basename "$expected")"
  exit 1
}

# Resizes window $1 to $2 x $3, as a player dragging its corner would, moving it to the
# screen's corner first: X captures only what lies on the screen.
resize_window() {
  echo "window resized to $2 x $3"
  xdotool windowmove "$1" 0 0
  xdotool windowsize "$1" "$2" "$3"
}

# Like expect_window_shows, for a window of $3 x $4 pixels: it must show the 640 x 480 frame
# $2 at the largest whole multiple that fits, centred on black.
expect_window_shows_scaled() {
  local window="$1" expected="$2" width="$3" height="$4" seconds="$5"
  local capture="$work_dir/capture.png" tries name="${width}x${height}-$(basename "$expected")"
  for tries in $(seq $((seconds * 2))); do
    # The window takes a moment to reach its new size; until then there is nothing to compare.
    if ! capture_window "$window" "$capture" "$width" "$height" 2>"$work_dir/comparison"; then
      sleep 0.5
      continue
    fi
    if "$python" "$(dirname "${BASH_SOURCE[0]}")/compare_scaled.py" "$capture" "$expected" \
      >"$work_dir/comparison"; then
      echo "the ${width} x ${height} window shows $(basename "$expected"): $(cat "$work_dir/comparison")"
      return 0
    fi
    sleep 0.5
  done
  [ -f "$capture" ] && cp "$capture" "window-capture-$name"
  echo "FAIL: the ${width} x ${height} window does not show $(basename "$expected"): $(cat "$work_dir/comparison")"
  echo "the window's last capture is $PWD/window-capture-$name"
  exit 1
}

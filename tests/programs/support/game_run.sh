# Shared by the tests that run the real game without a screen: SDL's offscreen video driver,
# asked for by name, and a present log to see the frames go by. Source it: it makes a work
# folder, and on exit kills the game (whose pid the test keeps in game_pid) and removes it.

work=$(mktemp -d)
game_pid=""
trap '[ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Waits up to $2 seconds until the present log $1 holds at least $3 frames.
wait_for_frames() {
  local log="$1" seconds="$2" wanted="$3" tries
  for tries in $(seq $((seconds * 10))); do
    [ -f "$log" ] && [ "$(wc -l <"$log")" -ge "$wanted" ] && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to $2 seconds for process $1, a child of this shell, to end, and sets exit_status
# to its exit status, or to "running" when it had to be killed.
wait_for_exit() {
  local pid="$1" seconds="$2" tries
  for tries in $(seq $((seconds * 10))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  exit_status=0
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    exit_status=running
    return
  fi
  wait "$pid" || exit_status=$?
}

#!/usr/bin/env bash
# The board's throughput, latency and memory against the native runner on the same games:
# one-minute recordings submitted by 1, 2 and 8 concurrent clients to a local board on SQLite,
# and `vorblex-replay --replay` on each of the same files, in the same run. Each is measured
# twice side by side: as every check now plays a game, drawing nothing, and drawing every frame
# as checks once did (VORBLEX_DRAW_EVERY_FRAME=1, which the board's verifiers inherit).
# scripts/bench-board.sh [GAMES]   (40 one-minute games unless given)
set -euo pipefail
cd "$(dirname "$0")/.."

games="${1:-40}"
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" \
  --target vorblex-board vorblex-replay vorblex-board-test-games >/dev/null
bin=build/default
work=$(mktemp -d)
board_pid=""
trap '[ -n "$board_pid" ] && kill "$board_pid" 2>/dev/null; rm -rf "$work"' EXIT

echo "Recording $games one-minute games (3600 frames each)..."
"$bin/vorblex-board-test-games" "$work/games" "$games" 3600 500000

# The native runner on each file, one way: "drawn" draws every frame, "undrawn" none.
native_runner() {
  local way=$1 draw=""
  [ "$way" = drawn ] && draw=1
  rm -f "$work/native-times-$way"
  for file in "$work"/games/*.replay; do
    VORBLEX_DRAW_EVERY_FRAME=$draw /usr/bin/time -f '%U %S %e' -a -o "$work/native-times-$way" \
      "$bin/vorblex-replay" --replay "$file"
  done
  awk '{ cpu += $1 + $2; wall += $3 } END { print cpu / NR, wall / NR }' "$work/native-times-$way"
}
echo "The native runner on each file..."
read -r native_per_game native_wall_per_game < <(native_runner undrawn)
read -r drawn_native_per_game drawn_native_wall_per_game < <(native_runner drawn)
awk -v cpu="$native_per_game" -v wall="$native_wall_per_game" -v dcpu="$drawn_native_per_game" 'BEGIN {
  printf "native runner: %.4f s CPU a game (%.1f games a second a core), %.4f s wall a game; " \
    "drawing every frame %.3f s CPU a game (%.1fx)\n", cpu, 1 / cpu, wall, dcpu, dcpu / cpu }'

for clients in 1 2 8; do
for way in drawn undrawn; do
  draw=""
  [ "$way" = drawn ] && draw=1
  rm -rf "$work/data"
  VORBLEX_DRAW_EVERY_FRAME=$draw /usr/bin/time -f '%U %S %e %M' -o "$work/board-time" \
    "$bin/vorblex-board" --listen 127.0.0.1:0 --data "$work/data" --rate 0 --frames-a-minute 0 \
      2>"$work/board.log" &
  board_pid=$!
  for tries in $(seq 100); do
    port=$(sed -n 's|^vorblex-board: serving http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$work/board.log")
    [ -n "$port" ] && break
    sleep 0.1
  done
  python3 - "$work" "$port" "$clients" >"$work/clients.json" <<'PY'
# Each client sends its share of the games one after another and times each to its verdict.
import json, os, sys, threading, time, urllib.request
work, port, clients = sys.argv[1], sys.argv[2], int(sys.argv[3])
files = sorted(os.listdir(f"{work}/games"))
times, statuses, lock = [], {}, threading.Lock()
def client(number):
    for name in files[number::clients]:
        body = open(f"{work}/games/{name}", "rb").read()
        request = urllib.request.Request(f"http://127.0.0.1:{port}/api/games", data=body,
            method="POST", headers={"X-Vorblex-Name": f"bench-{name}", "Content-Type": "text/plain"})
        start = time.monotonic()
        with urllib.request.urlopen(request, timeout=600) as response:
            response.read()
            status = response.status
        with lock:
            times.append(time.monotonic() - start)
            statuses[status] = statuses.get(status, 0) + 1
start = time.monotonic()
threads = [threading.Thread(target=client, args=(n,)) for n in range(clients)]
for t in threads: t.start()
for t in threads: t.join()
wall = time.monotonic() - start
times.sort()
pick = lambda q: times[min(len(times) - 1, int(q * len(times)))]
print(json.dumps({"wall": wall, "p50": pick(0.5), "p99": pick(0.99), "statuses": statuses}))
PY
  # The board's own peak and each verifier process's, read before the board ends them.
  server=$(pgrep -P "$board_pid" -x vorblex-board)
  memory_kb=$(for pid in "$server" $(pgrep -P "$server"); do
      awk '/^VmHWM/ { print $2 }' "/proc/$pid/status"; done | awk '{ s += $1 } END { print s }')
  kill "$server"; wait "$board_pid" || true; board_pid=""
  python3 - "$work" "$clients" "$native_per_game" "$native_wall_per_game" "$memory_kb" "$way" <<'PY'
import json, sys
work, clients, native, native_wall, memory_kb, way = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]), int(sys.argv[5] or 0), sys.argv[6]
run = json.load(open(f"{work}/clients.json"))
user, system, wall, board_rss = open(f"{work}/board-time").read().split()
accepted = run["statuses"].get("201", 0)
cpu_per_game = (float(user) + float(system)) / max(1, accepted)
print(f"{clients} client(s), {way}: {accepted} accepted, {accepted / run['wall']:.2f} games a second, "
      f"{1 / cpu_per_game:.1f} a second a core; "
      f"time to verdict p50 {run['p50']:.3f} s, p99 {run['p99']:.3f} s "
      f"({run['p99'] / native_wall:.2f}x one native verification); "
      f"{cpu_per_game:.4f} s CPU a game, throughput a core {100 * native / cpu_per_game:.0f}% of "
      f"the undrawn native runner's; peak memory: board and verifiers {memory_kb / 1024:.1f} MB "
      f"(largest single process {int(board_rss) / 1024:.1f} MB)")
PY
done
done

#!/usr/bin/env bash
# Nothing acknowledged is lost ($5: sqlite or postgresql): 8 clients submit 50 games each from a
# pool of genuine recordings (some sent again, some tampered with); the board is killed with
# SIGKILL midway and started again. Every game that got 201 is then there with its score,
# nothing else is (a game in flight at the kill may be there only if it was genuine), no
# tampered game is, and the database's integrity check passes.
set -euo pipefail
board="$1" replay="$2" test_games="$4" database="$5"
here="$(dirname "$0")"
work=$(mktemp -d)
source "$here/support.sh"
trap 'stop_boards_and_database; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

[ "$database" = postgresql ] && start_postgres
read -r -a options <<<"$(database_options "$database" durable)"

# The pool: 40 genuine games, and 10 of them with a key line changed.
"$test_games" "$work/pool" 40 300 1000
for i in $(seq 0 9); do
  awk 'BEGIN { done = 0 } !done && $1 ~ /^[0-9]+$/ && NF == 2 { $2 = ($2 == "Left") ? "Right" : "Left"; done = 1 } { print }' \
    "$work/pool/game-$i.replay" >"$work/pool/tampered-$i.replay"
done
for file in "$work"/pool/game-*.replay; do
  echo "$(basename "$file") $(native_score "$file")"
done >"$work/native-scores"

start_board first "${options[@]}" --rate 0
echo "${port[first]}" >"$work/port"

python3 - "$work" <<'PY' &
# Each client sends its 50 games in turn, each under a new name (a claim lost in the kill
# would lock a name); while the board is down ("down" exists) it waits.
import json, os, sys, threading, time, urllib.request, urllib.error
work = sys.argv[1]
pool = sorted(os.listdir(f"{work}/pool"))
results, lock = [], threading.Lock()
def client(number):
    for i in range(50):
        name = pool[(number * 50 + i * 7) % len(pool)]
        while os.path.exists(f"{work}/down"):
            time.sleep(0.05)
        port = open(f"{work}/port").read().strip()
        body = open(f"{work}/pool/{name}", "rb").read()
        request = urllib.request.Request(f"http://127.0.0.1:{port}/api/games", data=body,
            method="POST", headers={"X-Vorblex-Name": f"client{number}-{i}",
                                    "Content-Type": "text/plain"})
        try:
            with urllib.request.urlopen(request, timeout=60) as response:
                answer = (response.status, json.loads(response.read()))
        except urllib.error.HTTPError as error:
            answer = (error.code, None)
        except Exception:
            answer = (0, None)  # no answer: in flight when the board died
        with lock:
            results.append({"file": name, "status": answer[0], "entry": answer[1]})
            if len(results) == 120:
                open(f"{work}/midway", "w").close()
threads = [threading.Thread(target=client, args=(n,)) for n in range(8)]
for t in threads: t.start()
for t in threads: t.join()
json.dump(results, open(f"{work}/results.json", "w"))
PY
clients=$!

for tries in $(seq 1200); do [ -e "$work/midway" ] && break; sleep 0.1; done
[ -e "$work/midway" ] || fail "the clients never got half way"
touch "$work/down"
kill -KILL "${board_pids[0]}"
wait "${board_pids[0]}" 2>/dev/null || true
board_pids=()
echo "killed the board with SIGKILL after $(grep -c ' 201 ' "$work/first.log" || true) games stored"
start_board second "${options[@]}" --rate 0
echo "${port[second]}" >"$work/port"
rm "$work/down"
wait "$clients"

get second "/api/games?limit=100&offset=0"
total=$(field "$body" total)
for offset in $(seq 0 100 $((total - 1))); do
  get second "/api/games?limit=100&offset=$offset"
  echo "$body"
done >"$work/ranking.jsonl"
python3 - "$work" <<'PY' || fail "the database does not hold what was acknowledged"
import json, sys
work = sys.argv[1]
results = json.load(open(f"{work}/results.json"))
native = dict(line.split() for line in open(f"{work}/native-scores"))
stored = {}
for line in open(f"{work}/ranking.jsonl"):
    for game in json.loads(line)["games"]:
        stored[game["id"]] = game
acknowledged, in_flight = {}, set()
for r in results:
    if r["status"] in (200, 201):
        acknowledged[r["entry"]["id"]] = r
    elif r["status"] == 0:
        in_flight.add(r["file"])
    elif r["file"].startswith("game-"):
        raise SystemExit(f"a genuine game refused: {r}")
for id, r in acknowledged.items():
    game = stored.get(id)
    assert game is not None, f"acknowledged game {id} ({r['file']}, {r['status']}) is missing"
    assert game["score"] == int(native[r["file"]]), f"game {id}: score {game['score']}"
    assert r["entry"]["score"] == game["score"]
acknowledged_files = {r["file"] for r in acknowledged.values()}
extra = [g for id, g in stored.items() if id not in acknowledged]
assert len(extra) <= len(in_flight), f"{len(extra)} games stored that nobody was told of"
statuses = {}
for r in results:
    statuses[r["status"]] = statuses.get(r["status"], 0) + 1
assert statuses.get(201, 0) > 0 and statuses.get(422, 0) > 0, statuses
print(f"answers {statuses}; {len(stored)} games stored, every acknowledged one with its "
      f"native score; {len(extra)} stored while in flight at the kill")
PY
for id in $(python3 -c 'import json,sys; [print(r["entry"]["id"]) for r in json.load(open(sys.argv[1])) if r["status"] == 201][:20]' "$work/results.json"); do
  get second "/api/games/$id/replay"
  grep -q '^end ' "$work/body" || fail "game $id: its stored file has no end line"
done
kill "${board_pids[0]}"; wait "${board_pids[0]}" 2>/dev/null || true; board_pids=()
"$board" check "${options[@]}" || fail "the integrity check failed"
echo "PASS"

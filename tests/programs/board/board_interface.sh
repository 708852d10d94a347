#!/usr/bin/env bash
# The board's interface on one database ($5: sqlite or postgresql), on 127.0.0.1: genuine games
# are stored with the native runner's score and ranked (on PostgreSQL, by a second board
# sharing the database too); every refusal carries the runner's own words or the right status
# (413, 400, 403, 429, 503, 404); the stored file is the one sent; a client's own claim, the
# health check, and the operator's list, remove and release work on the machine.
set -euo pipefail
board="$1" replay="$2" recorder="$3" test_games="$4" database="$5"
here="$(dirname "$0")"
work=$(mktemp -d)
source "$here/support.sh"
trap 'stop_boards_and_database; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
recorded="$here/../../replays/short-game.replay"
corpus="$here/../../replay-corpus"

[ "$database" = postgresql ] && start_postgres
"$test_games" "$work/games" 3 600 1
read -r -a one_options <<<"$(database_options "$database" one)"
start_board one "${one_options[@]}" --rate 1000

# --- Genuine games ---------------------------------------------------------------------------
expect_stored() {  # FILE PLAYER: 201, the native score, the file kept as it was sent
  submit one "$1" "$2" "${3:-}"
  [ "$status" = 201 ] || fail "$1: status $status: $body"
  [ "$(field "$body" score)" = "$(native_score "$1")" ] || fail "$1: score $(field "$body" score)"
  id=$(field "$body" id)
  local stored="$body"
  get one "/api/games/$id/replay"
  cmp -s "$work/body" "$1" || fail "$1: the stored file differs from the one sent"
  body="$stored"
}
expect_stored "$recorded" "Zo%C3%AB%20%E6%9D%8E"
zoe_claim=$(field "$body" claim) zoe_id=$id
[ ${#zoe_claim} -eq 32 ] || fail "a new name got no claim: $body"
[[ "$(field "$body" watch)" == /play/#replay=* ]] || fail "no watch link: $body"
get one "/api/games/$zoe_id"
[ "$(field "$body" name)" = "Zoë 李" ] || fail "the name is shown as $(field "$body" name)"
[ -z "$(field "$body" claim)" ] || fail "the claim was shown again"
echo "short-game.replay: 201, score $(field "$body" score), the name shown as sent"

submit one "$recorded" other
[ "$status" = 200 ] && [ "$(field "$body" id)" = "$zoe_id" ] || fail "the same game again: $status $body"
echo "the same game again: 200 with the same id"

status=0
bash "$here/record-a-game.sh" "$recorder" "$work/window.replay" >/dev/null 2>&1 || status=$?
if [ "$status" -eq 0 ]; then
  expect_stored "$work/window.replay" window
  echo "a game recorded by vorblex-record: 201, score $(field "$body" score)"
elif [ "$status" -eq 77 ]; then
  echo "skipped the vorblex-record game: no X tools"
else
  fail "vorblex-record could not record a game"
fi

for game in "$work"/games/*.replay; do expect_stored "$game" bot "${bot_claim:-}"; bot_claim=${bot_claim:-$(field "$body" claim)}; done
echo "three bot games stored under one name with its claim"

# --- Claims and names ------------------------------------------------------------------------
sed -e 's/^# recorded .*/# recorded 2030-01-01T00:00:00Z/' "$work/games/game-0.replay" >"$work/same.replay"
submit one "$work/same.replay" bot
[ "$status" = 200 ] || fail "the same game under a new date: $status (expected 200: it is there)"
"$test_games" "$work/more" 1 600 50
submit one "$work/more/game-0.replay" bot
[ "$status" = 403 ] || fail "a claimed name without its claim: $status"
submit one "$work/more/game-0.replay" bot 0123456789abcdef0123456789abcdef
[ "$status" = 403 ] || fail "a claimed name with another claim: $status"
submit one "$work/more/game-0.replay" "%3Cscript%3Ealert(1)%3C%2Fscript%3E"
[ "$status" = 400 ] || fail "a name holding <script>: $status"
submit one "$work/more/game-0.replay" ""
[ "$status" = 400 ] || fail "an empty name: $status"
echo "claimed names: 403 without the claim or with another; <script> and empty names: 400"

# A claim the client made itself, and the operator's release giving the name a new one.
"$test_games" "$work/released" 2 600 70
client_claim=00112233445566778899aabbccddeeff
submit one "$work/released/game-0.replay" forgetful "$client_claim"
[ "$status" = 201 ] && [ -z "$(field "$body" claim)" ] || fail "a name claimed with the client's claim: $status $body"
new_claim=$("$board" release forgetful "${one_options[@]}" 2>/dev/null)
[ ${#new_claim} -eq 32 ] || fail "release printed '$new_claim'"
submit one "$work/released/game-1.replay" forgetful "$client_claim"
[ "$status" = 403 ] || fail "the claim before the release: $status"
submit one "$work/released/game-1.replay" forgetful "$new_claim"
[ "$status" = 201 ] || fail "the claim the release printed: $status $body"
echo "a name claimed with the client's own claim; release: the old claim 403, the new one 201"

get one /api/health
[ "$status" = 200 ] && [ "$(field "$body" status)" = ok ] && [ "$(field "$body" database)" = ok ] ||
  fail "health: $status $body"
echo "health: 200 $body"

# --- Refusals in the runner's words ----------------------------------------------------------
sed -e 's/^135 Left$/135 Right/' "$recorded" >"$work/edited.replay"
submit one "$work/edited.replay" eve
words=$(runner_words "$work/edited.replay")
[ "$status" = 422 ] && [ ": $(field "$body" error)" = "$words" ] ||
  fail "a changed key: $status $body; the runner says$words"
[[ "$words" == *"diverges from the recording at frame 135"* ]] || fail "the runner said$words"
echo "a changed key: 422, diverged at frame 135, in the runner's words"

for file in "$corpus"/refused-*.replay; do
  submit one "$file" eve
  words=$(runner_words "$file")  # ":LINE: message"
  [ "$status" = 422 ] && [ "$(field "$body" error)" = "line ${words#:}" ] ||
    fail "$(basename "$file"): $status $body; the runner says$words"
done
echo "every refused file of the corpus: 422 with the runner's line"

head -c 1500 "$recorded" | sed '$d' >"$work/cut.replay"
submit one "$work/cut.replay" eve
[ "$status" = 422 ] && [ ": $(field "$body" error)" = "$(runner_words "$work/cut.replay")" ] &&
  [ "$(field "$body" verdict)" = "cut short" ] || fail "a cut-short file: $status $body"
echo "a cut-short file: 422, $(field "$body" error)"

head -c $((2 * 1024 * 1024)) /dev/zero | tr '\0' '#' >"$work/big.replay"
submit one "$work/big.replay" eve
[ "$status" = 413 ] || fail "2 MiB: $status"
echo "2 MiB: 413"

# --- Paths -----------------------------------------------------------------------------------
for path in "/play/../../../etc/passwd" "/../etc/passwd" "/play/%2e%2e/%2e%2e/etc/passwd" "/.hidden"; do
  get one "$path"
  [ "$status" = 404 ] || fail "$path: $status"
done
get one "/"
[ "$status" = 200 ] || fail "the board's page: $status"
echo "paths with '..': 404; the board's page: 200"

# --- The game page's compressed copies (once: the database plays no part) -------------------
if [ "$database" = sqlite ]; then
  mkdir -p "$work/page"
  printf '<html><head><title>page</title></head></html>' >"$work/page/index.html"
  head -c 20000 /dev/zero >"$work/page/game.wasm"
  printf 'export const game = 1;\n%.0s' $(seq 200) >"$work/page/game.js"
  for file in index.html game.wasm game.js; do gzip -9 -n -c "$work/page/$file" >"$work/page/$file.gz"; done
  start_board page --data "$work/data-page" --page "$work/page"
  # fetch PATH ACCEPT-ENCODING: the body as sent into $work/body, the headers into $work/headers.
  fetch() {
    curl -s -o "$work/body" -D "$work/headers" -H "Accept-Encoding: $2" \
      "http://127.0.0.1:${port[page]}/play/$1"
  }
  header() { sed -n "s/^$1: *\([^\r]*\).*/\1/ip" "$work/headers" | paste -sd' '; }
  for file in game.wasm game.js; do
    for accepted in "gzip" "gzip, deflate, br, zstd"; do
      fetch "$file" "$accepted"
      cmp -s "$work/body" "$work/page/$file.gz" || fail "$file ($accepted): not its compressed copy"
      [ "$(header Content-Encoding)" = gzip ] || fail "$file ($accepted): encoding '$(header Content-Encoding)'"
      [ "$(header Vary)" = Accept-Encoding ] || fail "$file ($accepted): Vary '$(header Vary)'"
    done
    # (The server itself compresses text to any request naming gzip, even weighted zero.)
    for accepted in "" "identity" $([ "$file" = game.wasm ] && echo "gzip;q=0"); do
      fetch "$file" "$accepted"
      cmp -s "$work/body" "$work/page/$file" || fail "$file ('$accepted'): not the plain file"
      [ -z "$(header Content-Encoding)" ] || fail "$file ('$accepted'): encoding '$(header Content-Encoding)'"
    done
  done
  [ "$(header Content-Type)" = "text/javascript; charset=utf-8" ] || fail "game.js: $(header Content-Type)"
  [ -z "$(header Cache-Control)" ] || fail "game.js: Cache-Control '$(header Cache-Control)'"
  # A file named by its content is kept by the browser.
  cp "$work/page/game.js" "$work/page/vorblex-64RGTRHO.js"
  fetch vorblex-64RGTRHO.js gzip
  [[ "$(header Cache-Control)" == *immutable* ]] || fail "vorblex-64RGTRHO.js: '$(header Cache-Control)'"
  # The page itself carries the board's mark, so its copy is never sent; gzip is made as it goes.
  fetch "" gzip
  [ "$(header Content-Encoding)" = gzip ] || fail "the page: encoding '$(header Content-Encoding)'"
  gzip -d -c "$work/body" | grep -q 'name="vorblex-board"' || fail "the page sent gzipped is not marked"
  echo "the page's files: the compressed copy to gzip, the plain file otherwise; the page marked;" \
    "the files named by their content kept"
fi

# --- The ranking -----------------------------------------------------------------------------
get one "/api/games?limit=100"
python3 - "$body" <<'PY' || fail "the ranking is out of order: $body"
import json, sys
games = json.loads(sys.argv[1])["games"]
assert len(games) >= 4
keys = [(-g["score"], g["id"]) for g in games]
assert keys == sorted(keys), keys
assert [g["rank"] for g in games] == list(range(1, len(games) + 1))
PY
echo "the ranking: highest score first, the earlier game first on a tie"

# --- Limits of one board ---------------------------------------------------------------------
read -r -a short_options <<<"$(database_options "$database" short)"
start_board short "${short_options[@]}" --max-frames 500 --rate 3 --verifiers 1 --queue 0
submit short "$work/more/game-0.replay" fresh
[ "$status" = 422 ] && [ "$(field "$body" verdict)" = "too long" ] || fail "past --max-frames: $status $body"
too_long="$(field "$body" error)"
get short "/api/games?limit=100"
[[ "$body" != *'"name":"fresh"'* ]] || fail "a game past --max-frames was stored"
echo "a game past --max-frames: 422 before it is played: $too_long"
submit short "$recorded" x
submit short "$recorded" x
[ "$status" != 429 ] || fail "429 before the rate was used up"
submit short "$recorded" x
[ "$status" = 429 ] && [ -n "$retry_after" ] || fail "a burst over the rate: $status, Retry-After '$retry_after'"
echo "a burst over the rate: 429, Retry-After $retry_after"

read -r -a busy_options <<<"$(database_options "$database" busy)"
start_board busy "${busy_options[@]}" --verifiers 1 --queue 0 --rate 1000
"$test_games" "$work/busy" 4 3000 100
clients=()
for i in 0 1 2 3; do
  curl -s -o /dev/null -D "$work/busy-$i.headers" -w '%{http_code}\n' -X POST -H "X-Vorblex-Name: busy" \
    --data-binary "@$work/busy/game-$i.replay" "http://127.0.0.1:${port[busy]}/api/games" >"$work/busy-$i.status" &
  clients+=($!)
done
wait "${clients[@]}" || true
statuses=$(cat "$work"/busy-*.status | sort | tr '\n' ' ')
[[ "$statuses" == *503* ]] && grep -qi '^Retry-After: [0-9]' $(grep -l 503 "$work"/busy-*.status | sed 's/status$/headers/') ||
  fail "a full verification queue: statuses $statuses"
echo "a full verification queue: $statuses(503 with Retry-After)"

# --- Slow and oversized requests -------------------------------------------------------------
start_board strict "${short_options[@]}" --request-seconds 2
python3 - "${port[strict]}" <<'PY' || fail "a trickling client or an oversized head was not cut off"
# A client sending a byte every half second is cut off once its request's time is up, long
# before its 40 bytes are sent; a head of more than 8 KiB gets no answer but a closed socket
# or a refusal.
import socket, sys, time
port = int(sys.argv[1])
trickle = socket.create_connection(("127.0.0.1", port))
sent, closed = 0, False
for byte in b"GET /api/games HTTP/1.1\r\nHost: x\r\nX: " + b"y" * 40:
    try:
        trickle.send(bytes([byte]))
        sent += 1
        time.sleep(0.5)
        closed = trickle.recv(1, socket.MSG_DONTWAIT | socket.MSG_PEEK) == b""
    except BlockingIOError:
        continue
    except OSError:
        closed = True
    if closed:
        break
assert closed and sent < 40, "the trickling client was never cut off"
big = socket.create_connection(("127.0.0.1", port))
big.sendall(b"GET /api/games HTTP/1.1\r\nHost: x\r\n" + b"X-Pad: " + b"p" * 1000 + b"\r\n")
for _ in range(9):
    try:
        big.sendall(b"X-More: " + b"p" * 1000 + b"\r\n")
    except OSError:
        break
try:
    big.sendall(b"\r\n")
    answer = big.recv(100)
except OSError:
    answer = b""
assert not answer.startswith(b"HTTP/1.1 200"), answer
print(f"a trickling client cut off after {sent} bytes; a 10 KB head: {answer[:12]!r}")
PY
echo "slow and oversized requests are cut off"

# --- Another board on the same database ------------------------------------------------------
if [ "$database" = postgresql ]; then
  start_board two --database "$database_url"
  get two "/api/games/$zoe_id"
  [ "$status" = 200 ] && [ "$(field "$body" name)" = "Zoë 李" ] || fail "board two: $status $body"
  submit two "$work/more/game-0.replay" bot "$bot_claim"
  [ "$status" = 201 ] || fail "board two, a claimed name with its claim: $status $body"
  new_id=$(field "$body" id)
  get one "/api/games?limit=100"
  [[ "$body" == *"\"id\":$new_id,"* ]] || fail "board one does not rank board two's game"
  echo "two boards on one database: a game submitted to one is ranked by the other"
fi

# --- The request log and the operator's commands -----------------------------------------------
curl -s -g -o /dev/null --path-as-is "http://127.0.0.1:${port[one]}/x%0Afake%1B[2J" || true
sleep 0.2
grep -q ' POST /api/games 201 [0-9]*ms$' "$work/one.log" || fail "no log line for a stored game"
grep -q 'GET /x\\x0afake\\x1b\[2J 404' "$work/one.log" || fail "client text reached the log raw"
! grep -q $'\x1b' "$work/one.log" || fail "an escape byte reached the log"
echo "one log line per request, client text escaped"

"$board" list "${one_options[@]}" >"$work/list"
grep -q "	$zoe_id	0	1051	.*	Zoë 李$" "$work/list" || fail "list: $(cat "$work/list")"
"$board" remove "$zoe_id" "${one_options[@]}" 2>/dev/null
get one "/api/games/$zoe_id"
[ "$status" = 404 ] || fail "a removed game is still served: $status"
status=0; "$board" remove "$zoe_id" "${one_options[@]}" 2>/dev/null || status=$?
[ "$status" = 1 ] || fail "removing a game that is not there: status $status"
echo "list shows the games; remove takes one off the board"
echo "PASS"

#!/usr/bin/env bash
# The day's challenge on one database ($5: sqlite or postgresql), with the board's day held by
# --test-today: a day's commitment is shown 7 days ahead, its key and seed only from the day on,
# and the commitment shown for tomorrow is the SHA-256 of the key shown tomorrow; the keys follow
# from the secret kept in the database, which no answer or log line holds; a challenge game counts
# for its seed's day from that day until the day after next, any other is refused for the days
# (and kept on the all-time board); each day's games are ranked apart; a database of the board
# before the days keeps its games and gains a secret.
set -euo pipefail
board="$1" replay="$2" recorder="$3" test_games="$4" database="$5"
here="$(dirname "$0")"
work=$(mktemp -d)
source "$here/support.sh"
trap 'stop_boards_and_database; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Days away from any real date, so the real clock has no say.
before=2031-03-12 yesterday=2031-03-13 today=2031-03-14 tomorrow=2031-03-15
week_ahead=2031-03-21 past_week=2031-03-22

[ "$database" = postgresql ] && start_postgres
read -r -a days_options <<<"$(database_options "$database" days)"
start_board today "${days_options[@]}" --test-today "$today" --rate 1000

# The secret as the database holds it, in hex.
secret_hex() {
  if [ "$database" = postgresql ]; then
    "$postgres_bin/psql" -At "$database_url" -c "SELECT encode(secret, 'hex') FROM board_secret"
  else
    python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute(
      "SELECT secret FROM board_secret").fetchone()[0].hex())' "$work/data-days/board.sqlite"
  fi
}

# expected SECRET DAY FIELD: the day's key, seed or commitment worked out here with Python's
# hmac and hashlib, apart from the board's code.
expected() {
  python3 - "$@" <<'PY'
import hashlib, hmac, sys
secret, day, what = bytes.fromhex(sys.argv[1]), sys.argv[2], sys.argv[3]
key = hmac.new(secret, b"vorblex day " + day.encode(), hashlib.sha256).digest()
print({"key": key.hex(), "commitment": hashlib.sha256(key).hexdigest(),
       "seed": hmac.new(key, b"pieces", hashlib.sha256).digest()[:8].hex()}[what])
PY
}

# --- What a day shows, and when ----------------------------------------------------------------
secret=$(secret_hex)
[ ${#secret} -eq 64 ] || fail "the database holds no 32-byte secret: '$secret'"
for row in "$before full" "$yesterday full" "$today full" "$tomorrow commitment" \
  "$week_ahead commitment" "$past_week refused"; do
  read -r day shown <<<"$row"
  get today "/api/days/$day"
  case "$shown" in
    refused)
      [ "$status" = 404 ] && [ -n "$(field "$body" error)" ] || fail "$day: $status $body"
      continue ;;
    *) [ "$status" = 200 ] || fail "$day: $status $body" ;;
  esac
  [ "$(field "$body" day)" = "$day" ] || fail "$day: $body"
  [ "$(field "$body" commitment)" = "$(expected "$secret" "$day" commitment)" ] ||
    fail "$day: the commitment is not SHA-256 of the day's key: $body"
  if [ "$shown" = full ]; then
    [ "$(field "$body" key)" = "$(expected "$secret" "$day" key)" ] || fail "$day: key: $body"
    [ "$(field "$body" seed)" = "$(expected "$secret" "$day" seed)" ] || fail "$day: seed: $body"
  else
    [[ "$body" != *'"key"'* && "$body" != *'"seed"'* ]] || fail "$day: shown before the day: $body"
  fi
done
get today "/api/days/today"
[ "$(field "$body" day)" = "$today" ] && [ -n "$(field "$body" seed)" ] || fail "today: $body"
for bad in 2031-02-29 2031-3-14 2031-03-14x 20310314 yesterday; do
  get today "/api/days/$bad"
  [ "$status" = 400 ] && [ -n "$(field "$body" error)" ] || fail "the day '$bad': $status $body"
done
for path in /api/days/ "/api/days/$today/other"; do
  get today "$path"
  [ "$status" = 404 ] && [ -n "$(field "$body" error)" ] || fail "$path: $status $body"
done
echo "a day: its commitment from 7 days ahead, its key and seed from the day on, as worked out apart"

# Tomorrow, the same database (a board restarted on it the next day) reveals what was promised.
get today "/api/days/$tomorrow"
promised=$(field "$body" commitment)
start_board tomorrow "${days_options[@]}" --test-today "$tomorrow" --rate 1000
get tomorrow "/api/days/$tomorrow"
revealed=$(field "$body" key)
[ -n "$revealed" ] || fail "tomorrow's key is not shown tomorrow: $body"
[ "$(printf '%s' "$revealed" | xxd -r -p | sha256sum | cut -d' ' -f1)" = "$promised" ] ||
  fail "the commitment shown for $tomorrow is not SHA-256 of the key shown on it"
[ "$(secret_hex)" = "$secret" ] || fail "the secret changed when a board started again"
echo "the commitment shown for tomorrow is SHA-256 of the key shown tomorrow"

# --- Which day a challenge game counts for --------------------------------------------------
# The bot plays a challenge's pieces alike whatever its own seed, so games of one challenge
# differ by their length.
record() {  # NAME FRAMES [CHALLENGE]: one genuine game
  "$test_games" "$work/$1" 1 "$2" 1 ${3:+"$3"}
  echo "$work/$1/game-0.replay"
}
today_seed=$(expected "$secret" "$today" seed)
today_a=$(record today-a 600 "$today_seed")
today_b=$(record today-b 570 "$today_seed")
today_late=$(record today-late 540 "$today_seed")
yesterdays=$(record yesterday 600 "$(expected "$secret" "$yesterday" seed)")
befores=$(record before 600 "$(expected "$secret" "$before" seed)")
tomorrows=$(record tomorrow 600 "$(expected "$secret" "$tomorrow" seed)")
made_up=$(record made-up 600 0123456789abcdef)
plain=$(record plain 600)
grep -qx "challenge $today_seed" "$today_a" && ! grep -q '^random' "$today_a" ||
  fail "the recorder did not write a challenge game: $(head -n 5 "$today_a")"

expect_day() {  # BOARD FILE PLAYER DAY: stored with the native score, counted for DAY ("" none)
  submit "$1" "$2" "$3"
  [ "$status" = 201 ] || fail "$2: $status $body"
  [ "$(field "$body" score)" = "$(native_score "$2")" ] || fail "$2: the score: $body"
  [ "$(field "$body" day)" = "$4" ] || fail "$2 counted for '$(field "$body" day)', not '$4': $body"
  if [ -n "$4" ]; then
    [ -n "$(field "$body" dayRank)" ] && [ -z "$(field "$body" dayRefused)" ] || fail "$2: $body"
  fi
}
expect_refused_for_days() {  # BOARD FILE PLAYER: kept on the board, with the reason
  expect_day "$@" ""
  [[ "$(field "$body" dayRefused)" == *"neither today's"* ]] || fail "$2: no reason: $body"
}
expect_day today "$today_a" ann "$today"
expect_day today "$today_b" bob "$today"
expect_day today "$yesterdays" cat "$yesterday"
expect_refused_for_days today "$befores" dan
expect_refused_for_days today "$tomorrows" eve
expect_refused_for_days today "$made_up" fay
expect_day today "$plain" gus ""
[ -z "$(field "$body" dayRefused)" ] || fail "a game of no challenge was refused for a day: $body"
echo "on $today: today's and yesterday's seeds count for their days; the day before's, tomorrow's" \
  "and a made-up seed are refused for the days"
# The day after, today's games are still taken; yesterday's no longer.
expect_day tomorrow "$today_late" hal "$today"
yesterdays_late=$(record yesterday-late 570 "$(expected "$secret" "$yesterday" seed)")
expect_refused_for_days tomorrow "$yesterdays_late" ivy
echo "on $tomorrow: $today's seed counts for $today; $yesterday's is refused"

# --- Each day ranked apart ---------------------------------------------------------------------
ranking_names() {  # BOARD PATH: the names in ranking order, after checking order and ranks
  get "$1" "$2?limit=100"
  [ "$status" = 200 ] || fail "$2: $status $body"
  python3 - "$body" <<'PY' || fail "$2 is out of order: $body"
import json, sys
board = json.loads(sys.argv[1])
games = board["games"]
keys = [(-g["score"], g["id"]) for g in games]
assert keys == sorted(keys), keys
assert [g["rank"] for g in games] == list(range(1, len(games) + 1))
assert board["total"] == len(games)
print(" ".join(sorted(g["name"] for g in games)))
PY
}
[ "$(ranking_names tomorrow "/api/days/$today/games")" = "ann bob hal" ] ||
  fail "$today's ranking: $(ranking_names tomorrow "/api/days/$today/games")"
[ "$(ranking_names today "/api/days/$yesterday/games")" = "cat" ] ||
  fail "$yesterday's ranking: $(ranking_names today "/api/days/$yesterday/games")"
[ "$(ranking_names today /api/days/today/games)" = "ann bob hal" ] || fail "today/games"
for day in "$before" "$tomorrow"; do
  [ "$(ranking_names today "/api/days/$day/games")" = "" ] || fail "$day has games"
done
[ "$(ranking_names today /api/games)" = "ann bob cat dan eve fay gus hal ivy" ] ||
  fail "the all-time ranking: $(ranking_names today /api/games)"
get today "/api/days/$today/games?limit=0"
[ "$status" = 400 ] || fail "limit=0: $status"
"$board" list "${days_options[@]}" >"$work/list"
grep -q "	$today	ann$" "$work/list" && grep -q "	$yesterday	cat$" "$work/list" &&
  grep -q "	-	dan$" "$work/list" || fail "list: $(cat "$work/list")"
echo "each day's games ranked apart; every game on the all-time board; list names the days"

# --- Nothing tells the secret ----------------------------------------------------------------
for log in "$work"/today.log "$work"/tomorrow.log; do
  ! grep -qi "$secret" "$log" || fail "the secret is in $log"
done
for path in /api/games?limit=100 "/api/days/$today" "/api/days/$today/games"; do
  get today "$path"
  [[ "$body" != *"$secret"* ]] || fail "$path shows the secret"
done
echo "the secret is in no answer and no log line"

# --- A database of the board before the days ---------------------------------------------------
schema_one_sqlite="CREATE TABLE board_schema (version INTEGER NOT NULL);
INSERT INTO board_schema VALUES (1);
CREATE TABLE players (name TEXT PRIMARY KEY, claim_hash TEXT NOT NULL);
CREATE TABLE games (id INTEGER PRIMARY KEY AUTOINCREMENT, identity TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL REFERENCES players(name), score INTEGER NOT NULL, frames INTEGER NOT NULL,
  submitted_at TEXT NOT NULL, watch TEXT NOT NULL, replay BLOB NOT NULL);
CREATE INDEX games_by_rank ON games (score DESC, id ASC);
INSERT INTO players VALUES ('old', 'x');
INSERT INTO games (identity, name, score, frames, submitted_at, watch, replay)
  VALUES ('i', 'old', 700, 600, '2026-12-01T00:00:00Z', '/play/#replay=x', 'vorblex replay 1');"
if [ "$database" = postgresql ]; then
  as_postgres "$postgres_bin/createdb" -h "$postgres_dir" -U vorblex old
  old_options=(--database "postgresql://vorblex@/old?host=$postgres_dir")
  sed -e 's/INTEGER PRIMARY KEY AUTOINCREMENT/BIGSERIAL PRIMARY KEY/' -e 's/BLOB/BYTEA/' \
    <<<"$schema_one_sqlite" | "$postgres_bin/psql" -q -v ON_ERROR_STOP=1 "${old_options[1]}"
else
  mkdir -p "$work/old"
  old_options=(--data "$work/old")
  python3 -c 'import sqlite3, sys; db = sqlite3.connect(sys.argv[1]); db.executescript(sys.argv[2])' \
    "$work/old/board.sqlite" "$schema_one_sqlite"
fi
start_board old "${old_options[@]}" --test-today "$today"
get old /api/games
[[ "$body" == *'"name":"old"'* && "$body" == *'"day":null'* ]] || fail "the old game: $body"
get old /api/days/today
[ -n "$(field "$body" seed)" ] || fail "the upgraded database serves no day: $body"
"$board" check "${old_options[@]}" >/dev/null || fail "the upgraded database fails its check"
echo "a database from before the days keeps its games, gains a secret and passes its check"
echo "PASS"

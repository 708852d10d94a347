# Shared by the board's program tests: boards on 127.0.0.1 with ports the system picks, on
# SQLite in a temporary folder or on a PostgreSQL server started here on a Unix socket, and
# requests through curl. Source it after setting $work (a temporary folder) and $board.

board_pids=()
postgres_dir=""

stop_boards_and_database() {
  local pid
  for pid in "${board_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${board_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  board_pids=()
  if [ -n "$postgres_dir" ]; then
    as_postgres "$postgres_bin/pg_ctl" -D "$postgres_dir/data" -m fast -w stop >/dev/null 2>&1 || true
  fi
}

# PostgreSQL refuses to run as root: from a root shell (as CI has) it runs as postgres.
as_postgres() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# Starts a PostgreSQL server of its own, listening only on a socket in its folder, and sets
# $database_url; exits 77 (skipped) when PostgreSQL is not installed.
start_postgres() {
  postgres_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  if [ -z "$postgres_bin" ] || [ ! -x "$postgres_bin/initdb" ]; then
    echo "skipped: PostgreSQL's programs are not installed"; exit 77
  fi
  postgres_dir="$work/postgres"
  mkdir -p "$postgres_dir"
  [ "$(id -u)" -eq 0 ] && chown postgres "$postgres_dir"
  chmod 755 "$work"
  as_postgres "$postgres_bin/initdb" -D "$postgres_dir/data" -A trust -U vorblex >/dev/null
  as_postgres "$postgres_bin/pg_ctl" -D "$postgres_dir/data" -l "$postgres_dir/log" \
    -o "-k $postgres_dir -c listen_addresses=''" -w start >/dev/null
  as_postgres "$postgres_bin/createdb" -h "$postgres_dir" -U vorblex board
  database_url="postgresql://vorblex@/board?host=$postgres_dir"
}

# The options naming the database for $1 = sqlite (a folder per board name $2) or postgresql.
database_options() {
  if [ "$1" = postgresql ]; then echo "--database $database_url"; else echo "--data $work/data-$2"; fi
}

# start_board NAME OPTION...: starts a board and sets ${port[NAME]} once it serves; its stderr
# (the request log) goes to $work/NAME.log.
declare -A port
start_board() {
  local name="$1" tries
  shift
  "$board" --listen 127.0.0.1:0 "$@" 2>"$work/$name.log" &
  board_pids+=($!)
  for tries in $(seq 100); do
    port[$name]=$(sed -n 's|^vorblex-board: serving http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$work/$name.log")
    [ -n "${port[$name]}" ] && return 0
    kill -0 "${board_pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  echo "FAIL: board $name did not start"; cat "$work/$name.log"; exit 1
}

# submit NAME FILE PLAYER [CLAIM]: POSTs the file; sets $status, $body and $retry_after.
submit() {
  local args=(-s -o "$work/body" -D "$work/headers" -w '%{http_code}' -X POST
    --data-binary "@$2" -H "X-Vorblex-Name: $3")
  [ -n "${4:-}" ] && args+=(-H "X-Vorblex-Claim: $4")
  status=$(curl "${args[@]}" "http://127.0.0.1:${port[$1]}/api/games" || true)
  body=$(cat "$work/body")
  retry_after=$(sed -n 's/^Retry-After: *\([0-9]*\).*/\1/ip' "$work/headers")
}

# get NAME PATH: sets $status and $body.
get() {
  status=$(curl -s --path-as-is -o "$work/body" -w '%{http_code}' "http://127.0.0.1:${port[$1]}$2" || true)
  body=$(cat "$work/body")
}

# field JSON NAME: one field of a JSON object.
field() { python3 -c 'import json,sys; v=json.loads(sys.argv[1]).get(sys.argv[2]); print("" if v is None else v)' "$1" "$2"; }

# The score the native runner's playback reaches: its trace's last line.
native_score() {
  "$replay" --replay "$1" --trace "$work/native.jsonl" 2>/dev/null
  tail -n 1 "$work/native.jsonl" | python3 -c 'import json,sys; print(json.loads(sys.stdin.read())["score"])'
}

# What the runner says on stderr about a file, after its own name and the file's path.
runner_words() {
  "$replay" --replay "$1" 2>&1 >/dev/null | head -n 1 | sed -e "s|^vorblex-replay: $1||" || true
}

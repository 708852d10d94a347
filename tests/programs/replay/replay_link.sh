#!/usr/bin/env bash
# vorblex-replay --link: the printed fragment is raw DEFLATE in base64url without padding, and
# decodes to a replay that verifies as the file does (the same file with its checks thinned to
# one a second at most); with --page it is that page's whole address. Files that are not
# replays are refused with their line, and --link takes no other option than --page.
set -euo pipefail
replay="$1"
recorded="$(dirname "$0")/../../replays/short-game.replay"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Decodes the link in $1 into $2, as the page does.
decode_link() {
  python3 - "$1" "$2" <<'PYTHON'
import base64, re, sys, zlib
link = open(sys.argv[1]).read().rstrip("\n")
data = link.split("#replay=", 1)[1]
if not re.fullmatch(r"[A-Za-z0-9_-]+", data):
    sys.exit("the fragment is not base64url without padding: " + data[:40])
raw = zlib.decompress(base64.urlsafe_b64decode(data + "=" * (-len(data) % 4)), -15)
open(sys.argv[2], "wb").write(raw)
PYTHON
}

"$replay" --link "$recorded" >"$work/link"
grep -q '^#replay=' "$work/link" || fail "no fragment: $(head -c 80 "$work/link")"
decode_link "$work/link" "$work/decoded.replay"
"$replay" --replay "$work/decoded.replay" || fail "the decoded link does not verify"
# Only check lines are left out, and consecutive checks stay at most 60 frames apart.
diff <(grep -v '^check ' "$recorded") <(grep -v '^check ' "$work/decoded.replay") ||
  fail "the link changed more than the checks"
awk '$1 == "check" { if (last != "" && $2 - last > 60) bad = 1; last = $2 } END { exit bad }' \
  "$work/decoded.replay" || fail "two checks of the link are more than 60 frames apart"
echo "the link holds $(grep -c '^check ' "$work/decoded.replay") of the file's" \
  "$(grep -c '^check ' "$recorded") checks in $(($(wc -c <"$work/link") - 1)) characters"

# The same replay edited: the link keeps the edit, and the runner finds it from the link too.
sed -e 's/^135 Left$/135 Right/' "$recorded" >"$work/edited.replay"
"$replay" --link "$work/edited.replay" >"$work/edited.link"
decode_link "$work/edited.link" "$work/edited-decoded.replay"
status=0
"$replay" --replay "$work/edited-decoded.replay" 2>/dev/null || status=$?
[ "$status" -eq 3 ] || fail "the edited replay's link gave status $status, expected 3"

"$replay" --link "$recorded" --page 'https://example.org/games/vorblex/index.html#old' >"$work/page"
[ "$(cat "$work/page")" = "https://example.org/games/vorblex/index.html$(cat "$work/link")" ] ||
  fail "--page: $(head -c 80 "$work/page")"

# name | arguments | status | what stderr must hold
while IFS='|' read -r name arguments expected message; do
  status=0
  # shellcheck disable=SC2086
  "$replay" $arguments >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq "$expected" ] || fail "$name: status $status, expected $expected"
  grep -q -- "$message" "$work/err" || fail "$name: stderr says $(cat "$work/err")"
  [ -s "$work/out" ] && fail "$name: printed a link"
  echo "$name: status $status"
done <<TABLE
a refused file|--link $(dirname "$0")/../../replay-corpus/refused-unknown-key.replay|2|refused-unknown-key.replay:[0-9]*: 
a missing file|--link $work/missing.replay|2|cannot read replay
--page alone|--page https://example.org/|2|give the file with --link
--link with --frames|--link $recorded --frames 3|2|no other option than --page
--link with --replay|--link $recorded --replay $recorded|2|no other option than --page
TABLE
echo "replay links: ok"

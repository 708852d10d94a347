#!/usr/bin/env bash
# vorblex-replay --link: the printed fragment is raw DEFLATE in base64url without padding of the
# compact form, and --read-link turns it back into a replay that verifies as the file does (the
# same game with its checks thinned to one a second at most); links of the replay's text, as
# they were made before the compact form, still open. With --page it is that page's whole
# address. Files that are not replays, and links that are damaged, are refused with the reason.
set -euo pipefail
replay="$1"
recorded="$(dirname "$0")/../../replays/short-game.replay"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Inflates the link in $1 into $2, as the page does before its program reads the bytes.
inflate_link() {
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

# A link as links were made before the compact form: the thinned replay's text, deflated.
old_link() {
  python3 - "$1" <<'PYTHON'
import base64, sys, zlib
packer = zlib.compressobj(9, zlib.DEFLATED, -15)
packed = packer.compress(open(sys.argv[1], "rb").read()) + packer.flush()
print("#replay=" + base64.urlsafe_b64encode(packed).decode().rstrip("="))
PYTHON
}

# The game's key, check and end lines, and its draws as one list.
game_of() {
  grep -v '^#\|^random ' "$1"
  awk '$1 == "random" { for (i = 2; i <= NF; ++i) print "draw", $i }' "$1"
}

"$replay" --link "$recorded" >"$work/link"
grep -q '^#replay=' "$work/link" || fail "no fragment: $(head -c 80 "$work/link")"
inflate_link "$work/link" "$work/inflated"
[ "$(head -c 2 "$work/inflated" | od -An -tx1 | tr -d ' ')" = 0001 ] ||
  fail "the link does not hold the compact form"
"$replay" --read-link "$work/link" >"$work/decoded.replay" || fail "--read-link refused the link"
"$replay" --replay "$work/decoded.replay" || fail "the decoded link does not verify"
# Only check lines are left out, and consecutive checks stay at most 60 frames apart.
diff <(game_of "$recorded" | grep -v '^check ') <(game_of "$work/decoded.replay" | grep -v '^check ') ||
  fail "the link changed more than the checks"
awk '$1 == "check" { if (last != "" && $2 - last > 60) bad = 1; last = $2 } END { exit bad }' \
  "$work/decoded.replay" || fail "two checks of the link are more than 60 frames apart"
grep -q "^# version $(sed -n 's/^# version //p' "$recorded")$" "$work/decoded.replay" ||
  fail "the link lost the recording's version"
echo "the link holds $(grep -c '^check ' "$work/decoded.replay") of the file's" \
  "$(grep -c '^check ' "$recorded") checks in $(($(wc -c <"$work/link") - 1)) characters"

# Links made before the compact form still open: their text is the replay.
old_link "$work/decoded.replay" >"$work/old.link"
"$replay" --read-link "$work/old.link" >"$work/old.replay" || fail "--read-link refused an old link"
cmp -s "$work/old.replay" "$work/decoded.replay" || fail "an old link read as another replay"
"$replay" --replay "$work/old.replay" || fail "an old link does not verify"
echo "an old link of $(($(wc -c <"$work/old.link") - 1)) characters still opens and verifies"

# A link pasted whole, with the page's address and a speed after the replay, reads the same.
{ printf 'https://example.org/vorblex/'; tr -d '\n' <"$work/link"; printf '&speed=4\n'; } >"$work/pasted.link"
"$replay" --read-link "$work/pasted.link" | cmp -s - "$work/decoded.replay" ||
  fail "a whole address with a speed reads as another replay"

# The same replay edited: the link keeps the edit, and the runner finds it from the link too.
sed -e 's/^135 Left$/135 Right/' "$recorded" >"$work/edited.replay"
"$replay" --link "$work/edited.replay" >"$work/edited.link"
"$replay" --read-link "$work/edited.link" >"$work/edited-decoded.replay"
status=0
"$replay" --replay "$work/edited-decoded.replay" 2>/dev/null || status=$?
[ "$status" -eq 3 ] || fail "the edited replay's link gave status $status, expected 3"

"$replay" --link "$recorded" --page 'https://example.org/games/vorblex/index.html#old' >"$work/page"
[ "$(cat "$work/page")" = "https://example.org/games/vorblex/index.html$(cat "$work/link")" ] ||
  fail "--page: $(head -c 80 "$work/page")"

# A link cut short or garbled is refused, with what is wrong with it.
link_text=$(cat "$work/link")
printf '%s\n' "${link_text:0:$((${#link_text} - 40))}" >"$work/cut.link"
printf '%s\n' "${link_text:0:40}!${link_text:41}" >"$work/garbled.link"
inflate_link "$work/link" "$work/compact"
head -c -3 "$work/compact" >"$work/compact-cut"
python3 - "$work/compact-cut" >"$work/compact-cut.link" <<'PYTHON'
import base64, sys, zlib
packer = zlib.compressobj(9, zlib.DEFLATED, -15)
packed = packer.compress(open(sys.argv[1], "rb").read()) + packer.flush()
print("#replay=" + base64.urlsafe_b64encode(packed).decode().rstrip("="))
PYTHON
printf 'https://example.org/#speed=2\n' >"$work/no-replay.link"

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
a link cut short|--read-link $work/cut.link|2|cut.link: the replay link is damaged: it is not raw DEFLATE
a link with a foreign letter|--read-link $work/garbled.link|2|garbled.link: the replay link is damaged: it is not base64url
compact bytes cut short|--read-link $work/compact-cut.link|2|the replay link is damaged: it ends too soon
an address without a replay|--read-link $work/no-replay.link|2|not a replay link
a missing link|--read-link $work/missing.link|2|cannot read link
--read-link with --frames|--read-link $work/link --frames 3|2|--read-link takes no other option
TABLE
echo "replay links: ok"

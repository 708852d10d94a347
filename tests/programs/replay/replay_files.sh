#!/usr/bin/env bash
# The replay tool's files, tried as a careless or hostile user would: an output that cannot be
# written leaves whatever was at its path exactly as it was and ends the program with status 1
# and one stderr line; an input that is not a regular file of a sane size is refused with
# status 2 at once; an output that is an input (by any name) or two outputs that are one file
# are refused with status 2 before anything is written. Cases where root would be allowed what
# a user is not run as "nobody" (and are skipped when this cannot be arranged); the device-node
# case needs root and is skipped without it.
set -euo pipefail
replay=$1
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The program and its folders must be reachable by the other user.
chmod 755 "$work"
cp "$replay" "$work/vorblex-replay"
replay="$work/vorblex-replay"
if [ "$(id -u)" -eq 0 ]; then
  other_user() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
  root=yes
else
  other_user() { "$@"; }
  root=no
fi

# A description of what is at a path, to compare before and after: kind, mode, link target,
# content.
fingerprint() {
  if [ -L "$1" ]; then echo "link -> $(readlink "$1")"; fi
  if [ -e "$1" ]; then stat -L -c '%F %a %s' "$1"; fi
  if [ -f "$1" ]; then md5sum <"$1"; fi
  echo "folder: $(ls -A "$(dirname "$1")" | tr '\n' ' ')"
}

# Runs the replay as $user (me or other) under a generous timeout against hanging; sets status
# and said (its stderr).
run() {
  local user="$1" limit="$2"; shift 2
  status=0
  if [ "$user" = other ]; then
    (ulimit -f "$limit"; other_user timeout 20 "$replay" "$@") 2>"$work/stderr" >"$work/stdout" \
      || status=$?
  else
    (ulimit -f "$limit"; timeout 20 "$replay" "$@") 2>"$work/stderr" >"$work/stdout" || status=$?
  fi
  said=$(cat "$work/stderr")
}

# --- Outputs ---------------------------------------------------------------------------------

# Makes the target of kind $1 at $2, inside its own folder.
make_target() {
  local kind="$1" path="$2" folder
  folder=$(dirname "$path")
  mkdir -p "$folder"
  chmod 777 "$folder"
  case "$kind" in
    new) ;;
    file) echo old >"$path"; chmod 640 "$path"; chown 65534 "$path" 2>/dev/null || true ;;
    read-only) echo old >"$path"; chmod 444 "$path"; chown 65534 "$path" 2>/dev/null || true ;;
    link-to-read-only) echo old >"$folder/target"; chmod 444 "$folder/target"
      chown 65534 "$folder/target" 2>/dev/null || true; ln -s target "$path" ;;
    link-to-file) echo old >"$folder/target"; chmod 666 "$folder/target"; ln -s target "$path" ;;
    read-only-folder) echo old >"$path"; chmod 666 "$path"; chmod 555 "$folder" ;;
    folder) mkdir "$path" ;;
    # Another user's file that anyone may write, in a folder like /tmp where only a file's
    # owner may replace it: the finished output cannot be renamed over it.
    others-file-in-sticky-folder) echo old >"$path"; chmod 666 "$path"; chmod 1777 "$folder" ;;
    device) mknod "$path" c 1 7 ;;  # the same device as /dev/full
  esac
}

# kind | who runs it | ulimit -f | expected status | the reason on stderr ("" for success)
outputs="
new               | other | unlimited | 0 |
file              | other | unlimited | 0 |
link-to-file      | other | unlimited | 0 |
read-only         | other | unlimited | 1 | Permission denied
link-to-read-only | other | unlimited | 1 | Permission denied
read-only-folder  | other | unlimited | 1 | Permission denied
folder            | other | unlimited | 1 | Is a directory
others-file-in-sticky-folder | other | unlimited | 1 | Operation not permitted
file              | other | 1         | 1 | File too large
new               | other | 1         | 1 | File too large
device            | root  | unlimited | 1 | No space left on device
"

check_output() {
  local option="$1" kind="$2" who="$3" limit="$4" expected="$5" reason="$6"
  local name="$option $kind (as $who, ulimit -f $limit)" dir path before argument message
  if [ "$who" = root ] && [ "$root" = no ]; then echo "skip: $name needs root"; return; fi
  case "$kind" in others-*)
    [ "$root" = yes ] || { echo "skip: $name needs root to own the file"; return; } ;;
  esac
  if [ "$who" = other ] && [ "$root" = yes ] && ! other_user true 2>/dev/null; then
    echo "skip: $name: cannot run as another user"; return
  fi
  dir=$(mktemp -d "$work/out.XXXX"); chmod 755 "$dir"; path="$dir/f/target-name"
  make_target "$kind" "$path"
  before=$(fingerprint "$path")
  if [ "$option" = --shot ]; then argument="3:$path"; else argument="$path"; fi
  run "$( [ "$who" = root ] && echo me || echo other)" "$limit" --frames 5 "$option" "$argument"
  chmod 777 "$(dirname "$path")"
  echo "$name: exit $status; said: ${said:-nothing}"
  [ "$status" = "$expected" ] || fail "$name: exit status $status, expected $expected"
  if [ -n "$reason" ]; then
    if [ "$option" = --shot ]; then message="cannot write $path: $reason"
    else message="cannot write trace $path: $reason"; fi
    [ "$said" = "vorblex-replay: $message" ] || fail "$name: expected 'vorblex-replay: $message'"
    [ "$(fingerprint "$path")" = "$before" ] || fail "$name: the target changed:
$before
---
$(fingerprint "$path")"
  else
    [ -z "$said" ] || fail "$name: said something"
    case "$kind" in link-*) [ -L "$path" ] || fail "$name: the link was replaced" ;; esac
    if [ "$option" = --shot ]; then
      [ "$(head -c 4 "$path" | tail -c 3)" = PNG ] || fail "$name: not a PNG"
    else
      [ "$(wc -l <"$path")" = 5 ] || fail "$name: not five trace lines"
    fi
    [ "$(ls -A "$(dirname "$path")" | grep -c '^\.')" = 0 ] || fail "$name: a temporary file is left"
  fi
}

while IFS='|' read -r kind who limit expected reason; do
  kind=$(echo $kind); [ -n "$kind" ] || continue
  for option in --shot --trace; do
    check_output "$option" "$kind" $who $limit $expected "$(echo $reason)"
  done
done <<<"$outputs"

# A full device by its own name, and a frame that never comes.
for args in "--trace /dev/full" "--shot 3:/dev/full" "--shot 50:$work/never.png"; do
  # shellcheck disable=SC2086
  run me unlimited --frames 5 $args
  echo "$args: exit $status; said: $said"
  [ "$status" = 1 ] && [ "$(wc -l <"$work/stderr")" = 1 ] || fail "$args: exit $status"
done
[ ! -e "$work/never.png" ] || fail "a shot of a frame that never came was written"

# What is not a regular file is streamed to: the trace goes down a pipe.
lines=$("$replay" --frames 7 --trace /dev/stdout | wc -l)
[ "$lines" = 7 ] || fail "--trace /dev/stdout gave $lines lines"

# --- Outputs over inputs ------------------------------------------------------------------------

# An output never replaces an input, by any of its names, and two outputs are never one file:
# each is refused with status 2 before anything is written.
recording="$(cd "$(dirname "$0")/../../replays" && pwd)/short-game.replay"
clash=$work/clash
mkdir "$clash"
cp "$recording" "$clash/game.replay"
printf '0 Enter\n' >"$clash/play.keys"
printf '1 2 3\n' >"$clash/chance.txt"
ln -s game.replay "$clash/link.replay"
ln "$clash/game.replay" "$clash/hard.replay"
# name | arguments, with $clash for the folder | the option stderr names first
clashes='
trace over the replay            | --replay $clash/game.replay --trace $clash/game.replay | --trace
trace over a link to the replay  | --replay $clash/game.replay --trace $clash/link.replay | --trace
trace over a hard link           | --replay $clash/game.replay --trace $clash/hard.replay | --trace
shot over the replay             | --replay $clash/game.replay --shot 3:$clash/link.replay | --shot 3:
trace over the key script        | --keys $clash/play.keys --trace $clash/play.keys | --trace
trace over the random values     | --random $clash/chance.txt --trace $clash/chance.txt | --trace
shot over the random values      | --random $clash/chance.txt --shot 2:$clash/chance.txt | --shot 2:
a trace and a shot in one file   | --frames 5 --trace $clash/out --shot 3:$clash/out | --trace
two names of one new file        | --frames 5 --trace $clash/out --shot 3:$clash/../clash/out | --trace
two shots in one existing file   | --frames 5 --shot 2:$clash/game.replay --shot 3:$clash/hard.replay | --shot 2:
'
fingerprints() { (cd "$clash" && ls -A && md5sum game.replay play.keys chance.txt); }
before=$(fingerprints)
while IFS='|' read -r name arguments names; do
  name=$(echo $name); [ -n "$name" ] || continue
  arguments=${arguments//\$clash/$clash}
  # shellcheck disable=SC2086
  run me unlimited $arguments
  echo "$name: exit $status; said: $said"
  [ "$status" = 2 ] || fail "$name: exit status $status, expected 2"
  [[ "$said" == "vorblex-replay: $(echo $names)"*"same file"* ]] || fail "$name: the clash is not named"
  [ "$(fingerprints)" = "$before" ] || fail "$name: a file changed or was written"
done <<<"$clashes"
[ -L "$clash/link.replay" ] || fail "the link to the replay was replaced"

# --- Inputs ----------------------------------------------------------------------------------

mkdir "$work/in"
mkfifo "$work/in/fifo"
truncate -s 65M "$work/in/huge"
echo '0 Enter' >"$work/in/locked"; chmod 000 "$work/in/locked"
ln -s /dev/zero "$work/in/endless"

# option | file | who | the reason
inputs="
--keys   | $work/in         | me    | not a regular file
--random | $work/in         | me    | not a regular file
--keys   | $work/in/fifo    | me    | not a regular file
--random | $work/in/fifo    | me    | not a regular file
--keys   | /dev/zero        | me    | not a regular file
--random | /dev/urandom     | me    | not a regular file
--keys   | $work/in/endless | me    | not a regular file
--keys   | $work/in/huge    | me    | 65 MiB, more than the 64 MiB allowed
--random | $work/in/huge    | me    | 65 MiB, more than the 64 MiB allowed
--keys   | $work/in/missing | me    | No such file or directory
--keys   | $work/in/locked  | other | Permission denied
"
while IFS='|' read -r option file who reason; do
  option=$(echo $option); [ -n "$option" ] || continue
  file=$(echo $file); who=$(echo $who); reason=$(echo $reason)
  [ "$option" = --keys ] && what="key script" || what="random values"
  run "$who" unlimited --frames 5 "$option" "$file"
  echo "$option $file: exit $status; said: $said"
  [ "$status" = 2 ] || fail "$option $file: exit status $status"
  [ "$said" = "vorblex-replay: cannot read $what $file: $reason" ] \
    || fail "$option $file: expected 'cannot read $what $file: $reason'"
done <<<"$inputs"
echo PASS

# Shared by the recording tests, after xvfb.sh: starting vorblex-record in the private X
# server, and reading what it wrote.

# Starts the recorder $1 in the background with the arguments after it (the file to record
# into, perhaps a challenge before it), with silent audio and a present log in
# $work_dir/presents; its stderr goes to $work_dir/stderr.
start_recorder() {
  SDL_AUDIODRIVER=dummy VORBLEX_PRESENT_LOG="$work_dir/presents" "$1" "${@:2}" \
    2>"$work_dir/stderr" &
  game_pid=$!
}

# The frame of the replay's end line ($2 = end) or of its last check ($2 = check).
replay_frame() {
  awk -v kind="$2" '$1 == kind { frame = $2 } END { print frame }' "$1"
}

presented_frames() {
  wc -l <"$work_dir/presents"
}

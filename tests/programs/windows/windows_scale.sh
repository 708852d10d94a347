#!/usr/bin/env bash
# vorblex.exe under Wine on a 1920 x 1080 screen with the display at 100 %, 150 % and 200 %
# (LogPixels 96, 144 and 192 in the prefix): its client area opens at the canvas's nearest
# whole multiple that fits the screen, once, twice and twice, in the middle of the screen, and
# shows the headless runner's title frame pixel for pixel at that multiple.
set -euo pipefail
replay="$1" windows_dir="$2"
source "$(dirname "$0")/../support/xvfb.sh"
source "$(dirname "$0")/../support/wine.sh"
source "$(dirname "$0")/../support/windows_build.sh"
require_tools Xvfb xdotool openbox
find_xlib_python
find_windows_build "$windows_dir"

echo "headless title frame"
"$replay" --frames 6 --shot "5:$work_dir/title.png"

start_xvfb 1920x1080
start_window_manager
start_wine

# The client area's middle must lie across from the screen's, and below it by no more than half
# a title bar at 200 %: it is the window, title bar included, that is centred.
expect_client_centred() {
  local window="$1" x y width height
  eval "$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/\L&/p')"
  local middle_x=$((x + width / 2)) middle_y=$((y + height / 2))
  echo "the client area lies at ($x, $y), its middle at ($middle_x, $middle_y)"
  [ $((middle_x - 960)) -ge -8 ] && [ $((middle_x - 960)) -le 8 ] &&
    [ $((middle_y - 540)) -ge 0 ] && [ $((middle_y - 540)) -le 48 ] ||
    { echo "FAIL: the window is not in the middle of the screen"; exit 1; }
}

# dots per inch, then the client area expected
rows=("96 640 480" "144 1280 960" "192 1280 960")
for row in "${rows[@]}"; do
  read -r dots width height <<<"$row"
  echo "== the display at $((dots * 100 / 96)) % (LogPixels $dots)"
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dots" /f \
    >"$work_dir/reg.log" 2>&1 || { echo "FAIL: cannot set LogPixels"; cat "$work_dir/reg.log"; exit 1; }
  start_windows_game vorblex.exe
  window="$(find_wine_window)"
  expect_window_shows_scaled "$window" "$work_dir/title.png" "$width" "$height" 20
  expect_client_centred "$window"
  press Escape
  expect_game_exit 0 10
done

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on X servers of this test's own, where a recording's reader or the
# display itself goes away:
#   1. the X server is killed under a running, recording game: the game ends,
#      its best score is saved and its recording ends whole;
#   2. --record /dev/stdout | head: the reader quits; the game shows one error
#      box, plays on, and saves its best score when the window manager closes
#      it, with status 0;
#   3. --record onto a named pipe that nobody reads: the error box comes at
#      once, then the game window.
# Each wait has a generous limit that only catches a hang.
#
#   RecordingBreaksTest.sh GAME SIM SHEET_DIR
set -euo pipefail
game=$1 sim=$2 sheet_dir=$3
source "$(dirname "$0")/XSession.sh"

# Waits up to a minute for a visible window titled $1; prints its id.
await_window() {
  for _ in $(seq 600); do
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Closes the game through the window manager: first the title screen, which
# lies over the game window with the same title and was made after it, then
# the game window.
close_game() {
  local windows
  for _ in $(seq 600); do
    windows=$(xdotool search --onlyvisible --name '^Kervandal$' 2>/dev/null | sort -n) || true
    (($(wc -w <<<"$windows") == 2)) && break
    sleep 0.1
  done
  (($(wc -w <<<"$windows") == 2)) || fail "no title screen over the game window"
  wmctrl -i -c "$(tail -n 1 <<<"$windows")"
  for _ in $(seq 600); do
    (($(xdotool search --onlyvisible --name '^Kervandal$' 2>/dev/null | wc -l) == 1)) && break
    sleep 0.1
  done
  wmctrl -i -c "$(head -n 1 <<<"$windows")"
}

# A copy of the game in a folder of its own, so its score file lies there.
fresh_game() {
  rm -rf "$work/game" && mkdir "$work/game"
  cp "$game" "$work/game/kervandal"
}

# --- 1. The display goes away under the game ---
start_x
fresh_game
(cd "$sheet_dir" && exec "$work/game/kervandal" --record "$work/lost.sim") >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
await_window Kervandal >/dev/null || fail "no game window"
sleep 2
kill -9 "$xvfb_pid"
await_exit "$game_pid"
[[ $status -ne 0 ]] || fail "the game ended with status 0 on a lost display"
grep -qx 'Hiscore=0' "$work/game/kervandal.ini" || fail "no best score saved on a lost display"
tail -n 1 "$work/lost.sim" | grep -qx state || fail "the recording did not end whole"
grep -q '^# expect: ' "$work/lost.sim" || fail "the recording has no expected state"

# --- 2. The recording's reader quits ---
start_x
start_window_manager
fresh_game
# The pipeline's status is the game's unless the game ended well.
(set -o pipefail
 cd "$sheet_dir" && "$work/game/kervandal" --record /dev/stdout | head -c 20 >/dev/null) \
  2>"$work/game.log" &
pipeline=$!
pids+=("$pipeline")
box=$(await_window Dax_K) || fail "no error box when the reader went"
xdotool windowactivate --sync "$box" key Return
sleep 2
[[ -z "$(xdotool search --onlyvisible --name '^Dax_K$' 2>/dev/null)" ]] || fail "a second box"
kill -0 "$pipeline" 2>/dev/null || fail "the game ended with its reader"
close_game
await_exit "$pipeline"
[[ $status -eq 0 ]] || fail "the game ended with status $status after its reader went"
grep -qx 'Hiscore=0' "$work/game/kervandal.ini" || fail "no best score saved after the reader went"

# --- 3. A named pipe that nobody reads ---
fresh_game
mkfifo "$work/unread.sim"
(cd "$sheet_dir" && exec "$work/game/kervandal" --record "$work/unread.sim") >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
box=$(await_window Dax_K) || fail "no error box for a named pipe without reader"
xdotool windowactivate --sync "$box" key Return
close_game
await_exit "$game_pid"
[[ $status -eq 0 ]] || fail "the game ended with status $status after an unread pipe"
echo "all cases passed"

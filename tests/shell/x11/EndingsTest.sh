#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game ended from outside, each time on an X server of this test's own
# with a window manager, after a round has cleared a stage with a new best
# score (the score file starts from a low one, so any cleared stage is one):
#   SIGTERM, SIGHUP, SIGINT  the game closes as its window's close does and
#                            ends killed by that signal; the new best is in
#                            the file and the recording checks out;
#   SIGKILL                  the new best is in the file already; the
#                            recording holds whole lines and says it was cut;
#   the X server killed      the game ends with status 1, its new best saved
#                            and its recording finished.
# The new best must reach the file while the game still plays: that is what
# the test waits for before it ends the game.
#
#   EndingsTest.sh GAME SIM SHEET_DIR [CASE...]
set -euo pipefail
game=$1 sim=$2 sheet_dir=$3
shift 3
cases=("$@")
((${#cases[@]})) || cases=(TERM HUP INT KILL xserver)
source "$(dirname "$0")/XSession.sh"
fail() {
  echo "FAIL ($case): $*" >&2
  [[ -f "$work/game.log" ]] && sed 's/^/  game: /' "$work/game.log" >&2
  exit 1
}
readonly low_best=10

# Waits up to a minute for $1 visible windows titled Kervandal.
await_windows() {
  for _ in $(seq 600); do
    (($(xdotool search --onlyvisible --name '^Kervandal$' 2>/dev/null | wc -l) == $1)) && return 0
    sleep 0.1
  done
  return 1
}

# The recording checked by replaying it, where the tile sheet is.
check_recording() { (cd "$sheet_dir" && "$sim" --check "$work/game/session.sim"); }

stored_best() { sed -n 's/^Hiscore=//p' "$work/game/kervandal.ini" 2>/dev/null || true; }

# Starts a copy of the game, recording, from a low best score; sets game_pid.
start_game() {
  rm -rf "$work/game" && mkdir "$work/game"
  cp "$game" "$work/game/kervandal"
  printf '[Score]\nHiscore=%d\n' "$low_best" >"$work/game/kervandal.ini"
  # A script's background job starts with SIGINT ignored, as Ctrl+C must not
  # reach it; the game, started from a terminal, has it as it comes.
  (cd "$sheet_dir" && exec env --default-signal=INT "$work/game/kervandal" \
    --record "$work/game/session.sim") \
    >"$work/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  # The title screen over the game window: Return is GAME.
  await_windows 2 || fail "no title screen"
  sleep 1
  xdotool key Return
  await_windows 1 || fail "the title screen did not close"
  sleep 0.5
}

# The tanks of a stage, each steered to a column of its own and driven across
# in one burst of key releases: Up until it docks and the next one rises a
# little, then Down until that one is back at the bottom, where Down stops.
# A tick between two releases may let a shell hit a tank, which pushes it and
# may cost it the way, so two more tanks than a stage needs are sent, and
# rounds are started again until a stage is cleared. F2 is START.
clear_a_stage() {
  local keys=(F2) column
  for column in 0 -7 -14 -21 7 14 21; do
    for _ in $(seq "${column#-}"); do ((column < 0)) && keys+=(Left) || keys+=(Right); done
    for _ in $(seq 30); do keys+=(Up); done
    for _ in $(seq 30); do keys+=(Down); done
  done
  for _ in $(seq 20); do
    xdotool key --delay 0 "${keys[@]}"
    # Written within about a second of the stage's end, while the game plays.
    sleep 1.5
    (($(stored_best) > low_best)) && return 0
  done
  fail "no stage cleared in 20 rounds"
}

for case in "${cases[@]}"; do
  start_x
  start_window_manager
  start_game
  clear_a_stage
  best=$(stored_best)
  case $case in
    TERM | HUP | INT)
      kill -s "$case" "$game_pid"
      await_exit "$game_pid"
      expected=$((128 + $(kill -l "$case")))
      ((status == expected)) || fail "status $status, not $expected"
      check_recording >/dev/null || fail "the recording does not check out"
      ;;
    KILL)
      kill -9 "$game_pid"
      await_exit "$game_pid"
      # Whole lines only; the check says the recording was cut off.
      [[ -z "$(tail -c 1 "$work/game/session.sim")" ]] || fail "the recording ends in a part of a line"
      check=0
      check_recording >"$work/check.log" 2>&1 || check=$?
      ((check != 0)) || fail "a cut-off recording checked out"
      grep -q 'was cut off' "$work/check.log" || fail "the check did not say it was cut off"
      ;;
    xserver)
      kill -9 "$xvfb_pid"
      await_exit "$game_pid"
      ((status == 1)) || fail "status $status on a lost display"
      check_recording >/dev/null || fail "the recording does not check out"
      ;;
  esac
  [[ "$(stored_best)" == "$best" ]] || fail "the file holds $(stored_best), not $best"
  kill -9 "$xvfb_pid" 2>/dev/null || true
  echo "$case: status $status, best $best kept"
done
echo "all cases passed"

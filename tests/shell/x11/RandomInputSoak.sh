#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game under random X input for a while, run after run, each on an Xvfb
# and openbox of its own: key presses and releases, clicks, drags, pastes from
# the clipboard and the selection, resizes, moves and maximise toggles of
# whatever window is on top. Each run ends with the window manager closing
# every window, or with the X server killed under the game. Every run must end
# the game within a minute, with its best score saved, no sanitizer report,
# and no broken display connection while the server still ran.
#
#   RandomInputSoak.sh GAME SHEET_DIR [SECONDS] [SEED]
#
# SECONDS (default 60) is the whole soak's length; the log of a failed run is
# printed. Needs Xvfb, openbox, xdotool, wmctrl and xclip.
set -uo pipefail
game=$1 sheet_dir=$2 seconds=${3:-60}
RANDOM=${4:-$$}
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: ASAN_OPTIONS=detect_leaks=0

keys=(Up Up Up Down Left Right space a Return Escape Tab F1 alt+F4 ctrl+v ctrl+c shift+Insert
      ctrl+a question)
texts=("Kervandal" "$(head -c 3000 /dev/urandom | base64 -w 0)" "日本語のテキスト" "" "tick 9")

top_window() { xdotool getactivewindow 2>/dev/null || xdotool search --onlyvisible --name . | tail -n 1; }

random_action() {
  local w x y
  w=$(top_window) || return 0
  x=$((RANDOM % 1000)) y=$((RANDOM % 760))
  case $((RANDOM % 12)) in
    0 | 1 | 2) xdotool key --delay 20 "${keys[RANDOM % ${#keys[@]}]}" ;;
    3 | 4) xdotool mousemove "$x" "$y" click $((RANDOM % 3 + 1)) ;;
    5) xdotool mousemove "$x" "$y" mousedown 1 mousemove $((x + RANDOM % 200 - 100)) \
         $((y + RANDOM % 200 - 100)) mouseup 1 ;;
    6) printf '%s' "${texts[RANDOM % ${#texts[@]}]}" | timeout 5 xclip -selection clipboard -loops 1 &
       sleep 0.1
       xdotool key ctrl+v ;;
    7) printf '%s' "${texts[RANDOM % ${#texts[@]}]}" | timeout 5 xclip -selection primary -loops 1 &
       sleep 0.1
       xdotool mousemove "$x" "$y" click 2 ;;
    8) xdotool windowsize "$w" $((RANDOM % 900 + 1)) $((RANDOM % 700 + 1)) ;;
    9) wmctrl -i -r "$w" -b toggle,maximized_vert,maximized_horz ;;
    10) xdotool windowmove "$w" $((RANDOM % 800 - 100)) $((RANDOM % 600 - 100)) ;;
    11) xdotool mousemove "$x" "$y" click --repeat 3 --delay 30 1 ;;
  esac
}

runs=0 failures=0 breaks=0 end=$((SECONDS + seconds))
while ((SECONDS < end)); do
  runs=$((runs + 1))
  log="$work/run$runs.log"
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  pids+=("$xvfb")
  for _ in $(seq 300); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$work/display")"
  openbox --sm-disable >/dev/null 2>&1 &
  pids+=("$!")
  rm -rf "$work/game" && mkdir "$work/game" && cp "$game" "$work/game/kervandal"
  (cd "$sheet_dir" && exec "$work/game/kervandal" --record "$work/game/run.sim") >"$log" 2>&1 &
  app=$!
  pids+=("$app")
  for _ in $(seq 600); do
    [[ -n "$(xdotool search --onlyvisible --name '^Kervandal$' 2>/dev/null)" ]] && break
    sleep 0.1
  done
  run_end=$((SECONDS + 10 + RANDOM % 30))
  most_fds=0
  while ((SECONDS < run_end)) && kill -0 "$app" 2>/dev/null; do
    random_action >/dev/null 2>&1
    fds=$(ls "/proc/$app/fd" 2>/dev/null | wc -l)
    ((fds > most_fds)) && most_fds=$fds
    sleep "0.0$((RANDOM % 10))"
  done
  ended_early=0
  kill -0 "$app" 2>/dev/null || ended_early=1
  how=close
  if ((ended_early == 0)); then
    if ((RANDOM % 2)); then
      how=killed-x
      kill -9 "$xvfb"
    else
      # Every window, boxes first; what a modal window keeps open the
      # display's loss ends.
      for _ in 1 2 3 4 5 6; do
        for w in $(xdotool search --onlyvisible --name . 2>/dev/null | sort -rn); do
          wmctrl -i -c "$w" 2>/dev/null
          xdotool key --window "$w" Return 2>/dev/null
        done
        sleep 1
        kill -0 "$app" 2>/dev/null || break
      done
      if kill -0 "$app" 2>/dev/null; then
        how=close-then-killed-x
        kill -9 "$xvfb"
      fi
    fi
  fi
  for _ in $(seq 600); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app" 2>/dev/null; then
    status=hung
    kill -9 "$app"
  else
    wait "$app"
    status=$?
  fi
  problem=""
  grep -q 'Hiscore=' "$work/game/kervandal.ini" 2>/dev/null || problem+=" no-score-saved"
  grep -qE 'Sanitizer|runtime error' "$log" && problem+=" sanitizer-report"
  [[ $status == hung ]] && problem+=" hung"
  if grep -q 'X11 connection broke' "$log" && [[ $how != *killed-x* ]]; then
    breaks=$((breaks + 1))
    problem+=" display-connection-broke"
  fi
  printf 'run %d: %s, ended early %d, status %s, most open files %d:%s\n' "$runs" "$how" \
    "$ended_early" "$status" "$most_fds" "${problem:- ok}"
  if [[ -n "$problem" ]]; then
    failures=$((failures + 1))
    sed 's/^/    /' "$log" | head -n 60
  fi
  kill -9 "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
done
echo "$runs runs, $failures failed, $breaks broken display connections"
((failures == 0))

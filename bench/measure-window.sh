#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game under a private Xvfb beside two yardsticks, in one run:
#
#   bare   a Qt window of the game window's client size that repaints a
#          480 x 432 picture at 50 Hz (bench/kv-bare-window);
#   label  the same window with one Japanese label: loading the fonts is the
#          floor of any window that shows text;
#   game   the game, played for real: GAME on the title screen, START, then
#          the releases below; in its original Japanese texts, as the label
#          yardstick shows Japanese (English texts need fewer glyphs);
#   pad    the same game with a gamepad connected: an SDL virtual controller
#          plugged in from its start (bench/kv-game-with-pad), which the game
#          reads on every tick as it would a real one;
#   full2x the game full screen, as the player's settings start it, at 2x
#          (the screen's 1024 lines hold 455 twice): every pixel of the play
#          area a 2 x 2 block, each tick's changes redrawn at that scale.
#          Without a window manager nobody makes the window cover the screen,
#          so it stays its contents' size, 960 x 910; the black around the
#          contents would be drawn once, not per tick, so the figure is the
#          same.
#
# The games run with settings of their own (an empty settings folder, and
# for full2x one that says full screen), whatever the player's are.
#
# Without a pad the game loads no SDL; it does where the machine has no
# /dev/input to watch (a container), which then shows in the game's figures.
#
# All four get the same arrow-key releases and clicks for the same time,
# with the pointer over their window. Each is measured RUNS times, the three
# taking turns, so that a change in the machine's load meets them alike.
# Reported per run and as medians: the share of one core used while played,
# the peak memory (VmHWM), the time from start until the window is viewable
# (polled every 10 ms), and for information the X server's share of a core
# meanwhile. The ratios compare the medians; the goals of the game against
# the label window, each with its verdict, follow the table, and last the
# core share of full2x against the game's at 1x, whose goal is 1.3.
#
#   bench/measure-window.sh [BUILD_DIR] [SECONDS] [RUNS]
#
# BUILD_DIR defaults to build/ (it must hold kervandal, Dax_K.bmp,
# bench/kv-bare-window and bench/kv-game-with-pad); SECONDS defaults to 20,
# RUNS to 3. Needs Xvfb and xdotool.
set -euo pipefail
# shellcheck source=bench/MeasureSupport.sh
source "$(dirname "$0")/MeasureSupport.sh" "$@"
seconds=${2:-20}
runs=${3:-3}
require_tools Xvfb xdotool
require_files kervandal Dax_K.bmp bench/kv-bare-window bench/kv-game-with-pad
open_work app_pid xvfb_pid
start_xvfb
mkdir -p "$work/windowed" "$work/full-screen/kervandal"
printf '[Display]\nFullScreen=true\n' >"$work/full-screen/kervandal/kervandal.conf"

# Starts a program in the build folder and waits until its window named $1 is
# viewable; sets app_pid, window (its id) and startup (seconds).
launch() {
  launch_x "$1" 30 "${@:2}"
  startup=$(calc "$startup_us / 1000000")
}

# The scale the game's windows are shown at.
scale=1

# Puts the pointer where START lies on the game window's bottom bar, so that
# clicks land there and key releases go to the window under the pointer.
point_at_bar() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove "$((X + 40 * scale))" "$((Y + 440 * scale))"
}

# Clicks GAME on the title screen, which lies over the game window, then
# START at the same place of the game window's bottom bar.
start_round() {
  point_at_bar
  sleep 0.5
  xdotool click 1
  sleep 0.5
  xdotool click 1
  # Only the game window may be left on screen, or the play below is not.
  if (($(xdotool search --onlyvisible --name '^Kervandal$' | wc -l) != 1)); then
    fail "the title screen did not close"
  fi
}

press_key() { xdotool key "$1"; }
click_start() { xdotool click 1; }

# Plays the running program; sets cpu, xcpu (shares of a core) and peak (KiB).
measure() {
  local c0 c1 x0 x1 t0 t1
  c0=$(cpu_ticks "$app_pid")
  x0=$(cpu_ticks "$xvfb_pid")
  t0=$(micros)
  play
  c1=$(cpu_ticks "$app_pid")
  x1=$(cpu_ticks "$xvfb_pid")
  t1=$(micros)
  cpu=$(core_share $((c1 - c0)) $((t1 - t0)))
  xcpu=$(core_share $((x1 - x0)) $((t1 - t0)))
  peak=$(peak_kib "$app_pid")
  stop_app
  # The server may show a window for a moment after its program ended; the
  # next launch must not find it.
  for _ in $(seq 500); do
    [[ -z "$(xdotool search --onlyvisible --name '^(kv-bare-window|Kervandal)$' 2>/dev/null)" ]] &&
      break
    sleep 0.01
  done
}

record() {
  local name=$1 run=$2
  results[$name,cpu,$run]=$cpu results[$name,peak,$run]=$peak
  results[$name,start,$run]=$startup results[$name,xcpu,$run]=$xcpu
  printf '%-6s run %d: core %6.2f%%  peak %6d KiB  start %6.3fs  X server %6.2f%%\n' "$name" \
    "$run" "$(calc "$cpu * 100")" "$peak" "$startup" "$(calc "$xcpu * 100")"
}

for ((run = 1; run <= runs; ++run)); do
  launch kv-bare-window ./bench/kv-bare-window
  point_at_bar
  measure
  record bare "$run"

  launch kv-bare-window ./bench/kv-bare-window --label
  point_at_bar
  measure
  record label "$run"

  launch Kervandal env LANGUAGE=ja LANG=ja_JP.UTF-8 XDG_CONFIG_HOME="$work/windowed" ./kervandal
  start_round
  measure
  record game "$run"

  launch Kervandal env LANGUAGE=ja LANG=ja_JP.UTF-8 XDG_CONFIG_HOME="$work/windowed" \
    ./bench/kv-game-with-pad
  start_round
  measure
  record pad "$run"

  scale=2
  launch Kervandal env LANGUAGE=ja LANG=ja_JP.UTF-8 XDG_CONFIG_HOME="$work/full-screen" \
    ./kervandal
  start_round
  measure
  record full2x "$run"
  scale=1
done

verdict() { holds "$1 <= $2" && echo ok || echo OVER; }

echo
printf '%-22s %11s %11s %11s %11s %10s %10s %10s %10s\n' "medians of $runs" game pad bare \
  label game/bare game/label pad/bare pad/label
row() {
  local title=$1 metric=$2 goal=$3 format=$4 scale=$5 g p b l rb rl pb pl
  g=$(median game "$metric") p=$(median pad "$metric")
  b=$(median bare "$metric") l=$(median label "$metric")
  rb=$(calc "$g / $b") rl=$(calc "$g / $l") pb=$(calc "$p / $b") pl=$(calc "$p / $l")
  # shellcheck disable=SC2059
  printf "%-22s $format $format $format $format %10.2f %10.2f %10.2f %10.2f" "$title" \
    "$(calc "$g * $scale")" "$(calc "$p * $scale")" "$(calc "$b * $scale")" \
    "$(calc "$l * $scale")" "$rb" "$rl" "$pb" "$pl"
  if [[ -n "$goal" ]]; then
    printf '  goal <= %s: game %s/%s, pad %s/%s vs bare/label' "$goal" "$(verdict "$rb" "$goal")" \
      "$(verdict "$rl" "$goal")" "$(verdict "$pb" "$goal")" "$(verdict "$pl" "$goal")"
  fi
  echo
}
row "core share (%)" cpu 1.2 '%11.2f' 100
row "peak memory (KiB)" peak 1.4 '%11.0f' 1
row "start to window (s)" start 1.3 '%11.3f' 1
row "X server share (%)" xcpu "" '%11.2f' 100

echo
# A goal against the label window: its title, the program, the metric, the
# highest ratio allowed.
label_goal() {
  local ratio
  ratio=$(calc "$(median "$2" "$3") / $(median label "$3")")
  printf '%-40s %6.2f  goal <= %s: %s\n' "$1" "$ratio" "$4" "$(verdict "$ratio" "$4")"
}
label_goal "peak memory without a pad / label" game peak 1.15
label_goal "start to window without a pad / label" game start 1.1
label_goal "core share with a pad / label" pad cpu 1.2
ratio=$(calc "$(median full2x cpu) / $(median game cpu)")
printf '%-40s %6.2f  goal <= 1.3: %s  (%.2f%% / %.2f%% of a core)\n' \
  "core share full screen at 2x / 1x" "$ratio" "$(verdict "$ratio" 1.3)" \
  "$(calc "$(median full2x cpu) * 100")" "$(calc "$(median game cpu) * 100")"

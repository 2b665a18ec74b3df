#!/usr/bin/env bash
# Measures the game under a private Xvfb beside a bare Qt window of the same
# size repainted at 50 Hz, in the same run: the share of one core used while
# playing, the peak memory (VmHWM) and the time from start to the window on
# screen. The game is played for real: GAME on the title screen, START, then
# arrow-key releases for the whole measurement.
#
#   bench/measure-window.sh [BUILD_DIR] [SECONDS]
#
# BUILD_DIR defaults to build/ (it must hold kervandal, Dax_K.bmp and
# bench/kv-bare-window); SECONDS defaults to 20. Needs Xvfb and xdotool.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-20}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "measure-window: $tool is missing" >&2; exit 2; }
done
for file in kervandal Dax_K.bmp bench/kv-bare-window; do
  [[ -e "$build/$file" ]] || { echo "measure-window: $build/$file is missing" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

calc() { awk "BEGIN { printf \"%.6f\\n\", $* }"; }
holds() { awk "BEGIN { exit !($*) }"; }

# A display of our own: Xvfb picks a free number and writes it to the file.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
display=$(head -n 1 "$work/display")
[[ -n "$display" ]] || { echo "measure-window: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled:

clock_ticks=$(getconf CLK_TCK)
now() { date +%s.%N; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# Starts a program in the build folder and waits until a window named $2 is
# on screen; sets app_pid and startup (seconds).
launch() {
  local program=$1 title=$2 t0
  t0=$(now)
  (cd "$build" && exec "$program" >"$work/app.log" 2>&1) &
  app_pid=$!
  timeout 30 xdotool search --sync --onlyvisible --name "^${title}\$" >/dev/null
  startup=$(calc "$(now) - $t0")
}

# Clicks GAME on the title screen, which lies over the game window, then
# START at the same place of the game window's bottom bar.
start_round() {
  local id x y
  id=$(xdotool search --onlyvisible --name '^Kervandal$' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$id")"
  x=$((X + 40)) y=$((Y + 440))
  sleep 0.5
  xdotool mousemove "$x" "$y" click 1
  sleep 0.5
  xdotool mousemove "$x" "$y" click 1
  # Only the game window may be left on screen, or the play below is not.
  if (($(xdotool search --onlyvisible --name '^Kervandal$' | wc -l) != 1)); then
    echo "measure-window: the title screen did not close" >&2
    exit 1
  fi
}

# Arrow-key releases for the whole measurement: mostly Up, now and then a
# sidestep; a new START every few seconds in case the round ended.
play() {
  local end i=0
  end=$(calc "$(now) + $seconds")
  while holds "$(now) < $end"; do
    case $((i % 10)) in
      3) xdotool key Left ;;
      7) xdotool key Right ;;
      *) xdotool key Up ;;
    esac
    ((++i % 50 == 0)) && xdotool click 1
    sleep 0.1
  done
}

# Measures the running program over the play (or idle) period.
measure() {
  local action=$1 c0 c1 t0 t1
  c0=$(cpu_ticks "$app_pid")
  t0=$(now)
  if [[ "$action" == play ]]; then play; else sleep "$seconds"; fi
  c1=$(cpu_ticks "$app_pid")
  t1=$(now)
  cpu=$(calc "($c1 - $c0) / $clock_ticks / ($t1 - $t0)")
  peak=$(peak_kib "$app_pid")
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

launch ./bench/kv-bare-window kv-bare-window
measure idle
bare_cpu=$cpu bare_peak=$peak bare_start=$startup

launch ./kervandal Kervandal
start_round
measure play
game_cpu=$cpu game_peak=$peak game_start=$startup

ratio() { calc "$1 / $2"; }
verdict() { holds "$1 <= $2" && echo ok || echo OVER; }
cpu_ratio=$(ratio "$game_cpu" "$bare_cpu")
mem_ratio=$(ratio "$game_peak" "$bare_peak")
start_ratio=$(ratio "$game_start" "$bare_start")
printf '%-22s %12s %12s %8s %8s %s\n' "" game bare ratio goal ""
printf '%-22s %11.1f%% %11.1f%% %8.2f %8s %s\n' "core share" \
  "$(calc "$game_cpu * 100")" "$(calc "$bare_cpu * 100")" "$cpu_ratio" "<= 1.5" \
  "$(verdict "$cpu_ratio" 1.5)"
printf '%-22s %9d KiB %9d KiB %8.2f %8s %s\n' "peak memory (VmHWM)" "$game_peak" "$bare_peak" \
  "$mem_ratio" "<= 1.5" "$(verdict "$mem_ratio" 1.5)"
printf '%-22s %11.3fs %11.3fs %8.2f %8s %s\n' "start to window" "$game_start" "$bare_start" \
  "$start_ratio" "<= 2" "$(verdict "$start_ratio" 2)"

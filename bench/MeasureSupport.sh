# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The globals below are the sourcing script's to set and read.
# shellcheck disable=SC2034,SC2154
# What the bench/measure-*.sh scripts share: checking their tools and files, a
# scratch folder cleaned up on exit, a private Xvfb, starting a program until
# its window shows, a program's share of a core and peak memory, the played
# key releases and the medians of the runs. Sourced with the script's
# arguments, the first of which names the build folder (build/ when none);
# play and median want the script to set seconds and runs.

# Named in the messages as the script that sourced this file.
script_name=$(basename "$0" .sh)
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)

calc() { awk "BEGIN { printf \"%.6f\\n\", $* }"; }
holds() { awk "BEGIN { exit !($*) }"; }
# Microseconds since the epoch, without starting a process.
micros() { echo "${EPOCHREALTIME/./}"; }

fail() {
  echo "$script_name: $1" >&2
  exit "${2:-1}"
}

require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing" 2
  done
}

# Files the script needs in the build folder.
require_files() {
  local file
  for file in "$@"; do
    [[ -e "$build/$file" ]] || fail "$build/$file is missing" 2
  done
}

# Makes the scratch folder work and, on exit, ends the processes whose ids the
# named variables hold (in that order, an empty one skipped), waits for them
# and removes the folder. The variables start empty.
open_work() {
  local name
  work=$(mktemp -d)
  ended_on_exit=("$@")
  for name in "$@"; do declare -g "$name="; done
  trap close_work EXIT
}
close_work() {
  local name
  for name in "${ended_on_exit[@]}"; do
    if [[ -n "${!name}" ]]; then kill "${!name}" 2>/dev/null || true; fi
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}

# A display of our own: Xvfb picks a free number and writes it to the file.
# Sets xvfb_pid and points the programs started later at it.
start_xvfb() {
  local display
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  display=$(head -n 1 "$work/display")
  [[ -n "$display" ]] || fail "Xvfb did not start"
  export DISPLAY=":$display" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled:
}

# Starts a program in the build folder and polls every 10 ms until an X window
# named $1 is viewable, giving up after $2 seconds; sets app_pid, window (its
# id) and startup_us (microseconds from the start until then).
launch_x() {
  local title=$1 t0 deadline
  t0=$(micros)
  deadline=$((t0 + $2 * 1000000))
  shift 2
  (cd "$build" && exec "$@" >"$work/app.log" 2>&1) &
  app_pid=$!
  until window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1) &&
    [[ -n "$window" ]]; do
    if (($(micros) >= deadline)) || ! kill -0 "$app_pid" 2>/dev/null; then
      echo "$script_name: no window $title; its output:" >&2
      cat "$work/app.log" >&2
      exit 1
    fi
    sleep 0.01
  done
  startup_us=$(($(micros) - t0))
}

# Ends the program started last and waits for it.
stop_app() {
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

clock_ticks=$(getconf CLK_TCK)
# The processor time a process has used (user and system, in clock ticks); 0
# for no process.
cpu_ticks() { [[ -n "$1" ]] && awk '{ print $14 + $15 }' "/proc/$1/stat" || echo 0; }
# The share of one core that $1 clock ticks make of $2 microseconds.
core_share() { calc "$1 / $clock_ticks / ($2 / 1000000)"; }
peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# Arrow-key releases for $seconds: mostly Up, now and then a sidestep; a click
# every few seconds (a new START in case the round ended). The script defines
# press_key (releases the key named $1) and click_start.
play() {
  local end i=0
  end=$(($(micros) + seconds * 1000000))
  while (($(micros) < end)); do
    case $((i % 10)) in
      3) press_key Left ;;
      7) press_key Right ;;
      *) press_key Up ;;
    esac
    ((++i % 50 == 0)) && click_start
    sleep 0.1
  done
}

# Figures by results[NAME,METRIC,RUN]; median NAME METRIC is that over the runs.
declare -A results
median() {
  local name=$1 metric=$2 run values=()
  for ((run = 1; run <= runs; ++run)); do values+=("${results[$name,$metric,$run]}"); done
  printf '%s\n' "${values[@]}" | sort -g | awk '{ v[NR] = $1 } END {
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

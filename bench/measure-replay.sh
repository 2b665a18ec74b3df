#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures how the game starts the replay of a long recording under a private
# Xvfb: the time from start until its window is viewable (polled every 10 ms)
# and the peak memory (VmHWM) two seconds later, when the replay is under
# way. The recording is made up here: SIZE_MB megabytes of ticks, arrow-key
# releases and now and then a START, as the game records them.
#
#   bench/measure-replay.sh [BUILD_DIR] [SIZE_MB] [RUNS]
#
# BUILD_DIR defaults to build/ (it must hold kervandal and Dax_K.bmp); SIZE_MB
# defaults to 50, RUNS to 3. Needs Xvfb and xdotool.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
size_mb=${2:-50}
runs=${3:-3}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "measure-replay: $tool is missing" >&2; exit 2; }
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

awk -v size=$((size_mb * 1000000)) 'BEGIN {
  srand(7)
  split("38 38 38 37 39 40", keys, " ")
  printf "hiscore 0\nstart\n"
  for (written = 0; written < size; written += length(line)) {
    line = sprintf("tick %d\nkey %d\n", 1 + int(rand() * 9), keys[1 + int(rand() * 6)])
    if (rand() < 0.002) line = line "start\n"
    printf "%s", line
  }
  printf "# expect: {}\nstate\n"
}' >"$work/long.sim"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
display=$(head -n 1 "$work/display")
[[ -n "$display" ]] || { echo "measure-replay: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled:
micros() { echo "${EPOCHREALTIME/./}"; }

for ((run = 1; run <= runs; ++run)); do
  t0=$(micros)
  (cd "$build" && exec ./kervandal --replay "$work/long.sim" >"$work/app.log" 2>&1) &
  app_pid=$!
  until [[ -n "$(xdotool search --onlyvisible --name '^Kervandal - replay$' 2>/dev/null)" ]]; do
    if (($(micros) - t0 > 300000000)) || ! kill -0 "$app_pid" 2>/dev/null; then
      echo "measure-replay: no replay window; its output:" >&2
      cat "$work/app.log" >&2
      exit 1
    fi
    sleep 0.01
  done
  startup=$(awk "BEGIN { printf \"%.3f\", ($(micros) - $t0) / 1000000 }")
  sleep 2
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app_pid/status")
  printf 'run %d: window after %ss, peak %d KiB (%d MB recording)\n' "$run" "$startup" "$peak" \
    "$size_mb"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  sleep 0.5
done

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
# shellcheck source=bench/MeasureSupport.sh
source "$(dirname "$0")/MeasureSupport.sh" "$@"
size_mb=${2:-50}
runs=${3:-3}
require_tools Xvfb xdotool
open_work app_pid xvfb_pid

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

start_xvfb

for ((run = 1; run <= runs; ++run)); do
  launch_x 'Kervandal - replay' 300 ./kervandal --replay "$work/long.sim"
  startup=$(awk "BEGIN { printf \"%.3f\", $startup_us / 1000000 }")
  sleep 2
  peak=$(peak_kib "$app_pid")
  printf 'run %d: window after %ss, peak %d KiB (%d MB recording)\n' "$run" "$startup" "$peak" \
    "$size_mb"
  stop_app
  sleep 0.5
done

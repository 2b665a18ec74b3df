#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game under a private headless sway beside the bare Qt window of
# bench/measure-window.sh, in one run, on both ways a Wayland desktop runs it:
# natively (QT_QPA_PLATFORM=wayland) and under XWayland (xcb).
#
#   bare   a Qt window of the game window's client size that repaints a
#          480 x 432 picture at 50 Hz (bench/kv-bare-window);
#   game   the game, played for real: GAME on the title screen, START, then
#          arrow-key releases, in its original Japanese texts.
#
# Both get the same key releases (wtype) and clicks (the tests'
# kv-virtual-pointer) for the same time. Each is measured RUNS times, taking
# turns, so that a change in the machine's load meets them alike. Reported per
# run and as medians: the share of one core used while played, and for
# information sway's (and XWayland's) share meanwhile.
#
#   bench/measure-wayland.sh [BUILD_DIR] [SECONDS] [RUNS]
#
# BUILD_DIR defaults to build/ (it must hold kervandal, Dax_K.bmp,
# bench/kv-bare-window and tests/shell/kv-virtual-pointer); SECONDS defaults
# to 20, RUNS to 3. Needs sway, xwayland, wtype and setpriv; runs as root,
# starting sway as the user nobody, as the Wayland tests do.
set -euo pipefail
# shellcheck source=bench/MeasureSupport.sh
source "$(dirname "$0")/MeasureSupport.sh" "$@"
seconds=${2:-20}
runs=${3:-3}
require_tools sway Xwayland wtype swaymsg setpriv xhost
require_files kervandal Dax_K.bmp bench/kv-bare-window tests/shell/kv-virtual-pointer
pointer="$build/tests/shell/kv-virtual-pointer"

open_work app_pid holder_pid sway_pid
chmod 755 "$work"

# Sway as in the Wayland tests: headless, drawing in memory, floating windows
# without borders over an orange desktop, XWayland letting root in.
mkdir -m 700 "$work/runtime"
chown nobody:nogroup "$work/runtime"
cat >"$work/config" <<'EOF'
output * bg #ff8000 solid_color
output * mode 1280x1024
xwayland enable
default_border none
default_floating_border none
focus_follows_mouse no
for_window [title=".*"] floating enable
input type:keyboard repeat_delay 250
input type:keyboard repeat_rate 30
exec sh -c 'xhost +si:localuser:root >/dev/null && echo "$DISPLAY" > "$XDG_RUNTIME_DIR/display.tmp" && mv "$XDG_RUNTIME_DIR/display.tmp" "$XDG_RUNTIME_DIR/display"'
EOF
chmod 644 "$work/config"
setpriv --reuid=nobody --regid=nogroup --clear-groups --pdeathsig=TERM \
  env -i PATH=/usr/bin:/bin HOME="$work/runtime" XDG_RUNTIME_DIR="$work/runtime" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$work/config" >"$work/sway.log" 2>&1 &
sway_pid=$!
for _ in $(seq 300); do [[ -s "$work/runtime/display" ]] && break; sleep 0.1; done
[[ -s "$work/runtime/display" ]] || fail "sway did not start"
x_display=$(cat "$work/runtime/display")
mkdir -m 700 "$work/client-runtime"
export XDG_RUNTIME_DIR="$work/client-runtime" WAYLAND_DISPLAY="$work/runtime/wayland-1"
SWAYSOCK=$(ls "$work"/runtime/sway-ipc.*.sock)
export SWAYSOCK DBUS_SESSION_BUS_ADDRESS=disabled:
# A pointer stays plugged in throughout: sway 1.7 can crash when the seat's
# last pointer goes away moments after it came.
"$pointer" hold &
# shellcheck disable=SC2034 # ended on exit, by its name given to open_work
holder_pid=$!
# wlroots starts XWayland apart from sway; it is found by its display.
xwayland_pid() { pgrep -f "^Xwayland $x_display " || true; }

windows_named() { swaymsg -t get_tree -r | grep -c "\"name\": \"$1\"" || true; }

# Starts a program in the build folder on a platform (wayland or xcb) and waits
# until sway maps a window named $1; sets app_pid.
launch() {
  local title=$1 platform=$2 deadline
  shift 2
  deadline=$(($(micros) + 30000000))
  (cd "$build" && QT_QPA_PLATFORM=$platform DISPLAY=$x_display exec "$@" >"$work/app.log" 2>&1) &
  app_pid=$!
  until (($(windows_named "$title") > 0)); do
    if (($(micros) >= deadline)) || ! kill -0 "$app_pid" 2>/dev/null; then
      echo "measure-wayland: no window $title; its output:" >&2
      cat "$work/app.log" >&2
      exit 1
    fi
    sleep 0.05
  done
  sleep 0.5
}

# Sway centres a floating window: the game's 480 x 455 lies at (400, 284).
# START lies where GAME does on the title screen, on the bar along the bottom.
click_bar() { "$pointer" 1280 1024 440 724 left; }

start_round() {
  click_bar
  sleep 0.5
  click_bar
  if (($(windows_named Kervandal) != 1)); then
    fail "the title screen did not close"
  fi
}

press_key() { wtype -k "$1"; }
click_start() { click_bar; }

# Plays the running program; sets cpu and server (shares of a core).
measure() {
  local c0 c1 s0 s1 x0 x1 t0 t1 xw
  xw=$(xwayland_pid)
  c0=$(cpu_ticks "$app_pid") s0=$(cpu_ticks "$sway_pid") x0=$(cpu_ticks "$xw")
  t0=$(micros)
  play
  c1=$(cpu_ticks "$app_pid") s1=$(cpu_ticks "$sway_pid") x1=$(cpu_ticks "$xw")
  t1=$(micros)
  cpu=$(core_share $((c1 - c0)) $((t1 - t0)))
  server=$(core_share $((s1 - s0 + x1 - x0)) $((t1 - t0)))
  stop_app
  for _ in $(seq 500); do
    (($(windows_named Kervandal) + $(windows_named kv-bare-window) == 0)) && break
    sleep 0.01
  done
}

record() {
  local name=$1 run=$2
  results[$name,cpu,$run]=$cpu results[$name,server,$run]=$server
  printf '%-14s run %d: core %6.2f%%  sway+XWayland %6.2f%%\n' "$name" "$run" \
    "$(calc "$cpu * 100")" "$(calc "$server * 100")"
}

for ((run = 1; run <= runs; ++run)); do
  for platform in wayland xcb; do
    launch kv-bare-window "$platform" ./bench/kv-bare-window
    "$pointer" 1280 1024 440 724
    measure
    record "bare-$platform" "$run"

    launch Kervandal "$platform" env LANGUAGE=ja LANG=ja_JP.UTF-8 ./kervandal
    start_round
    measure
    record "game-$platform" "$run"
  done
done

echo
printf '%-26s %10s %10s %10s\n' "medians of $runs, core share (%)" game bare game/bare
for platform in wayland xcb; do
  g=$(median "game-$platform" cpu) b=$(median "bare-$platform" cpu)
  printf '%-26s %10.2f %10.2f %10.2f\n' "QT_QPA_PLATFORM=$platform" "$(calc "$g * 100")" \
    "$(calc "$b * 100")" "$(calc "$g / $b")"
  g=$(median "game-$platform" server) b=$(median "bare-$platform" server)
  printf '%-26s %10.2f %10.2f\n' "  sway+XWayland meanwhile" "$(calc "$g * 100")" \
    "$(calc "$b * 100")"
done

# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What the X11 tests that run the game as a process of its own share, sourced
# by them: a scratch folder, the processes they start, killed at exit, Xvfb
# and openbox of their own, and the wait for the game's end. A script that
# sources this gives its own `fail` after it to say more.

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: ASAN_OPTIONS=detect_leaks=0

# Starts an Xvfb of our own; sets DISPLAY and xvfb_pid. Without -noreset the
# server resets when its last client goes: wmctrl's first look, made before
# openbox has connected, then made openbox fail to open the display now and
# then.
start_x() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  for _ in $(seq 300); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  [[ -s "$work/display" ]] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
}

# Starts openbox on DISPLAY and waits until it manages the screen. Should it
# not, what openbox said, and whether it still runs, go with the failure.
start_window_manager() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  local openbox=$!
  pids+=("$openbox")
  for _ in $(seq 300); do wmctrl -m >/dev/null 2>&1 && return 0; sleep 0.1; done
  kill -0 "$openbox" 2>/dev/null && echo "openbox runs on $DISPLAY" >&2 ||
    echo "openbox has ended" >&2
  sed 's/^/  openbox: /' "$work/openbox.log" >&2
  fail "openbox did not start"
}

# Waits up to a minute for process $1 to end; sets status as a shell shows it.
await_exit() {
  for _ in $(seq 600); do
    kill -0 "$1" 2>/dev/null || { wait "$1" && status=0 || status=$?; return 0; }
    sleep 0.1
  done
  fail "the game did not end"
}

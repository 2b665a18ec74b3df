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

# Starts an Xvfb of our own; sets DISPLAY and xvfb_pid. Its display is one
# it locks itself (/tmp/.X<n>-lock), as mutter, KWin and sway lock theirs,
# and from a range above the ones they and the servers that pick their own
# display (-displayfd, which locks none) take: no other server can take it
# or its socket while ours runs. A display already locked makes Xvfb end at
# once, and the next one is tried.
start_x() {
  local first=$((200 + $$ % 300)) display
  for ((display = first; display < first + 100; display++)); do
    rm -f "$work/display"
    Xvfb ":$display" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
      3>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    # Ready once it has written its display; gone when the display was taken.
    for _ in $(seq 600); do
      kill -0 "$xvfb_pid" 2>/dev/null && [[ ! -s "$work/display" ]] || break
      sleep 0.05
    done
    if [[ -s "$work/display" ]]; then
      pids+=("$xvfb_pid")
      export DISPLAY=":$(head -n 1 "$work/display")"
      return 0
    fi
  done
  fail "Xvfb did not start"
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

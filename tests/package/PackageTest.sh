#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and tries it the way a player meets it: checks its
# file list and runs lintian on it, unpacks it into a scratch root and starts
# the unpacked game as the unprivileged user "nobody", from another working
# directory, under Xvfb with a window manager. The title screen must come up,
# a round must run, closing the window through the window manager must end the
# program with status 0, and the best score must land in that user's XDG data
# folder. A second run over a freshly unpacked package must find it again.
# Before those the game runs once as root, whose score lands in root's data
# folder as well; a stray score file that such a run left beside the program
# in older releases is then passed over, and no run changes a file or folder
# of the package.
#
#   PackageTest.sh SOURCE_DIR PACKAGE_BUILD_DIR
#
# Runs as root, as the test command does.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Retries a command for up to ten seconds.
wait_for() {
  for _ in $(seq 100); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# ---- Inside the X server: the game as the player sees it ----

# The game's windows are all called "Kervandal"; the error box carries the
# application title instead (so does a hidden window of the toolkit's own).
visible_windows() { xdotool search --onlyvisible --name '^Kervandal$' 2>/dev/null || true; }
window_count_is() { [[ $(visible_windows | wc -l) -eq $1 ]]; }
no_error_box() { ! xdotool search --onlyvisible --name '^Dax_K$' >/dev/null 2>&1; }

# Starts the unpacked game as nobody (or as root, given "root"), from a folder
# without a tile sheet.
start_game() {
  local as=(setpriv --reuid=nobody --regid=nogroup --clear-groups) home=$scratch/home
  if [[ ${1:-} == root ]]; then
    as=()
    home=$scratch/roothome
  fi
  (
    cd "$scratch/elsewhere"
    exec "${as[@]}" \
      env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$DISPLAY" \
      XAUTHORITY="$scratch/Xauthority" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: \
      timeout 120 "$scratch/root/usr/games/kervandal"
  ) >>"$scratch/game.log" 2>&1 &
  game_pid=$!
}

# Every file and folder of the unpacked package with its size, mode and time.
package_tree() { (cd "$scratch/root" && find . -printf '%p %y %s %m %T@\n' | sort); }

# The title screen opens over the game window and takes the focus; GAME, at
# the left of its bottom bar, closes it. Prints the game window.
pass_title_screen() {
  wait_for window_count_is 2 || fail "the title screen did not come up"
  no_error_box || fail "an error box came up"
  local title
  title=$(xdotool getactivewindow)
  xdotool mousemove --window "$title" 40 440 click 1
  wait_for window_count_is 1 || fail "GAME did not close the title screen"
  visible_windows
}

# A copy of the whole screen as the X server holds it.
snapshot() { cp "$scratch/fb/Xvfb_screen0" "$scratch/$1"; }

play_a_round() {
  local window=$1
  # Nothing moves before START: two pictures of the idle play area agree.
  xdotool mousemove --window "$window" 240 200
  sleep 1
  snapshot idle1
  sleep 0.3
  snapshot idle2
  cmp -s "$scratch/idle1" "$scratch/idle2" || fail "the screen changes before START"
  # START lies where GAME was; then the arrow keys, released as they count.
  xdotool mousemove --window "$window" 40 440 click 1
  xdotool mousemove --window "$window" 240 200
  xdotool key Up Up Left Right Up
  sleep 0.2
  snapshot round1
  sleep 0.3
  snapshot round2
  ! cmp -s "$scratch/round1" "$scratch/round2" || fail "nothing moves after START"
  no_error_box || fail "an error box came up during the round"
}

# WM_DELETE_WINDOW through the window manager, as its close box sends it.
close_and_check_status() {
  local window=$1 status=0
  wmctrl -i -c "$window"
  wait "$game_pid" || status=$?
  [[ $status -eq 0 ]] || fail "the game ended with status $status"
}

in_x() {
  scratch=$1
  # The game runs as nobody, who may not read root's X cookie: it gets a copy.
  install -o nobody -m 600 "$XAUTHORITY" "$scratch/Xauthority"
  openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
  wm_pid=$!
  trap 'kill "$wm_pid" 2>/dev/null || true' EXIT
  wait_for wmctrl -m || fail "openbox did not start"

  local window
  # Root, who may write beside the program, keeps the score in root's own
  # data folder all the same.
  local tree root_ini="$scratch/roothome/.local/share/kervandal/kervandal.ini"
  tree=$(package_tree)
  start_game root
  window=$(pass_title_screen)
  close_and_check_status "$window"
  grep -qx 'Hiscore=0' "$root_ini" || fail "root's score is not in root's data folder"
  [[ "$(package_tree)" == "$tree" ]] || fail "root's run changed the package's folders"

  # A score file left beside the program by an older release run as root.
  printf '[Score]\nHiscore=999\n' >"$scratch/root/usr/games/kervandal.ini"
  tree=$(package_tree)
  local ini="$scratch/home/.local/share/kervandal/kervandal.ini"
  start_game
  window=$(pass_title_screen)
  play_a_round "$window"
  close_and_check_status "$window"
  [[ -f $ini ]] || fail "no score file in the player's data folder"
  grep -qx 'Hiscore=0' "$ini" || fail "unexpected score file: $(cat "$ini")"
  [[ $(stat -c %U "$ini") == nobody ]] || fail "the score file does not belong to the player"
  [[ "$(package_tree)" == "$tree" ]] || fail "the player's run changed the package's folders"
  rm "$scratch/root/usr/games/kervandal.ini"

  # A best score from earlier runs survives the package unpacked over it again
  # and is read back: the close writes it unchanged.
  printf '[Score]\nHiscore=350\n' >"$ini"
  dpkg-deb -x "$deb" "$scratch/root"
  start_game
  window=$(pass_title_screen)
  close_and_check_status "$window"
  grep -qx 'Hiscore=350' "$ini" || fail "the best score was not kept: $(cat "$ini")"
}

if [[ ${1:-} == --in-x ]]; then
  deb=$3
  in_x "$2"
  exit 0
fi

# ---- Outside: build, inspect, unpack ----

source_dir=$1
build=$2
here=$(cd "$(dirname "$0")" && pwd)
# At a lower priority: the tests against real servers run beside this one.
deb=$(nice -n 10 "$source_dir/scripts/package" --no-setup "$build" | tail -n 1)
[[ -f $deb ]] || fail "no package built"

listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
diff -u "$here/files.txt" - <<<"$listed" || fail "the package's files differ from files.txt"

lintian --fail-on error "$deb" || fail "lintian found errors"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
mkdir "$scratch/root" "$scratch/home" "$scratch/roothome" "$scratch/elsewhere" "$scratch/fb"
chown nobody:nogroup "$scratch/home" "$scratch/elsewhere"
dpkg-deb -x "$deb" "$scratch/root"

launcher="$scratch/root/usr/share/applications/io.github.kervandal.kervandal.desktop"
grep -qx 'Exec=/usr/games/kervandal' "$launcher" || fail "the launcher names another program"
! grep -q '^Path=' "$launcher" || fail "the launcher sets a working folder"

# The packed metainfo says what the game plays with and needs, who makes it,
# its colours and this release's notes.
"$here/MetainfoCheck.py" \
  "$scratch/root/usr/share/metainfo/io.github.kervandal.kervandal.metainfo.xml" "$source_dir" ||
  fail "the metainfo lacks a part"

# The session runner finds the installed sheet from anywhere too.
(cd "$scratch/elsewhere" && printf 'start\ntick 5\nstate\n' |
  setpriv --reuid=nobody --regid=nogroup --clear-groups "$scratch/root/usr/games/kervandal-sim" |
  grep -q '"playing":true') || fail "kervandal-sim did not play from another folder"

# The installed game names its release from a text console, with no display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$scratch/root/usr/games/kervandal" --version |
  grep -q '^kervandal (Kervandal) ' || fail "kervandal --version did not answer without a display"

# The other tests' X servers run beside this one and take the lowest free
# displays themselves (Xvfb -displayfd); xvfb-run's own search, which checks
# a display's lock and only then starts its server, begins well above them.
status=0
xvfb-run -a -n 99 -s "-screen 0 1024x768x24 -fbdir $scratch/fb" "$0" --in-x "$scratch" "$deb" ||
  status=$?
if [[ $status -ne 0 ]]; then
  echo "--- the game's output:" >&2
  cat "$scratch/game.log" >&2 || true
  exit "$status"
fi
echo "The package installs, passes lintian and plays as an unprivileged user."

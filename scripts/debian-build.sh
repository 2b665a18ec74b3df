# SPDX-License-Identifier: GPL-3.0-or-later
# How a build is configured for the Debian package, sourced by scripts/package
# and by scripts/test, whose optimised build is configured the same way and
# packed by the package test: Debian's hardening flags, and the Debian layout
# (the game in /usr/games, its data in /usr/share/games/kervandal).
#
# Debian's flags bring -g for a package of debugging symbols; cpack makes
# none and strips the programs, so -g would only cost compile time.
# CMake takes the flags from the environment when it first configures a build:
# run debian_configure in a subshell where other builds are configured too.

debian_layout=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games
  -DKV_INSTALL_DATADIR=share/games/kervandal)

# debian_configure SOURCE_DIR BUILD_DIR [CMAKE_ARGUMENT...]
debian_configure() {
  local source=$1 build=$2 flags
  shift 2
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  flags() { dpkg-buildflags --get "$1" | sed -E 's/(^| )-g( |$)/\1\2/'; }
  CFLAGS="$(flags CFLAGS) $(flags CPPFLAGS)"
  CXXFLAGS="$(flags CXXFLAGS) $(flags CPPFLAGS)"
  LDFLAGS=$(flags LDFLAGS)
  export CFLAGS CXXFLAGS LDFLAGS
  cmake -S "$source" -B "$build" -G Ninja "${debian_layout[@]}" "$@" >/dev/null
}

# Whether BUILD_DIR is configured the Debian way.
debian_configured() {
  local cache=$1/CMakeCache.txt
  grep -qx 'CMAKE_INSTALL_PREFIX:PATH=/usr' "$cache" &&
    grep -qx 'CMAKE_INSTALL_BINDIR:PATH=games' "$cache" &&
    grep -qx 'KV_INSTALL_DATADIR:STRING=share/games/kervandal' "$cache"
}

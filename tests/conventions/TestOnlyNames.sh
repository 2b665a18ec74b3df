#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Nothing in the programs exists for tests only: no header of the shell or the
# session makes a test its friend, and every function such a header declares
# is used by the programs somewhere besides that declaration. A test reaches
# the windows through what the programs use too, and what tests alone need
# lives in targets only they link (session/WholeScript.h).
# Fails naming each such friend and each name that only tests use.
# Usage: TestOnlyNames.sh SOURCE_DIR
set -euo pipefail
cd "$1"
failed=0
if grep -nE '\bfriend +(class|struct) +[A-Za-z0-9_:]*(Test|Probe)\b|FRIEND_TEST' shell/*.h session/*.h; then
  echo "shell/, session/: a test reaches a window or the session as the programs do, not as a friend"
  failed=1
fi
# Every name that a header of the shell or the session declares with a
# parenthesis after it, counted where the programs' sources use it: outside
# that header, outside comments, and not where a line starting at its first
# column defines it as Class::Name(.
sources=$(find platform game render session shell tools -name '*.h' -o -name '*.cpp' | sort)
# shellcheck disable=SC2086
awk '
  FNR == 1 { header = FILENAME ~ /^(shell|session)\// && FILENAME ~ /\.h$/ &&
                      FILENAME != "session/WholeScript.h" }
  /^ *\/\// { next }
  {
    line = $0
    while (match(line, /[A-Za-z_][A-Za-z0-9_]*/)) {
      name = substr(line, RSTART, RLENGTH)
      before = substr(line, 1, RSTART - 1)
      after = substr(line, RSTART + RLENGTH, 1)
      line = substr(line, RSTART + RLENGTH)
      if (header && name ~ /^[A-Z][A-Za-z0-9]*$/ && name ~ /[a-z]/ && after == "(") {
        declared[FILENAME " " name]++
      }
      if ($0 ~ /^[^ ]/ && before ~ /::$/ && after == "(") continue
      used[name]++
      usedIn[FILENAME " " name]++
    }
  }
  END {
    for (key in declared) {
      split(key, part, " ")
      if (used[part[2]] == usedIn[key]) {
        print part[1] ": " part[2] " is used by tests only"
        found = 1
      }
    }
    exit found
  }' $sources || failed=1
exit "$failed"

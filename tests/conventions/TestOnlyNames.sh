#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Nothing in the programs exists for tests only. In every layer (platform,
# platform/devices, game, render, session, shell, tools) no header makes a test
# its friend, and every function, method and constructor that a header
# declares in public is used by the programs outside that header and its own
# .cpp (Name.h and Name.cpp side by side). A name that only tests use goes, and
# the tests check what the programs use; a name that only its own .cpp uses
# belongs in that file's anonymous namespace. What tests alone need lives in
# targets only they link.
# Fails naming each such friend and each such name.
# Usage: TestOnlyNames.sh SOURCE_DIR
set -euo pipefail
cd "$1"
failed=0

# The headers of the targets that only tests, benchmarks and fuzz targets link
# (kv_render_whole_steps, kv_whole_script): neither checked nor a use.
testOnly='^(render/WholePictureSteps|session/WholeScript)\.h$'

# The few parts of the programs that their header declares although only their
# own .cpp uses them, for tests that check them case by case, each with why:
# - ShellHitsTank, the hit box, a small pure test of the rules: its test checks
#   each edge pixel by pixel, where a whole tick would move the shell and could
#   drown or push the tank first.
# - LanguageFor: its test hands it a table of the desktop's language lists,
#   which a test process cannot change (the X server tests start the game).
# - The settings file's text functions: the fuzz target feeds them text in
#   memory, millions of files' worth, instead of writing each to a disk.
# - The hall of fame's text functions, for the same reason.
# - ReplayRound: its tests compare the result a recording replays to with the
#   live game's, where CheckEntry, which the programs use, answers only yes or
#   no.
kept='
game/Tick.h ShellHitsTank
shell/Translations.h LanguageFor
platform/IniFile.h FindIniValue
platform/IniFile.h ReadIniString
platform/IniFile.h PlanIniWrite
platform/IniFile.h Pieces
platform/IniFile.h ParseIniInteger
session/HallOfFameFile.h HallOfFameText
session/HallOfFameFile.h ParseHallOfFame
session/RoundReplay.h ReplayRound
'

sources=$(find platform game render session shell tools -name '*.h' -o -name '*.cpp' |
          grep -Ev "$testOnly" | sort)
headers=$(grep -E '\.h$' <<<"$sources")

# shellcheck disable=SC2086
if grep -nE '\bfriend +(class|struct) +[A-Za-z0-9_:]*(Test|Probe)\b|FRIEND_TEST' $headers; then
  echo "a test reaches the programs' classes as the programs do, not as a friend"
  failed=1
fi

# Every name in the sources counts as a use, except where a declaration or a
# definition names it: in a header, a name whose line before it holds only the
# declaration's words (none for a constructor); in a .cpp, the same on a line
# that starts at its first column ("void Class::Name(", "bool Name("). An
# override uses the name it overrides, which must be public for it. Comments
# and string literals are left out. Only what a header declares in public is
# checked: a private member serves its own class.
# shellcheck disable=SC2086
if ! awk -v kept="$kept" '
  BEGIN {
    count = split(kept, entries, "\n")
    for (i = 1; i <= count; ++i) if (entries[i] != "") exempt[entries[i]] = 1
    declaration = "^[ \t]*([A-Za-z_][A-Za-z0-9_:<>,*& ]*[ *&>:])?~?$"
    statement = "^[ \t]*(return|case|else|throw|new|delete|do|goto)[^A-Za-z0-9_]"
    override = "\\)[^;{]*[^A-Za-z0-9_](override|final)([^A-Za-z0-9_]|$)"
  }
  FNR == 1 {
    header = FILENAME ~ /\.h$/
    hidden = 0
    own = FILENAME
    sub(/\.(h|cpp)$/, "", own)
  }
  /^[ \t]*\/\// { next }
  header && /^ ?private( slots)?:/ { hidden = 1 }
  header && /^ ?(public|protected)( slots)?:|^ ?(signals|Q_SIGNALS):|^};/ { hidden = 0 }
  {
    text = $0
    gsub(/"([^"\\]|\\.)*"/, "\"\"", text)
    gsub(/\/\*([^*]|\*[^\/])*\*\//, "", text)
    gsub(/\[\[[A-Za-z_]*\]\] */, "", text)
    sub(/\/\/.*/, "", text)
    rest = text
    start = 0
    while (match(rest, /[A-Za-z_][A-Za-z0-9_]*/)) {
      name = substr(rest, RSTART, RLENGTH)
      before = substr(text, 1, start + RSTART - 1)
      after = substr(rest, RSTART + RLENGTH)
      start += RSTART + RLENGTH - 1
      rest = after
      if (after ~ /^\(/ && before ~ declaration && before !~ statement &&
          (header || (before != "" && text ~ /^[^ \t#}]/))) {
        if (header && !hidden && name ~ /^[A-Z][A-Za-z0-9]*$/ && name ~ /[a-z]/) {
          declaredIn[own " " name] = FILENAME
        }
        if (after !~ override) continue
      }
      used[name]++
      usedIn[own " " name]++
    }
  }
  END {
    for (key in declaredIn) {
      split(key, part, " ")
      file = declaredIn[key]
      if (used[part[2]] == usedIn[key] && !((file " " part[2]) in exempt)) {
        print file ": " part[2] " is used only by tests or by its own file"
        found = 1
      }
    }
    exit found
  }' $sources | sort; then
  echo "a name only tests use goes, and they test what the programs use; a name only its own"
  echo "file uses goes into that file's anonymous namespace (or is private to its class)"
  failed=1
fi
exit "$failed"

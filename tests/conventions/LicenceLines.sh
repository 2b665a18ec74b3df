#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, build and script file carries the licence line near its top,
# in its own comment form (after a script's #! line). Fails naming each file
# without it. Usage: LicenceLines.sh SOURCE_DIR
set -euo pipefail
cd "$1"
# The files git knows, tracked or new, so that a file not yet committed is
# checked too; a tree without git (an unpacked release) is walked instead.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list_files() { git ls-files --cached --others --exclude-standard; }
else
  list_files() { find . -path './build*' -prune -o -type f -print | sed 's|^\./||'; }
fi
# One awk over every file's first two lines: a file is judged when the next
# one begins, and the last at the end.
list_files | while IFS= read -r file; do [[ -f "$file" ]] && printf '%s\0' "$file"; done |
  xargs -0 -r awk '
    function judge() {
      if (file == "") return
      wanted = file ~ /(\.(cpp|h|cmake|sh)|(^|\/)CMakeLists\.txt|^man\/.*\.[0-9]\.in)$/ ||
               file ~ /^(scripts|\.ci)\// || shebang
      if (wanted && !licensed) { print "no licence line: " file; missing = 1 }
    }
    FNR == 1 { judge(); file = FILENAME; shebang = substr($0, 1, 2) == "#!"; licensed = 0 }
    FNR <= 2 && /^(\/\/|#|\.\\") SPDX-License-Identifier: GPL-3\.0-or-later$/ { licensed = 1 }
    FNR >= 2 { nextfile }
    END { judge(); exit missing }' || exit 1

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
pattern='(\.(cpp|h|cmake|sh)|(^|/)CMakeLists\.txt|^man/.*\.[0-9]\.in)$'
missing=0
while IFS= read -r file; do
  [[ -f "$file" ]] || continue
  if [[ "$file" =~ $pattern ]] || [[ "$file" == scripts/* ]] || [[ "$file" == .ci/* ]] ||
     head -c 2 "$file" | grep -q '^#!'; then
    if ! head -n 2 "$file" | grep -qE '^(//|#|\.\\") SPDX-License-Identifier: GPL-3\.0-or-later$'; then
      echo "no licence line: $file"
      missing=1
    fi
  fi
done < <(list_files)
exit "$missing"

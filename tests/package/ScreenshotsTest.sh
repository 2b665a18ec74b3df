#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's screenshots as scripts/screenshots takes them, into a scratch
# folder: every picture the script lists is there, a PNG of the size it lists,
# and no two are alike (a window taken before it was drawn, or in the wrong
# language, looks like another). Their pixels are not compared with the
# committed ones, since fonts differ from machine to machine. The README shows
# exactly the pictures the script takes, and docs/ holds them and no others.
#
#   ScreenshotsTest.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1 build=$2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=detect_leaks=0
"$source_dir/scripts/screenshots" --list >"$scratch/listed"
[[ -s "$scratch/listed" ]] || fail "the script lists no picture"
"$source_dir/scripts/screenshots" "$build" "$scratch/shots" >/dev/null ||
  fail "the script failed"

while read -r file size; do
  picture="$scratch/shots/$file"
  [[ -f $picture ]] || fail "$file was not taken"
  [[ $(identify -format '%m %wx%h' "$picture") == "PNG $size" ]] ||
    fail "$file is not a PNG of $size: $(identify "$picture")"
done <"$scratch/listed"
diff <(cut -d' ' -f1 "$scratch/listed" | sort) <(cd "$scratch/shots" && find . -type f -printf '%P\n' | sort) ||
  fail "the script wrote other files than it lists"
duplicates=$(cd "$scratch/shots" && md5sum -- * | sort | uniq -w32 -D)
[[ -z $duplicates ]] || fail "pictures alike: $duplicates"

shown=$(grep -o '(docs/[^)]*\.png)' "$source_dir/README.md" | sed 's/^(docs\///; s/)$//' | sort -u)
diff <(cut -d' ' -f1 "$scratch/listed" | sort) - <<<"$shown" ||
  fail "the README shows other pictures than the script takes"
diff <(cd "$source_dir/docs" && find . -name '*.png' -printf '%P\n' | sort) - <<<"$shown" ||
  fail "docs/ holds other pictures than the README shows"
echo "The script takes every picture the README shows."

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The naming rules of HACKING.md, as .clang-tidy writes them down, over every
# source file of ours that the build compiles (and the headers they include).
# Fails naming each identifier that breaks them.
# Usage: Naming.sh SOURCE_DIR BINARY_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
binary_dir=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Each target's files are checked together, as one unit that includes them
# all (ProgramUnits.py says why), so the names a file keeps to itself must not
# clash with another file's of its target: a clash fails the check as a
# compile error. clang-tidy reads the configuration beside the file it checks.
python3 "$source_dir/tests/conventions/ProgramUnits.py" "$source_dir" "$binary_dir" "$scratch"
cp "$source_dir/.clang-tidy" "$scratch/"
# Headers generated into the build tree (the Wayland protocols') are not ours,
# though the sources that include them are. The check runs beside the tests
# against real servers, which must keep their timing: it takes what processor
# time they leave.
findings=$(nice -n 10 run-clang-tidy-14 -p "$scratch" -quiet -j "$(nproc)" 2>&1 |
  grep -E 'error:' | grep -vF "$binary_dir/" | sort -u || true)
if [[ -n "$findings" ]]; then
  echo "$findings"
  exit 1
fi

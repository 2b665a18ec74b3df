#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The naming rules of HACKING.md, as .clang-tidy writes them down, over every
# source file of ours that the build compiles (and the headers they include).
# Fails naming each identifier that breaks them.
# Usage: Naming.sh SOURCE_DIR BINARY_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
binary_dir=$(cd "$2" && pwd)
# Our files, not the moc and resource files generated into the build tree.
files="^(?!${binary_dir}/)${source_dir}/"
# Headers generated into the build tree (the Wayland protocol's) are not ours
# either, though the sources that include them are.
findings=$(run-clang-tidy-14 -p "$binary_dir" -quiet -j "$(nproc)" "$files" 2>&1 |
  grep -E 'error:' | grep -vF "$binary_dir/" | sort -u || true)
if [[ -n "$findings" ]]; then
  echo "$findings"
  exit 1
fi

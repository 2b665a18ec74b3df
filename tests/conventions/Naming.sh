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
# The build's precompiled headers are gcc's, which clang cannot read: each
# file is checked with its own includes alone, which also shows a file that
# leans on the precompiled ones.
sed -E 's# -include [^ ]*/cmake_pch\.hxx##g; s# -Winvalid-pch##g' \
  "$binary_dir/compile_commands.json" >"$scratch/compile_commands.json"
# Our files, not the moc and resource files generated into the build tree.
files="^(?!${binary_dir}/)${source_dir}/"
# Headers generated into the build tree (the Wayland protocol's) are not ours
# either, though the sources that include them are. The check runs beside the
# tests against real servers, which must keep their timing: it takes what
# processor time they leave.
findings=$(nice -n 10 run-clang-tidy-14 -p "$scratch" -quiet -j "$(nproc)" "$files" 2>&1 |
  grep -E 'error:' | grep -vF "$binary_dir/" | sort -u || true)
if [[ -n "$findings" ]]; then
  echo "$findings"
  exit 1
fi

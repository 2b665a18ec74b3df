#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, listing them, while any test of the build carries none of the labels
# HACKING.md names, so that `ctest -L unit` and the others between them run
# everything.
# Usage: EveryTestLabelled.sh CTEST BINARY_DIR LABEL|LABEL|...
set -euo pipefail
ctest=$1 binary_dir=$2 labels=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# ctest writes its log into the folder it lists; asked about the build folder
# itself, it would overwrite the log of the very run this test is part of. A
# folder of our own that refers to the build keeps that log whole.
printf 'subdirs("%s")\n' "$binary_dir" >"$scratch/CTestTestfile.cmake"
listing=$("$ctest" --test-dir "$scratch" --show-only --label-exclude "^($labels)$")
if ! grep -q '^Total Tests: 0$' <<<"$listing"; then
  echo "Tests without a label:"
  grep -E '^ +Test +#' <<<"$listing"
  exit 1
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ file is formatted as .clang-format says: clang-format would change
# nothing. Fails naming each file and line it would change; run
# `clang-format -i FILE` on them.
# Usage: Format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
find platform game render session shell tools tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) \
  -print0 | sort -z | xargs -0 clang-format-14 --dry-run --Werror

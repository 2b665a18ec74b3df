#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window tests write their positions and sizes out as numbers rather than
# take them from the constants the windows are laid out with, so that a wrong
# constant fails a test instead of moving the expectation along with it.
# Fails naming each use of a layout constant under tests/shell.
# Usage: ExpectedValues.sh SOURCE_DIR
set -euo pipefail
cd "$1"
constants='k(PlayWidth|PlayHeight|ClientWidth|ClientHeight|BarHeight)'
if grep -rnE "\b${constants}\b" tests/shell; then
  echo "tests/shell: write these sizes out as numbers"
  exit 1
fi

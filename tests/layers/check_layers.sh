#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the layering from the code itself: every project include of a
# source folder names a folder that folder may use, and Qt appears only in
# the front end that is built on it. Prints the include graph it found.
#   check_layers.sh SOURCE_DIR
set -euo pipefail
cd "$1"

declare -A allowed=(
  [calc]="calc"
  [report]="report calc"
  [run]="run report calc"
  [browser]="browser report"
  [cli]="cli run"
  [ui]="ui run browser"
)

status=0
for folder in calc report run browser cli ui; do
  sources=$(find "$folder" -name '*.h' -o -name '*.cpp')
  used=$(grep -ho '^#include "[^"]*"' $sources 2>/dev/null |
         sed 's/#include "\([^"]*\)"/\1/' | sort -u)
  targets=$(for include in $used; do echo "${include%%/*}"; done | sort -u | tr '\n' ' ')
  echo "$folder -> ${targets% }"
  for include in $used; do
    target=${include%%/*}
    if [[ $include != */* ]]; then
      echo "  $folder: include \"$include\" does not name its folder"; status=1
    elif [[ " ${allowed[$folder]} " != *" $target "* ]]; then
      echo "  $folder: include \"$include\" jumps to a layer it may not use"; status=1
    fi
  done
  if [[ $folder != ui ]] && grep -ln '^#include <Q' $sources 2>/dev/null; then
    echo "  $folder: includes Qt"; status=1
  fi
done
exit $status

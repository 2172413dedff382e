#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real quorvel-cli under a locale whose decimal separator is a comma,
# built for the test with localedef: the separator comes from the locale,
# a text with a point is named with the separator in force, and the report
# is written with commas.
#   comma_locale.sh QUORVEL_CLI
set -euo pipefail
cli=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
localedef -i de_DE -f UTF-8 "$work/de_DE.UTF-8" 2>/dev/null || [[ -d $work/de_DE.UTF-8 ]]
# Only the program runs in the locale; env keeps the shell out of it.
in_locale() { env LOCPATH="$work" LC_ALL=de_DE.UTF-8 "$cli" "$@"; }
cd "$work"
status=0
in_locale --diameter=7.5 2>stderr.txt || status=$?
expected='Input data is not proper, change and try again!
quorvel-cli: --diameter: "7.5" is not a number (decimal separator ",")'
[[ $status -eq 65 && $(cat stderr.txt) == "$expected" ]] ||
  { echo "comma_locale: status $status, stderr:"; cat stderr.txt; exit 1; } >&2
in_locale --diameter=7,5
grep -q '=  7,50' result.txt || { echo "comma_locale: the report has no comma" >&2; exit 1; }
echo "comma_locale: passed"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real quorvel-cli with output it cannot write: a full device and a
# closed standard output. Help and version must say so, with status 74.
#   write_errors.sh QUORVEL_CLI
set -uo pipefail
cli=$1 failed=0
expect() {
  local want=$1 got=$2 what=$3
  [[ $got -eq $want ]] || { echo "write_errors: $what gave status $got, not $want" >&2; failed=1; }
}
for option in --help --version; do
  "$cli" "$option" >/dev/full 2>/dev/null;  expect 74 $? "$option >/dev/full"
  "$cli" "$option" >&- 2>/dev/null;         expect 74 $? "$option >&-"
  "$cli" "$option" >/dev/null;              expect 0 $? "$option >/dev/null"
done
"$cli" compare --format=csv >/dev/full 2>/dev/null; expect 74 $? "compare >/dev/full"
exit $failed

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process time of quorvel-cli writing the default report, against the
# bare program that writes the same bytes (the floor), started alternately
# in one scratch directory. Further programs may follow for comparison.
#   measure_cli.sh BUILD_DIR [RUNS] [PROGRAM...]
set -euo pipefail
build=$(realpath "$1") runs=${2:-500}
shift $(( $# >= 2 ? 2 : 1 ))
others=()
for program in "$@"; do others+=("$(realpath "$program")"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$build/bench/quorvel_time_alternately" "$runs" "$build/bench/quorvel_bare_report_writer" \
  "$build/cli/quorvel-cli" "${others[@]}"

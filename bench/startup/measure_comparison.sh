#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The rule comparison's first opening against a Qt Charts window with one
# empty chart: each opened from a module loaded on demand, in a fresh
# process that shows the main window, alternately RUNS times each in one
# private Xvfb. Prints the medians and their ratio.
#   measure_comparison.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(realpath "$1") runs=${2:-20}
work=$(mktemp -d)
xvfb_pid=""
trap '[[ -n $xvfb_pid ]] && kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/../../tests/support/private_xvfb.sh"
start_private_xvfb "$work" 1920x1080x24 || { echo "Xvfb did not start" >&2; exit 1; }

harness=$build/bench/quorvel_open_comparison
: >"$work/view.txt"; : >"$work/chart.txt"
for _ in $(seq "$runs"); do
  (cd "$work" && "$harness" "$build/ui/libquorvel_compare.so" quorvel_create_comparison_window) >>"$work/view.txt"
  (cd "$work" && "$harness" "$build/bench/libquorvel_empty_chart.so" quorvel_bench_create_empty_chart) >>"$work/chart.txt"
done
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
v_ms=$(cut -d' ' -f1 "$work/view.txt" | median) c_ms=$(cut -d' ' -f1 "$work/chart.txt" | median)
v_kb=$(cut -d' ' -f2 "$work/view.txt" | median) c_kb=$(cut -d' ' -f2 "$work/chart.txt" | median)
printf 'runs each: %d (alternating)\n' "$runs"
printf 'first opening, median: rule comparison %s ms; empty chart %s ms (ratio %s)\n' \
  "$v_ms" "$c_ms" "$(awk -v a="$v_ms" -v b="$c_ms" 'BEGIN {printf "%.2f", a / b}')"
printf 'resident memory added, median: rule comparison %s KiB; empty chart %s KiB\n' "$v_kb" "$c_kb"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process start-up of quorvel against a bare Qt window of the same size:
# time from launch until the window is mapped, and peak resident memory
# (VmHWM) at that moment. quorvel_wait_mapped, built beside the bare window,
# launches each program and sleeps on X events until the map, so the
# measuring takes no processor time from the program measured. The two are
# started alternately, RUNS times each, in one private Xvfb. A third column
# is the bare window showing one label: what any window with text pays for
# Qt's font system. The desktop calculators a user might otherwise have
# open are timed too, where installed (speedcrunch, galculator,
# qalculate-gtk from Debian), started in turn with the others.
#   measure_startup.sh QUORVEL BARE_WINDOW [RUNS]
set -euo pipefail
quorvel=$(realpath "$1") bare=$(realpath "$2") runs=${3:-20}
wait_mapped=$(dirname "$bare")/quorvel_wait_mapped
work=$(mktemp -d)
xvfb_pid=""
trap '[[ -n $xvfb_pid ]] && kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/../../tests/support/private_xvfb.sh"
start_private_xvfb "$work" || { echo "Xvfb did not start" >&2; exit 1; }

# Prints "milliseconds peak_kib" for one start of PROGRAM with window TITLE.
one_start() {
  local program=$1 title=$2
  shift 2
  (cd "$work" && exec "$wait_mapped" "$title" "$program" "$@" 2>"$work/stderr") ||
    { echo "$program did not start:" >&2; cat "$work/stderr" >&2; exit 1; }
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

: >"$work/quorvel.txt"; : >"$work/bare.txt"; : >"$work/label.txt"
# Calculators as "program:title of their main window".
peers=()
for peer in speedcrunch:SpeedCrunch galculator:galculator 'qalculate-gtk:Qalculate!'; do
  command -v "${peer%%:*}" >/dev/null && peers+=("$peer") && : >"$work/${peer%%:*}.txt"
done
for _ in $(seq "$runs"); do
  one_start "$quorvel" Quorvel >>"$work/quorvel.txt"
  one_start "$bare" BareWindow >>"$work/bare.txt"
  one_start "$bare" BareWindow --with-label >>"$work/label.txt"
  for peer in "${peers[@]}"; do
    one_start "$(command -v "${peer%%:*}")" "${peer#*:}" >>"$work/${peer%%:*}.txt"
  done
done
column() { cut -d' ' -f"$2" "$work/$1.txt" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
q_ms=$(column quorvel 1) b_ms=$(column bare 1) l_ms=$(column label 1)
q_kb=$(column quorvel 2) b_kb=$(column bare 2) l_kb=$(column label 2)
printf 'runs each: %d (alternating)\n' "$runs"
printf 'start-up to mapped, median: quorvel %s ms; bare window %s ms (ratio %s); with one label %s ms (ratio %s)\n' \
  "$q_ms" "$b_ms" "$(ratio "$q_ms" "$b_ms")" "$l_ms" "$(ratio "$q_ms" "$l_ms")"
printf 'peak memory (VmHWM), median: quorvel %s KiB; bare window %s KiB (ratio %s); with one label %s KiB (ratio %s)\n' \
  "$q_kb" "$b_kb" "$(ratio "$q_kb" "$b_kb")" "$l_kb" "$(ratio "$q_kb" "$l_kb")"
for peer in "${peers[@]}"; do
  name=${peer%%:*}
  printf 'calculator %s, median: %s ms (quorvel / it: %s), %s KiB\n' "$name" "$(column "$name" 1)" \
    "$(ratio "$q_ms" "$(column "$name" 1)")" "$(column "$name" 2)"
done

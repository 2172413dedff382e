#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each for SECONDS
# (default 60) from its committed seed corpus; new inputs go to a scratch
# copy. A finding stops with the crashing input saved in build-fuzz/.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target fuzz_number_reader fuzz_format_fixed fuzz_cli_run
root=$(pwd)
for target in number_reader format_fixed cli_run; do
  scratch=$root/build-fuzz/corpus/$target
  log=$root/build-fuzz/fuzz-$target.log
  mkdir -p "$scratch"
  echo "fuzz: $target for ${seconds}s"
  status=0
  (cd build-fuzz && ./tests/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=4096 -timeout=10 \
      -rss_limit_mb=4096 -print_final_stats=1 "$scratch" "$root/tests/fuzz/corpus/$target") >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|finding)' "$log" || true
  if ((status != 0)) || grep -qE 'finding:|==ERROR|runtime error' "$log"; then
    echo "fuzz: $target failed (exit $status), see $log" >&2
    exit 1
  fi
done

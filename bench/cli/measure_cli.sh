#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process time of quorvel-cli writing the default report, against the
# bare program that writes the same bytes, run alternately by hyperfine in
# one scratch directory.
#   measure_cli.sh QUORVEL_CLI BARE_REPORT_WRITER [RUNS]
set -euo pipefail
cli=$(realpath "$1") bare=$(realpath "$2") runs=${3:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
hyperfine -N --warmup 20 --runs "$runs" --export-json times.json "$cli" "$bare" >/dev/null
python3 - <<'PY'
import json, statistics
results = json.load(open("times.json"))["results"]
cli, bare = (statistics.median(r["times"]) * 1e3 for r in results)
print(f"quorvel-cli {cli:.3f} ms, bare writer {bare:.3f} ms, ratio {cli / bare:.2f}")
PY

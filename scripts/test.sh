#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Quorvel and runs every test:
#   1. ctest on the normal build: engine (GoogleTest), windows (Qt Test,
#      offscreen), end to end (Xvfb + xdotool), packaging metadata;
#   2. each fuzz target for QUORVEL_FUZZ_SECONDS (default 60) from its seeds;
#   3. the Debian package built, installed with apt-get and run;
#   4. the whole ctest suite again under AddressSanitizer and UBSan.
# scripts/test.sh --quick runs step 1 only.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
(cd build && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
[[ ${1:-} == --quick ]] && exit 0

scripts/fuzz.sh "${QUORVEL_FUZZ_SECONDS:-60}"
scripts/package-test.sh

cmake --preset sanitize >/dev/null
cmake --build build-sanitize --parallel "$(nproc)"
ctest --preset sanitize --parallel "$(nproc)" --timeout 600

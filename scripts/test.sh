#!/usr/bin/env bash
# Installs what is missing, builds Quorvel and runs every test with ctest:
# engine (GoogleTest), windows (Qt Test, offscreen) and end to end (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 300

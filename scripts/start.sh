#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Quorvel and starts the desktop application.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  cat >&2 <<'MSG'
start: no display to open the window on.
  On a desktop, run this from a terminal of the desktop session.
  Over ssh, connect with X forwarding: ssh -X host, then run it again.
  Without any screen, use a virtual one:  xvfb-run -s '-screen 0 1024x768x24' build/ui/quorvel
  Or write a report without a window:     build/cli/quorvel-cli --help
MSG
  exit 1
fi
exec build/ui/quorvel

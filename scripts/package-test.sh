#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from build/, installs it into this machine with
# apt-get, and checks the installed program: quorvel-cli from the PATH writes
# the expected report, and the installed desktop and AppStream files
# validate. Needs root (or sudo) for the install.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)

rm -rf build/package
(cd build && cpack -B package >/dev/null)
deb=$(ls build/package/quorvel_*_*.deb)
echo "package-test: $(basename "$deb"), $(stat -c %s "$deb") bytes"
dpkg-deb -I "$deb" | grep -E '^ (Depends|Installed-Size):'
# The comparison's chart library comes with the package.
dpkg-deb -f "$deb" Depends | grep -q 'libqt6charts6' || { echo "package-test: no dependency on Qt Charts" >&2; exit 1; }

export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get install -y -qq --reinstall "$root/$deb" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && PATH=/usr/bin:/bin command -v quorvel-cli >/dev/null && quorvel-cli)
cmp "$work/result.txt" tests/data/default_report.txt
desktop-file-validate /usr/share/applications/org.quorvel.Quorvel.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.quorvel.Quorvel.metainfo.xml >/dev/null
[[ -x /usr/bin/quorvel && -f /usr/share/icons/hicolor/48x48/apps/org.quorvel.Quorvel.png ]]
[[ -f /usr/share/doc/quorvel/copyright ]]
# The installed program finds its comparison module: F2 opens the view.
source tests/support/private_xvfb.sh
start_private_xvfb "$work"
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
(cd "$work" && exec /usr/bin/quorvel >"$work/app.log" 2>&1) &
app_pid=$!
for _ in $(seq 100); do xdotool search --onlyvisible --name '^Quorvel$' >/dev/null 2>&1 && break; sleep 0.1; done
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name '^Quorvel$' | head -1)")"
xdotool mousemove $((X + 290)) $((Y + 187)) click 1
sleep 0.3
xdotool key F2
opened=no
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Rule comparison$' >/dev/null 2>&1 && { opened=yes; break; }
  sleep 0.1
done
kill "$app_pid" 2>/dev/null || true
[[ $opened == yes ]] || { echo "package-test: F2 did not open the comparison" >&2; cat "$work/app.log" >&2; exit 1; }
echo "package-test: installed, quorvel-cli wrote the expected report, desktop file and metainfo valid, F2 opened the comparison"

#!/usr/bin/env bash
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

export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get install -y -qq --reinstall "$root/$deb" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && PATH=/usr/bin:/bin command -v quorvel-cli >/dev/null && quorvel-cli)
cmp "$work/result.txt" tests/data/default_report.txt
desktop-file-validate /usr/share/applications/org.quorvel.Quorvel.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.quorvel.Quorvel.metainfo.xml >/dev/null
[[ -x /usr/bin/quorvel && -f /usr/share/icons/hicolor/48x48/apps/org.quorvel.Quorvel.png ]]
echo "package-test: installed, quorvel-cli wrote the expected report, desktop file and metainfo valid"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Quorvel needs to build, run and test, skipping
# those already installed. Works as root or through sudo.
set -euo pipefail

packages=(
  # build; the command line's option parser
  cmake g++ make pkg-config libcli11-dev
  # engine tests and benchmarks; a comma locale made for a test
  libgtest-dev libbenchmark-dev locales
  # start-up measurement: waits for the map on X events
  libxcb1-dev
  # desktop application and its fonts (layout's Gothic; banner's serif,
  # whose italic face is in the -extra package)
  qt6-base-dev libgl-dev fonts-ipafont-gothic fonts-dejavu-core fonts-dejavu-extra
  # the rule comparison: its chart, and SVG export
  qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
  # end-to-end test: real X server, real keystrokes, screenshots
  xvfb xauth xdotool imagemagick
  # fuzzing (clang's libFuzzer)
  clang libclang-rt-14-dev
  # packaging: icons, package dependencies, desktop and AppStream checks
  librsvg2-bin dpkg-dev file desktop-file-utils appstream
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  echo "install-deps: all packages present"
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  as_root=(sudo)
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

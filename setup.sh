#!/usr/bin/env bash
# Installs the Debian packages that building and testing Brevik need, where they are missing.
# Safe to run again: it installs nothing that is already there.
set -euo pipefail

packages=(
  g++ cmake make pkg-config python3
  qt6-base-dev qt6-svg-dev libqt6svg6
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation
  desktop-file-utils appstream dpkg-dev file lintian
  clang libclang-rt-14-dev
  xvfb openbox xdotool x11-utils dbus-daemon at-spi2-core python3-pyatspi
  orca speech-dispatcher
  bindfs
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null

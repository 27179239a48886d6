#!/usr/bin/env bash
# Installs the Debian packages Vesk needs (only those missing) and the comma
# locale the tests use; with --programs, only what building and running the
# programs needs. The lists name real packages: a virtual name never shows as
# installed and would start apt-get on every run.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-charts-dev libqt6svg6 qt6-svg-dev libgl1-mesa-dev
          nlohmann-json3-dev libxlsxwriter-dev pybind11-dev python3-dev)
programs_only=0
[ "${1:-}" = "--programs" ] && programs_only=1
if [ "$programs_only" = 0 ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb x11-apps imagemagick poppler-utils locales dpkg-dev lintian python3-pytest
            python3-build python3-venv python3-wheel python3-setuptools mypy)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
[ "$programs_only" = 1 ] && exit 0
if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf8$'; then
  $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi

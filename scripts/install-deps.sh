#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs, from Debian's archive, whatever the build, the tests and the demo need and the
# machine lacks. Safe to run again: it installs nothing when everything is there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-translations-l10n libgl-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev libyaml-cpp-dev
    clang libclang-rt-14-dev lld
    iproute2 nftables procps python3
    xvfb xauth imagemagick fonts-dejavu-core fonts-noto-cjk
    dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
    fonts-liberation
    librsvg2-bin desktop-file-utils appstream lintian dpkg-dev reuse
    ansible-core openssh-server python3-venv pylint python3-pycodestyle yamllint python3-voluptuous
    weston qt6-wayland ufw firewalld rpm rpmlint
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
# The firewalls and sshd are for the lab, which starts its own copies inside its namespaces:
# their packages must not start them (or touch this machine's firewall) on installation.
policy=/usr/sbin/policy-rc.d
if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' | $sudo tee "$policy" > /dev/null
    $sudo chmod 755 "$policy"
    trap '$sudo rm -f "$policy"' EXIT
fi
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"

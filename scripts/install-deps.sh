#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs, from Debian's archive, whatever the machine lacks:
#   scripts/install-deps.sh run    what building and running the wizard needs (scripts/run.sh)
#   scripts/install-deps.sh test   that and the test tools (scripts/test.sh)
# Safe to run again: it installs nothing when everything is there. No service is left enabled
# or started that was not before: what the test tools' packages enable is disabled again.
# HARRIER_DEPS_ROOT (default /) is where /etc and /usr/sbin are, for the tests of this script.
set -euo pipefail

run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-translations-l10n libgl-dev libyaml-cpp-dev librsvg2-bin
)
test_packages=(
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev lld
    iproute2 nftables procps python3
    xvfb xauth imagemagick fonts-dejavu-core fonts-noto-cjk
    dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
    fonts-liberation
    desktop-file-utils appstream lintian dpkg-dev reuse groff-base cpio
    ansible-core openssh-server python3-venv pylint python3-pycodestyle yamllint python3-voluptuous
    weston qt6-wayland ufw firewalld rpm rpmlint
    prometheus prometheus-node-exporter curl systemd
)

case "${1:-}" in
    run) packages=("${run_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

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
root=${HARRIER_DEPS_ROOT:-}
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
# The firewalls, sshd and Prometheus's exporter are for the lab, which starts its own copies
# inside its namespaces:
# their packages must not start them (or touch this machine's firewall) on installation.
policy=$root/usr/sbin/policy-rc.d
if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' | $sudo tee "$policy" >/dev/null
    $sudo chmod 755 "$policy"
    trap '$sudo rm -f "$policy"' EXIT
fi

# Enabling a unit is a link under /etc/systemd/system (in a .wants folder, or an alias); the
# links that are new after the installation are the ones its packages made.
units=$root/etc/systemd/system
unit_links() {
    if [ -d "$units" ]; then
        $sudo find "$units" -type l | LC_ALL=C sort
    fi
}
before=$(unit_links)

$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"

# Removed as `systemctl disable` would: deb-systemd-helper keeps its record that they were
# enabled and finds them disabled, so an upgrade leaves them so.
new_links=$(LC_ALL=C comm -13 <(echo "$before") <(unit_links))
if [ -n "$new_links" ]; then
    echo "Disabling again what the packages enabled:"
    while IFS= read -r link; do
        echo "  ${link#"$units"/}"
        $sudo rm -f "$link"
    done <<<"$new_links"
    if [ -d /run/systemd/system ] && [ -z "$root" ]; then
        $sudo systemctl daemon-reload || true
    fi
fi

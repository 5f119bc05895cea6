#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/install-deps.sh in a throw-away root with apt-get, dpkg-query and sudo stubbed: what
# each list asks for, and that whatever the packages enable is disabled again while what was
# enabled before stays.
#   install_deps_test.sh INSTALL_DEPS_SH
set -euo pipefail

script=$1
work=$(mktemp -d /tmp/harrier-install-deps.XXXXXX)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The stubs: nothing is installed; apt-get records what it was asked for and, like the real
# packages, enables their services (a .wants link and an alias).
stubs=$work/stubs
mkdir -p "$stubs"
cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/sh
exit 1
STUB
cat >"$stubs/sudo" <<'STUB'
#!/bin/sh
exec "$@"
STUB
cat >"$stubs/apt-get" <<'STUB'
#!/usr/bin/env bash
set -eu
echo "$*" >>"$HARRIER_DEPS_ROOT/apt.log"
[ "$1" = install ] || exit 0
[ -x "$HARRIER_DEPS_ROOT/usr/sbin/policy-rc.d" ] && echo policy >>"$HARRIER_DEPS_ROOT/apt.log"
units=$HARRIER_DEPS_ROOT/etc/systemd/system
mkdir -p "$units/multi-user.target.wants"
for package in "$@"; do
    case "$package" in
        openssh-server) ln -sfn /lib/systemd/system/ssh.service "$units/multi-user.target.wants/ssh.service"
                        ln -sfn /lib/systemd/system/ssh.service "$units/sshd.service" ;;
        ufw) ln -sfn /lib/systemd/system/ufw.service "$units/multi-user.target.wants/ufw.service" ;;
        firewalld) ln -sfn /lib/systemd/system/firewalld.service "$units/multi-user.target.wants/firewalld.service" ;;
    esac
done
STUB
chmod +x "$stubs"/*

# What the wizard's build needs, and tools only the tests use.
wizard_needs=(build-essential cmake ninja-build qt6-base-dev qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n libyaml-cpp-dev)
test_tools=(libgtest-dev googletest clang lld nftables xvfb weston qt6-wayland ufw firewalld
    openssh-server ansible-core pylint yamllint rpm rpmlint lintian reuse imagemagick
    dbus-daemon at-spi2-core)

# name | list | links before (space separated, under etc/systemd/system) | links after
cases=(
    "the wizard's list enables nothing|run|multi-user.target.wants/cron.service|multi-user.target.wants/cron.service"
    "the test list leaves what it enabled disabled|test|multi-user.target.wants/cron.service|multi-user.target.wants/cron.service"
    "a service enabled before stays enabled|test|multi-user.target.wants/ufw.service|multi-user.target.wants/ufw.service"
    "no unit folder at all|test||"
)

for line in "${cases[@]}"; do
    IFS='|' read -r name list before after <<<"$line"
    root=$work/root
    rm -rf "$root"
    mkdir -p "$root/usr/sbin"
    for link in $before; do
        mkdir -p "$(dirname "$root/etc/systemd/system/$link")"
        ln -s "/lib/systemd/system/${link##*/}" "$root/etc/systemd/system/$link"
    done

    HARRIER_DEPS_ROOT=$root PATH=$stubs:$PATH bash "$script" "$list" >"$work/out" 2>&1 ||
        fail "$name: install-deps.sh $list failed: $(cat "$work/out")"
    asked=" $(grep '^install ' "$root/apt.log" | head -n 1) "
    grep -qx policy "$root/apt.log" || fail "$name: no policy-rc.d while installing"
    [ ! -e "$root/usr/sbin/policy-rc.d" ] || fail "$name: policy-rc.d left behind"
    for package in "${wizard_needs[@]}"; do
        [[ $asked == *" $package "* ]] || fail "$name: $package was not installed"
    done
    for package in "${test_tools[@]}"; do
        if [ "$list" = run ]; then
            [[ $asked != *" $package "* ]] || fail "$name: the wizard's list installs $package"
        else
            [[ $asked == *" $package "* ]] || fail "$name: the test list lacks $package"
        fi
    done
    links=$(cd "$root/etc/systemd/system" && find . -type l -printf '%P\n' | LC_ALL=C sort | xargs)
    [ "$links" = "$after" ] || fail "$name: enabled afterwards: '$links', not '$after'"
    echo "ok: $name"
done

# With everything installed it asks for nothing.
printf '#!/bin/sh\nprintf "install ok installed"\n' >"$stubs/dpkg-query"
root=$work/root
rm -rf "$root"
mkdir -p "$root/usr/sbin"
HARRIER_DEPS_ROOT=$root PATH=$stubs:$PATH bash "$script" test >"$work/out" 2>&1 ||
    fail "installed already: $(cat "$work/out")"
[ ! -e "$root/apt.log" ] || fail "installed already, and apt-get was still called"
echo "ok: nothing to install, apt-get is not called"

# A list that is not named is refused.
status=0
HARRIER_DEPS_ROOT=$root PATH=$stubs:$PATH bash "$script" >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || fail "without a list it ended with status $status, not 2"
echo "PASS"

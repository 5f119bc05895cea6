#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real ufw and firewalld on a lab host, with settings of their own: whatever they write
# lands in a folder of the test, and the rules they load in the host's network namespace.
#
#   firewall_host.sh prepare ROOT UFW_PROFILE FIREWALLD_SERVICE
#       copies the firewalls' settings into ROOT as their packages install them, adds our
#       profile and service where the packages keep theirs, and writes a system bus
#       configuration
#   ip netns exec NS firewall_host.sh run ROOT COMMAND...
#       runs COMMAND with ROOT's copies over /etc/ufw, /etc/default/ufw, /lib/ufw,
#       /etc/firewalld, /usr/lib/firewalld/services, and a /run of its own that keeps the
#       host's namespace name; the system bus is the one in that /run
#
# `ip netns exec` gives every command a mount namespace of its own, so the mounts go with the
# command; every command of a host sees the same copies. `run` refuses to work on this machine's
# own network or mount namespace.
set -euo pipefail

die() {
    echo "firewall_host.sh: $*" >&2
    exit 2
}

prepare() {
    local root=$1 profile=$2 service=$3
    mkdir -p "$root/etc/default" "$root/lib" "$root/usr/lib/firewalld" "$root/run/netns" \
        "$root/run/dbus"
    cp -a /etc/ufw "$root/etc/ufw"
    cp -a /etc/default/ufw "$root/etc/default/ufw"
    cp -a /lib/ufw "$root/lib/ufw"
    cp -a /etc/firewalld "$root/etc/firewalld"
    cp -a /usr/lib/firewalld/services "$root/usr/lib/firewalld/services"
    # Rules and zones as the packages install them, whatever this machine's administrator
    # changed since: ufw off, nothing let in; firewalld is off until started.
    cp /usr/share/ufw/ufw.conf /usr/share/ufw/iptables/*.rules "$root/etc/ufw/"
    find "$root/etc/firewalld/zones" "$root/etc/firewalld/services" "$root/etc/firewalld/policies" \
        -mindepth 1 -delete
    sed -i 's/^DefaultZone=.*/DefaultZone=public/' "$root/etc/firewalld/firewalld.conf"
    # Where the package installs them (cmake/InstallData.cmake), under the names it gives.
    install -m 644 "$profile" "$root/etc/ufw/applications.d/harrier"
    install -m 644 "$service" "$root/usr/lib/firewalld/services/harrier.xml"
    # Only root uses this bus and may own any name on it, firewalld's too.
    cat >"$root/system-bus.conf" <<'EOF'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=/run/dbus/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy user="root">
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
EOF
}

same_namespace() {
    [ "$(readlink "/proc/self/ns/$1")" = "$(readlink "/proc/1/ns/$1")" ]
}

run() {
    local root=$1
    shift
    if same_namespace net || same_namespace mnt; then
        die "runs only inside a lab host (ip netns exec NAME ...)"
    fi
    [ -f "$root/system-bus.conf" ] || die "'$root' is not prepared"
    mount --make-rprivate /
    mount --bind "$root/etc/ufw" /etc/ufw
    mount --bind "$root/etc/default/ufw" /etc/default/ufw
    mount --bind "$root/lib/ufw" /lib/ufw
    mount --bind "$root/etc/firewalld" /etc/firewalld
    mount --bind "$root/usr/lib/firewalld/services" /usr/lib/firewalld/services
    # The lab's tools find their namespace by its name under /run/netns; only ours comes along,
    # so that removing another lab's namespace finds no mount of it here.
    local name
    name=$(ip netns identify)
    [ -n "$name" ] || die "the network namespace has no name"
    touch "$root/run/netns/$name"
    mount --bind "/run/netns/$name" "$root/run/netns/$name"
    mount --rbind "$root/run" /run
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=/run/dbus/system_bus_socket
    exec "$@"
}

command=${1:-}
case $command in
    prepare)
        [ $# -eq 4 ] || die "usage: prepare ROOT UFW_PROFILE FIREWALLD_SERVICE"
        prepare "$2" "$3" "$4"
        ;;
    run)
        [ $# -ge 3 ] || die "usage: run ROOT COMMAND..."
        shift
        run "$@"
        ;;
    *) die "usage: firewall_host.sh prepare ROOT UFW_PROFILE FIREWALLD_SERVICE | run ROOT COMMAND..." ;;
esac

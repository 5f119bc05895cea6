#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Private network segments for the lab tests: a network namespace per host, a bridge per segment
# in a switch namespace of its own, veth pairs between them. Nothing is created in the namespace
# this script is started from, so nothing a test sends can leave the lab.
#
#   lab.sh up PREFIX HOST...   HOST = NAME[:seg=S[,S...]][:noroute][:extra=N]
#   lab.sh down PREFIX         ends what runs in every namespace PREFIX-*, then removes them
#   lab.sh guard PREFIX        waits for the end of its input, then does `down PREFIX`
#
# Host NAME lives in namespace PREFIX-NAME, the bridges in PREFIX-sw. Segment S is
# 10.(70+S).0.0/16 and the host's interface on it is ethS. The K-th host named (from 0) is
# 10.(70+S).0.(10+K) on each segment it joins; extra addresses on a segment are handed out in host
# order from 10.(70+S).1.1 on, up to 10.(70+S).255.253. A default route points at
# 10.(70+S).255.254 of the host's first segment, an address nobody holds. `up` prints a line per
# host and segment, COUNT consecutive extra addresses from FIRST:
#   main HOST SEGMENT ADDRESS
#   extras HOST SEGMENT FIRST COUNT
#
# The kernel takes longer for each address an interface already has, so the first 1,000 extra
# addresses sit on ethS and the rest, by the thousand, on helper interfaces ethSxJ (J from 1) as
# /32 addresses. Those are ports of the segment's bridge too, so a datagram sent from one of their
# addresses leaves onto the segment; the bridge floods them nothing, so the host hears each
# broadcast once, on ethS, which also answers for them.
set -euo pipefail

# Extra addresses an interface carries at most.
readonly ADDRESSES_PER_INTERFACE=1000

die() {
    echo "lab.sh: $*" >&2
    exit 2
}

namespaces_of() {
    local prefix=$1 ns
    ip netns list | while read -r ns _; do
        if [[ $ns == "$prefix-"* ]]; then
            echo "$ns"
        fi
    done
}

down() {
    local prefix=$1 ns pid
    for ns in $(namespaces_of "$prefix"); do
        # A namespace lives on while a process holds it; end ours by pid first.
        for pid in $(ip netns pids "$ns" 2>/dev/null); do
            kill -KILL "$pid" 2>/dev/null || true
        done
        ip netns delete "$ns" 2>/dev/null || true
    done
}

# A namespace with loopback up and IPv6 off, so the segments carry only what a test sends.
add_namespace() {
    ip netns add "$1"
    ip netns exec "$1" sysctl -qw net.ipv6.conf.all.disable_ipv6=1 net.ipv6.conf.default.disable_ipv6=1
    ip -n "$1" link set lo up
}

# Bounded wait until every veth is up and every bridge port forwards: one listing per
# namespace and attempt, however many links there are.
wait_links() {
    local prefix=$1
    shift
    local attempt link ns pending
    local -A listing=()
    for ((attempt = 0; attempt < 100; attempt++)); do
        listing=()
        pending=0
        for link in "$@"; do
            ns=${link%%/*}
            if [ -z "${listing[$ns]+set}" ]; then
                listing[$ns]=$(ip -n "$ns" -o -d link show 2>/dev/null || true)
            fi
            if ! grep -Eq "^[0-9]+: ${link#*/}[@:].*(state UP|state forwarding)" <<<"${listing[$ns]}"; then
                pending=1
                break
            fi
        done
        if ((pending == 0)); then
            return 0
        fi
        sleep 0.05
    done
    die "links of $prefix did not come up"
}

# The `ip -batch` lines that give interface ethS of host K (namespace NS) COUNT extra addresses
# of segment S from index FIRST (10.(70+S).(FIRST/256).(FIRST%256)), for the bridge's namespace
# (on stdout) and the host's (into HOSTFILE).
extra_batches() {
    local s=$1 k=$2 ns=$3 first=$4 count=$5 hostfile=$6
    awk -v s="$s" -v k="$k" -v ns="$ns" -v first="$first" -v count="$count" \
        -v per="$ADDRESSES_PER_INTERFACE" -v hostfile="$hostfile" 'BEGIN {
        for (i = 0; i < count; i++) {
            j = int(i / per)
            name = j == 0 ? "eth" s : "eth" s "x" j
            if (j > 0 && i % per == 0) {
                port = "h" k "s" s "x" j
                printf "link add %s type veth peer name %s netns %s\n", port, name, ns
                printf "link set %s master br%d up\n", port, s
                printf "link set dev %s type bridge_slave flood off mcast_flood off bcast_flood off\n", port
                printf "link set %s up\n", name >> hostfile
            }
            index_ = first + i
            printf "addr add 10.%d.%d.%d/%d dev %s\n", 70 + s, int(index_ / 256), index_ % 256,
                j == 0 ? 16 : 32, name >> hostfile
        }
    }'
}

up() {
    local prefix=$1
    shift
    [[ $prefix =~ ^[a-z][a-z0-9]{0,15}$ ]] || die "bad prefix '$prefix'"
    [ $# -gt 0 ] || die "no hosts"
    if [ -n "$(namespaces_of "$prefix")" ]; then
        die "namespaces $prefix-* exist already"
    fi
    # Whatever went wrong half-way, leave nothing behind.
    local work
    work=$(mktemp -d)
    trap 'down "$prefix"; rm -rf "$work"' EXIT
    local sw="$prefix-sw"
    add_namespace "$sw"

    local -a plan=() links=()
    local -A bridge=() next_extra=()
    local k=0 spec name option segments route extra s first ns index holders j
    for spec in "$@"; do
        IFS=: read -r -a parts <<<"$spec"
        name=${parts[0]}
        segments=0 route=1 extra=0
        for option in "${parts[@]:1}"; do
            case $option in
                seg=*) segments=${option#seg=} ;;
                noroute) route=0 ;;
                extra=*) extra=${option#extra=} ;;
                *) die "unknown option '$option' in '$spec'" ;;
            esac
        done
        [[ $name =~ ^[a-z][a-z0-9]{0,11}$ && $name != sw ]] || die "bad host name '$name'"
        [[ $segments =~ ^[0-9]+(,[0-9]+)*$ && $extra =~ ^[0-9]+$ ]] || die "bad host '$spec'"
        ((k < 240)) || die "too many hosts"

        ns="$prefix-$name"
        add_namespace "$ns"
        # What the bridges' namespace and the host's do for this host, one `ip -batch` each.
        : >"$work/sw"
        : >"$work/host"
        first=""
        for s in ${segments//,/ }; do
            ((s < 20)) || die "segment $s out of range"
            if [ -z "${bridge[$s]:-}" ]; then
                printf 'link add br%d type bridge forward_delay 0\nlink set br%d up\n' "$s" "$s" >>"$work/sw"
                bridge[$s]=1
                next_extra[$s]=257
            fi
            printf 'link add h%ds%d type veth peer name eth%d netns %s\n' "$k" "$s" "$s" "$ns" >>"$work/sw"
            printf 'link set h%ds%d master br%d up\n' "$k" "$s" "$s" >>"$work/sw"
            echo "addr add 10.$((70 + s)).0.$((10 + k))/16 brd + dev eth$s" >>"$work/host"
            plan+=("main $name $s 10.$((70 + s)).0.$((10 + k))")
            links+=("$ns/eth$s" "$sw/h${k}s$s")
            if ((extra > 0)); then
                index=${next_extra[$s]}
                ((index + extra < 65534)) || die "segment $s has no room for $extra more addresses"
                extra_batches "$s" "$k" "$ns" "$index" "$extra" "$work/host" >>"$work/sw"
                plan+=("extras $name $s 10.$((70 + s)).$((index / 256)).$((index % 256)) $extra")
                next_extra[$s]=$((index + extra))
                holders=$(((extra - 1) / ADDRESSES_PER_INTERFACE))
                for ((j = 1; j <= holders; j++)); do
                    links+=("$ns/eth${s}x$j" "$sw/h${k}s${s}x$j")
                done
            fi
            echo "link set eth$s up" >>"$work/host"
            first=${first:-$s}
        done
        if ((route)); then
            echo "route add default via 10.$((70 + first)).255.254 dev eth$first onlink" >>"$work/host"
        fi
        ip -n "$sw" -batch "$work/sw"
        ip -n "$ns" -batch "$work/host"
        k=$((k + 1))
    done
    wait_links "$prefix" "${links[@]}"
    trap - EXIT
    rm -rf "$work"
    printf '%s\n' "${plan[@]}"
}

command=${1:-}
prefix=${2:-}
[ -n "$prefix" ] || die "usage: lab.sh up PREFIX HOST... | down PREFIX | guard PREFIX"
case $command in
    up)
        shift 2
        up "$prefix" "$@"
        ;;
    down)
        down "$prefix"
        ;;
    guard)
        # Outlives the test process (killed or interrupted) and cleans up after it.
        trap '' INT TERM HUP
        cat >/dev/null || true
        down "$prefix"
        ;;
    *) die "unknown command '$command'" ;;
esac

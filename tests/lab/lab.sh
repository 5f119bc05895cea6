#!/usr/bin/env bash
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
# order from 10.(70+S).1.1 on. A default route points at 10.(70+S).255.254 of the host's first
# segment, an address nobody holds. `up` prints one line per address:
#   main HOST SEGMENT ADDRESS
#   extra HOST SEGMENT ADDRESS
set -euo pipefail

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

# Bounded wait until every veth is up and every bridge port forwards.
wait_links() {
    local prefix=$1
    shift
    local attempt link ns pending
    for ((attempt = 0; attempt < 100; attempt++)); do
        pending=0
        for link in "$@"; do
            ns=${link%%/*}
            if ! ip -n "$ns" -d link show "${link#*/}" 2>/dev/null |
                grep -Eq 'state UP|state forwarding'; then
                pending=1
            fi
        done
        if ((pending == 0)); then
            return 0
        fi
        sleep 0.05
    done
    die "links of $prefix did not come up"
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
    trap 'down "$prefix"' EXIT
    local sw="$prefix-sw"
    add_namespace "$sw"

    local -a plan=() links=()
    local -A bridge=() next_extra=()
    local k=0 spec name option segments route extra s first ns index i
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
        first=""
        for s in ${segments//,/ }; do
            ((s < 20)) || die "segment $s out of range"
            if [ -z "${bridge[$s]:-}" ]; then
                ip -n "$sw" link add "br$s" type bridge forward_delay 0
                ip -n "$sw" link set "br$s" up
                bridge[$s]=1
                next_extra[$s]=257
            fi
            ip -n "$sw" link add "h${k}s$s" type veth peer name "eth$s" netns "$ns"
            ip -n "$sw" link set "h${k}s$s" master "br$s" up
            ip -n "$ns" addr add "10.$((70 + s)).0.$((10 + k))/16" brd + dev "eth$s"
            plan+=("main $name $s 10.$((70 + s)).0.$((10 + k))")
            if ((extra > 0)); then
                index=${next_extra[$s]}
                ((index + extra < 65534)) || die "segment $s has no room for $extra more addresses"
                local -a extras=()
                for ((i = 0; i < extra; i++)); do
                    extras+=("10.$((70 + s)).$(((index + i) / 256)).$(((index + i) % 256))")
                done
                printf "addr add %s/16 dev eth$s\n" "${extras[@]}" | ip netns exec "$ns" ip -batch -
                plan+=("${extras[@]/#/extra $name $s }")
                next_extra[$s]=$((index + extra))
            fi
            ip -n "$ns" link set "eth$s" up
            links+=("$ns/eth$s" "$sw/h${k}s$s")
            first=${first:-$s}
        done
        if ((route)); then
            ip -n "$ns" route add default via "10.$((70 + first)).255.254" dev "eth$first" onlink
        fi
        k=$((k + 1))
    done
    wait_links "$prefix" "${links[@]}"
    trap - EXIT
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

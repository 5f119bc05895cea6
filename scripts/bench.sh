#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Figures of the wizard (not a test), as a table. On a lab segment, a device host with as many
# addresses as servers runs harrier-sim, whose servers all answer one discovery at once:
#   - bursts of 1,000 and 10,000 replies: the rows the wizard lists and the time from its first
#     row to its last, against a bare receiver that only counts the same burst on the same host;
#   - the time from starting the program to its first discovery on the wire (heard by a third
#     host) and the peak memory, against a bare Qt dialog that sends one discovery too.
# Each figure is the median of RUNS runs (default 3). Needs root for the lab's network
# namespaces; builds what it runs in build/ first, or takes it from the tree BUILD=DIR names.
# BURSTS="1000 10000" chooses the bursts.
set -euo pipefail
cd "$(dirname "$0")/.."

read -r -a bursts <<<"${BURSTS:-1000 10000}"
runs=${RUNS:-3}
[[ $runs =~ ^[1-9][0-9]?$ ]] || { echo "bench.sh: RUNS is 1 to 99" >&2; exit 2; }
largest=0
for n in "${bursts[@]}"; do
    if ! [[ $n =~ ^[1-9][0-9]*$ ]] || ((n > 65000)); then
        echo "bench.sh: bursts are 1 to 65000" >&2
        exit 2
    fi
    ((n > largest)) && largest=$n
done
if [ "$(id -u)" -ne 0 ]; then
    echo "bench.sh: the lab's network namespaces need root" >&2
    exit 2
fi

if [ -z "${BUILD:-}" ]; then
    scripts/build.sh release harrier harrier-sim wizard_driver bare_dialog bare_receiver > /dev/null
fi
bin=$(realpath "${BUILD:-build}")
prefix="bench$$"
lab=tests/lab/lab.sh
work=$(mktemp -d)
trap '$lab down $prefix > /dev/null 2>&1 || true; rm -rf "$work"' EXIT
in_host() { local host=$1; shift; ip netns exec "$prefix-$host" "$@"; }

# The device host carries the largest segment's addresses; `obs` only listens.
plan=$($lab up "$prefix" wiz "dev:extra=$largest" obs)
first=$(awk '$1 == "extras" && $2 == "dev" { print $4 }' <<<"$plan")

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Evaluates the Python expression EXPR over the fields of the JSON line on standard input;
# "0 0" when it is no JSON.
json() {
    python3 -c 'import json, sys
try:
    print(eval(sys.argv[1], {}, json.loads(sys.stdin.read())))
except ValueError:
    print("0 0")' "$1"
}

# harrier-sim with N servers on the device host; waits (bounded) for its ready line.
start_sim() {
    local n=$1
    # Started directly, not through a function, so that the pid is the simulator's own.
    ip netns exec "$prefix-dev" "$bin/sim/harrier-sim" --devices "$n" --first-address "$first" \
        --log /dev/null --run-seconds 590 > "$work/sim.out" 2>&1 &
    sim_pid=$!
    for _ in $(seq 1 300); do
        grep -q '"event":"ready"' "$work/sim.out" && return 0
        kill -0 "$sim_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "bench.sh: harrier-sim did not start: $(cat "$work/sim.out")" >&2
    exit 1
}

stop_sim() {
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
}

# Waits (bounded) until nothing runs on HOST any more, then ends what is left by pid: a run
# still holding port 8097 there would take the next run's replies.
host_idle() {
    local pids
    for _ in $(seq 1 50); do
        pids=$(ip netns pids "$prefix-$1" 2>/dev/null)
        [ -z "$pids" ] && return 0
        sleep 0.1
    done
    # shellcheck disable=SC2086 # one pid a word
    kill -KILL $pids 2>/dev/null || true
}

# The wizard's rows after a discovery of N servers: "ROWS SPAN_MS".
wizard_burst() {
    local n=$1 line result=""
    coproc DRIVER { in_host wiz timeout 120 "$bin/tests/lab/wizard/wizard_driver" 2>/dev/null; }
    while IFS= read -r -t 60 line <&"${DRIVER[0]}"; do
        case $line in
            '{"event":"ready"}') echo "wait-rows $n 30000" >&"${DRIVER[1]}" ;;
            *'"rows":'*) result=$line; break ;;
        esac
    done
    { echo quit >&"${DRIVER[1]}"; } 2>/dev/null || true
    wait "$DRIVER_PID" 2>/dev/null || true
    host_idle wiz
    [ -n "$result" ] || { echo "0 0"; return; }
    json 'f"{len(rows)} {lastRowMs - firstRowMs}"' <<<"$result"
}

# The bare receiver's count of the same burst: "DATAGRAMS SPAN_MS".
bare_burst() {
    local n=$1 result
    result=$(in_host wiz timeout 60 "$bin/tests/bench/bare_receiver" --discover --count "$n" \
        --timeout-ms 30000 --idle-ms 3000 | tail -1) || true
    host_idle wiz
    json 'f"{datagrams} {spanMs}"' <<<"$result"
}

# Milliseconds from starting PROGRAM in the wizard's host to its first datagram heard on `obs`,
# and its peak memory: "MS KIB".
start_up() {
    local listener result started memory runtime
    in_host obs timeout 30 "$bin/tests/bench/bare_receiver" --count 1 --timeout-ms 20000 \
        > "$work/heard" &
    listener=$!
    for _ in $(seq 1 100); do grep -q ready "$work/heard" && break; sleep 0.05; done
    runtime=$(mktemp -d -p "$work")
    started=$EPOCHREALTIME
    /usr/bin/time -f %M -o "$work/memory" timeout -s INT 5 \
        ip netns exec "$prefix-wiz" env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" "$@" \
        > /dev/null 2>&1 || true
    wait "$listener" || true
    result=$(tail -1 "$work/heard")
    memory=$(tail -1 "$work/memory")
    # -1: nothing was heard.
    echo "$(json "f'{(firstEpoch - $started) * 1000:.1f}' if datagrams else -1" <<<"$result") $memory"
}

declare -A figures=()
for n in "${bursts[@]}"; do
    start_sim "$n"
    rows=() wizard=() bare_count=() bare=()
    for ((r = 0; r < runs; r++)); do
        read -r count span < <(wizard_burst "$n")
        rows+=("$count") wizard+=("$span")
        read -r count span < <(bare_burst "$n")
        bare_count+=("$count") bare+=("$span")
    done
    stop_sim
    figures[$n]="$(median "${rows[@]}") $(median "${wizard[@]}") $(median "${bare_count[@]}") $(median "${bare[@]}")"
done

wizard_ms=() wizard_kib=() bare_ms=() bare_kib=()
for ((r = 0; r < runs; r++)); do
    read -r ms kib < <(start_up "$bin/app/harrier")
    wizard_ms+=("$ms") wizard_kib+=("$kib")
    read -r ms kib < <(start_up "$bin/tests/bench/bare_dialog" --discover)
    bare_ms+=("$ms") bare_kib+=("$kib")
done

{
    for n in "${bursts[@]}"; do echo "burst $n ${figures[$n]}"; done
    echo "start $(median "${wizard_ms[@]}") $(median "${bare_ms[@]}")"
    echo "memory $(median "${wizard_kib[@]}") $(median "${bare_kib[@]}")"
} > "$work/figures"
python3 - "$work/figures" <<'PY'
import sys

def ratio(a, b):
    return f"{float(a) / float(b):8.2f}" if float(b) > 0 else " " * 7 + "-"

print(f"{'':36}{'wizard':>10}{'bare':>10}{'ratio':>8}  goal")
for r in (line.split() for line in open(sys.argv[1])):
    if r[0] == "burst":
        n, listed, wizard, heard, bare = int(r[1]), r[2], r[3], r[4], r[5]
        print(f"{f'burst of {n:,}: rows listed':36}{listed:>10}{heard:>10}{'':8}  all {n:,}")
        goal = "at most 0.8" if n >= 10000 else ""
        print(f"{f'burst of {n:,}: first to last, ms':36}{float(wizard):10.0f}{float(bare):10.0f}"
              f"{ratio(wizard, bare)}  {goal}")
    elif r[0] == "start":
        print(f"{'start-up to first discovery, ms':36}{float(r[1]):10.0f}{float(r[2]):10.0f}"
              f"{ratio(r[1], r[2])}  at most 1.13")
    else:
        print(f"{'peak memory, KiB':36}{int(r[1]):>10}{int(r[2]):>10}{ratio(r[1], r[2])}"
              "  at most 1.12")
PY

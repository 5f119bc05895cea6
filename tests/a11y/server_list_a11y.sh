#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The main window as a screen reader meets it: `harrier --demo` in an X server, a session bus and
# an accessibility bus of its own, read and driven over AT-SPI by server_list_reader.py.
#   server_list_a11y.sh HARRIER READER
# Without the desktop's programs it skips (status 77), or fails when CI is set; a desktop that
# is installed but does not come up is a failure.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/skip_or_fail.sh
source "$(dirname "$0")/../support/skip_or_fail.sh"

harrier=$1
reader=$2

# Every wait is bounded: a desktop that does not come up in this time never will.
readonly START_TENTHS=100
readonly STOP_TENTHS=50

work=$(mktemp -d /tmp/harrier-a11y.XXXXXX)
runtime=$work/runtime
started=()

# Our processes: those we started, every process below them, and what the buses started on
# demand, which leaves our tree but keeps our runtime folder. One look at /proc, no process
# started per process looked at.
our_processes() {
    local -A parent_of=() ours=()
    local pid ppid environ round variable variables=()
    while read -r pid ppid; do
        parent_of[$pid]=$ppid
    done < <(ps -e -o pid=,ppid=)
    for pid in "${started[@]}"; do
        ours[$pid]=1
    done
    # Helpers sit at most four levels below what we started.
    for ((round = 0; round < 6; round++)); do
        for pid in "${!parent_of[@]}"; do
            if [ -n "${ours[${parent_of[$pid]}]+set}" ]; then
                ours[$pid]=1
            fi
        done
    done
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        mapfile -d '' -t variables 2>/dev/null <"$environ" || continue
        for variable in "${variables[@]}"; do
            if [ "$variable" = "XDG_RUNTIME_DIR=$runtime" ]; then
                ours[$pid]=1
            fi
        done
    done
    unset "ours[$$]"
    echo "${!ours[@]}"
}

# Whether any of the pids still runs; one that has ended but is not yet reaped does not.
any_alive() {
    local pid state
    for pid in "$@"; do
        state=$(ps -o stat= -p "$pid" 2>/dev/null) || continue
        [[ $state == Z* ]] || return 0
    done
    return 1
}

cleanup() {
    local status=$? pids=() tenth
    trap - EXIT INT TERM
    read -r -a pids <<<"$(our_processes)"
    if [ ${#pids[@]} -gt 0 ]; then
        kill -TERM "${pids[@]}" 2>/dev/null || true
        for ((tenth = 0; tenth < STOP_TENTHS; tenth++)); do
            any_alive "${pids[@]}" || break
            sleep 0.1
        done
        kill -KILL "${pids[@]}" 2>/dev/null || true
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

skip() {
    skip_or_fail "no accessibility desktop here: $*" \
        "The screen reader's view of the server list was NOT tested."
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits until FILE has a line, or gives up.
wait_line() {
    local file=$1 tenth
    for ((tenth = 0; tenth < START_TENTHS; tenth++)); do
        if [ -s "$file" ] && [ -n "$(head -n 1 "$file")" ]; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The reader runs in the background, so that a signal ends the run at once and not after it.
read_desktop() {
    "$python" "$reader" "$@" &
    started+=($!)
    wait $!
}

launcher=/usr/libexec/at-spi-bus-launcher
command -v Xvfb >/dev/null || skip "Xvfb is not installed (scripts/install-deps.sh test)"
command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed"
[ -x "$launcher" ] || skip "$launcher is not installed (at-spi2-core)"
# Debian's interpreter, which the Atspi bindings are installed for, before any other on PATH.
python=
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || skip "no python3 loads Atspi (gir1.2-atspi-2.0, python3-gi)"

# The X server picks a display no other server holds and names it once it takes clients.
Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
started+=($!)
wait_line "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

mkdir -m 700 "$runtime" "$work/home"
export XDG_RUNTIME_DIR=$runtime HOME=$work/home
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS NO_AT_BRIDGE
# No settings daemon is started for a setting nobody here reads back.
export GSETTINGS_BACKEND=memory

dbus-daemon --session --nofork --address="unix:dir=$runtime" --print-address=4 \
    4>"$work/bus" >"$work/dbus.log" 2>&1 &
started+=($!)
wait_line "$work/bus" || fail "no session bus: $(cat "$work/dbus.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

# Started here rather than by the bus on demand, so that it is ours to end.
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
started+=($!)

# The wizard as a desktop session would start it for a screen reader user, in English.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export LANGUAGE=en LC_ALL=C.UTF-8 LANG=C.UTF-8
status=0
read_desktop --wait-for-desktop || status=$?
# The AT-SPI library aborts the reader when it finds no accessibility bus at all; a registry that
# is installed and does not answer is this desktop failing, not a missing tool.
[ "$status" = 0 ] ||
    fail "the AT-SPI registry did not answer (status $status): $(cat "$work/launcher.log")"

# --demo sends nothing; a namespace with no network makes sure of it.
isolate=()
if unshare --net true 2>/dev/null; then
    isolate=(unshare --net)
elif unshare --map-root-user --net true 2>/dev/null; then
    isolate=(unshare --map-root-user --net)
fi
"${isolate[@]}" "$harrier" --demo >"$work/harrier.log" 2>&1 &
wizard=$!
started+=("$wizard")

status=0
read_desktop --pid "$wizard" || status=$?

any_alive "$wizard" || fail "the wizard ended while it was read: $(cat "$work/harrier.log")"
# Whatever the demo does, it holds no network socket.
inet_sockets=$(
    awk '$1 ~ /:$/ {print $10}' /proc/"$wizard"/net/{udp,udp6,tcp,tcp6,raw,raw6} 2>/dev/null || true
)
for inode in $(find /proc/"$wizard"/fd -lname 'socket:*' -printf '%l\n' | tr -dc '0-9\n'); do
    if grep -qx "$inode" <<<"$inet_sockets"; then
        fail "harrier --demo holds a network socket (inode $inode)"
    fi
done
[ "$status" = 0 ] || { echo "harrier's output:" >&2; cat "$work/harrier.log" >&2; }
exit "$status"

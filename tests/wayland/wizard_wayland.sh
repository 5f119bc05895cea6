#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The wizard as a Wayland client: a headless weston on a lab host, simulated servers on another
# host of the same segment. wizard_driver (-platform wayland) lists the servers and opens About,
# details, login, a message box and the settings of a storage server and a gateway, each shown by
# the compositor; then the program itself is started twice and the second start hands over.
#   wizard_wayland.sh LAB_SH WIZARD_DRIVER HARRIER HARRIER_SIM QTPATHS [PICTURE]
# PICTURE, if given, keeps the compositor's picture of the main window with its servers.
# Last, a leak the driver makes during a paint must be reported despite the suppressions.
# Without root, weston or Qt's Wayland plugin it skips (status 77), or fails when CI is set.
set -Eeuo pipefail
# shellcheck source=SCRIPTDIR/../support/skip_or_fail.sh
source "$(dirname "$0")/../support/skip_or_fail.sh"

lab=$1
driver_program=$2
harrier=$3
sim=$4
qtpaths=$5
picture=${6:-}

# Every wait is bounded; the whole run takes a few seconds.
readonly WAIT_TENTHS=100
# The driver answers within its own wait and a little more.
readonly REPLY_SECONDS=20
readonly DEVICES=3
# What a process ends with when the leak checker found a leak.
readonly LEAK_STATUS=23
readonly STORAGE_ROW=0 GATEWAY_ROW=2
# The dialogs' templates and controls (res/resource_ids.h, platform/command_ids.h).
readonly OK=1 CONFIGURE=1002 DETAILS=1003 ADMIN_PASSWORD=1004
readonly ABOUT_TEMPLATE=100 LOGIN_TEMPLATE=129 STORAGE_TEMPLATE=130 DETAILS_TEMPLATE=133
readonly GATEWAY_TEMPLATE=138

readonly ARGS=("$@")

skip() {
    skip_or_fail "$*" "The wizard under Wayland was NOT tested."
}
fail() {
    echo "FAIL: $*" >&2
    [ -n "${work:-}" ] || exit 1
    for log in "$work"/*.log; do
        echo "--- $(basename "$log"):" >&2
        tail -n 20 "$log" >&2
    done
    # Qt 6.4's Wayland plugin can free a frame callback twice when a window closes, a race
    # between its own threads (mended in later Qt), and libwayland then aborts the client. Such
    # a run says nothing of the wizard: that abort alone, and only once, runs the test again.
    if [ -z "${HARRIER_WAYLAND_AGAIN:-}" ] &&
        grep -q "wl_proxy_unref: Assertion" "$work/driver.log" 2>/dev/null; then
        echo "Qt's Wayland plugin aborted in its frame-callback race: the test runs once more" >&2
        trap - EXIT ERR
        bash "$lab" down "$prefix" || true
        exec 5>&-
        rm -rf "$work"
        HARRIER_WAYLAND_AGAIN=1 exec bash "$0" "${ARGS[@]}"
    fi
    exit 1
}
# A command that fails without a word of its own still says where the run ended, and with what.
trap 'fail "line $LINENO: \`$BASH_COMMAND\` ended with status $?"' ERR

[ "$(id -u)" = 0 ] || skip "lab tests build network namespaces and need root"
ip netns list >/dev/null 2>&1 || skip "\`ip netns\` is not usable here"
command -v weston >/dev/null || skip "weston is not installed (scripts/install-deps.sh test)"
command -v weston-screenshooter >/dev/null || skip "weston-screenshooter is not installed"
plugins=$("$qtpaths" -query QT_INSTALL_PLUGINS)/platforms
compgen -G "$plugins/libqwayland-*.so" >/dev/null ||
    skip "Qt's Wayland plugin is not in $plugins (qt6-wayland)"

prefix=wl$$
work=$(mktemp -d /tmp/harrier-wayland.XXXXXX)
runtime=$work/runtime
mkdir -m 700 "$runtime"
# Whatever way this script ends, the namespaces and all that runs in them go.
exec 5> >(exec bash "$lab" guard "$prefix")
cleanup() {
    local status=$?
    trap - EXIT INT TERM
    bash "$lab" down "$prefix" || true
    exec 5>&-
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Runs COMMAND every tenth of a second until it succeeds, or gives up.
wait_until() {
    local tenth
    for ((tenth = 0; tenth < WAIT_TENTHS; tenth++)); do
        if "$@" 2>/dev/null; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}
wait_for() {
    wait_until grep -Eq -- "$2" "$1"
}

# What runs in a host does not hold the guard's pipe, which must close when this script ends;
# started in the background, no subshell of ours holds it either. `lab.sh down` ends those, so
# bash is not asked to report their end.
in_host() {
    local host=$1
    shift
    ip netns exec "$prefix-$host" "$@" 5>&-
}
start_in_host() {
    local host=$1
    shift
    ip netns exec "$prefix-$host" "$@" 5>&- &
    disown $!
}

plan=$(bash "$lab" up "$prefix" wiz "dev:extra=$DEVICES")
first_address=$(awk '$1 == "extras" {print $4}' <<<"$plan")

start_in_host dev "$sim" --devices "$DEVICES" --first-address "$first_address" \
    >"$work/sim.log" 2>&1
wait_for "$work/sim.log" '"event":"ready"' || fail "harrier-sim did not start"

# The compositor needs no network; it runs beside the wizard so that `lab.sh down` ends it too.
# Pixman draws, so that the screenshooter (which needs --debug) has pixels to read.
# No animations: the picture shows the window as it stays, not fading in.
printf '[shell]\nanimation=none\nstartup-animation=none\nclose-animation=none\n' \
    >"$work/weston.ini"
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=harrier-wayland
start_in_host wiz weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --use-pixman \
    --width=800 --height=600 --idle-time=0 --debug --config="$work/weston.ini" \
    >"$work/weston.log" 2>&1
wait_until test -S "$runtime/$WAYLAND_DISPLAY" || fail "weston did not start"

# The wizard in English as a Wayland desktop starts it; nothing may quietly fall back to X11.
export QT_QPA_PLATFORM=wayland LC_ALL=C.UTF-8
unset DISPLAY LANGUAGE QT_QPA_PLATFORMTHEME
# Headless weston has no seat, and Qt 6.4's text-input support crashes when an edit takes the
# focus without one; the driver's typing does that. A desktop always has a seat.
export QT_IM_MODULE=compose
# Qt's warnings about the window system would show what does not work under Wayland.
export QT_LOGGING_RULES="harrier.instance.debug=true"

# The driver answers each command with a line; `ask` sends one and waits for the reply's key.
coproc driver {
    exec ip netns exec "$prefix-wiz" "$driver_program" -platform wayland --toolkit-boxes \
        2>"$work/driver.log" 5>&-
}
replies=$work/driver-replies.log
: >"$replies"
# shellcheck disable=SC2154 # coproc sets driver_PID
driver_pid=$driver_PID
reply=
expect() {
    local key=$1 line
    while IFS= read -r -t "$REPLY_SECONDS" line <&"${driver[0]}"; do
        echo "$line" >>"$replies"
        if [[ $line == *"\"$key\""* ]]; then
            reply=$line
            return 0
        fi
    done
    fail "no line with \"$key\" from the driver"
}
ask() {
    echo "$1" >&"${driver[1]}"
    expect "$2"
}
dialog() {
    ask "wait-dialog $1 $((WAIT_TENTHS * 100))" dialog
    [ "$reply" = "{\"dialog\":$1}" ] || fail "dialog $1 is not on screen: $reply"
}
read -r -t "$REPLY_SECONDS" line <&"${driver[0]}" || fail "the driver did not start"
[ "$line" = '{"event":"ready"}' ] || fail "the driver did not start: $line"

ask "wait-rows $DEVICES $((WAIT_TENTHS * 100))" rows
[[ $reply == *'"timedOut":false'* ]] || fail "the servers were not listed: $reply"
for ((i = 0; i < DEVICES; i++)); do
    address=$(awk -F. -v i="$i" '{printf "%s.%s.%s.%d", $1, $2, $3, $4 + i}' <<<"$first_address")
    [[ $reply == *"\"$address\""* ]] || fail "server $address is not listed: $reply"
done
# The main window as the compositor shows it.
dialog 0
(cd "$work" && weston-screenshooter) >"$work/screenshooter.log" 2>&1 ||
    fail "weston took no picture"
shot=$(compgen -G "$work/wayland-screenshot-*.png" | head -n 1) || fail "weston saved no picture"
if [ -n "$picture" ]; then
    cp "$shot" "$picture"
fi

# Waits until the dialog of template T is on screen, then closes it with OK.
close_dialog() {
    dialog "$1"
    ask "press $OK" ok
    dialog 0
}
login() {
    ask "button $CONFIGURE" ok
    dialog "$LOGIN_TEMPLATE"
    ask "set $ADMIN_PASSWORD $1" ok
    ask "press $OK" ok
}

ask "key Shift+F10" ok
close_dialog "$ABOUT_TEMPLATE"
ask "click $STORAGE_ROW" ok
ask "button $DETAILS" ok
close_dialog "$DETAILS_TEMPLATE"

# A wrong password: the refusal is the toolkit's own message box, shown and answered.
ask "answer ok" ok
login wrong
expect box
[[ $reply == *"Incorrect name or password"* ]] || fail "no refusal: $reply"
dialog 0

# The settings of a storage server and of a gateway, closed unchanged.
login kestrel
close_dialog "$STORAGE_TEMPLATE"
ask "click $GATEWAY_ROW" ok
login kestrel
close_dialog "$GATEWAY_TEMPLATE"

ask dialogs dialogs
shown=$ABOUT_TEMPLATE,$DETAILS_TEMPLATE,$LOGIN_TEMPLATE,$LOGIN_TEMPLATE,$STORAGE_TEMPLATE
shown+=,$LOGIN_TEMPLATE,$GATEWAY_TEMPLATE
expected="{\"dialogs\":[$shown],\"windows\":[\"QMessageBox\"]}"
[ "$reply" = "$expected" ] || fail "windows shown: $reply, not $expected"
echo quit >&"${driver[1]}"
wait "$driver_pid" || fail "the driver ended with status $?"

# The program itself twice: the second start hands over to the first and ends with status 0.
start_in_host wiz "$harrier" >"$work/first.log" 2>&1
first=$!
wait_for "$work/first.log" "listening on" || fail "the first copy did not start"
status=0
in_host wiz timeout $((WAIT_TENTHS / 10)) "$harrier" >"$work/second.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "the second start ended with status $status"
grep -q "listening on" "$work/second.log" && fail "the second start opened a window of its own"
# Headless weston has no seat and offers no xdg-activation: no window of it ever takes the focus,
# so the first copy's window asks for attention instead.
wait_for "$work/first.log" "asking for attention" ||
    fail "the first copy did not ask for attention"
kill -0 "$first" || fail "the first copy ended"
grep -E "^qt\.qpa" "$work/driver.log" "$work/first.log" && fail "Qt warned about the window system"
# It may have ended on its own since; the namespace's end takes it either way.
kill -TERM "$first" 2>/dev/null || true

# A leak of the wizard's own while it paints under Wayland is still reported: the suppressions
# hide the plugin's leaks and nothing else. A tree without a leak checker built in gets
# LeakSanitizer's runtime preloaded. The slow unwinder sees the frames through the plugin's
# libraries, which keep no frame pointers.
unwind=fast_unwind_on_malloc=0
leak_env=(LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp:$unwind:exitcode=$LEAK_STATUS"
    ASAN_OPTIONS="detect_leaks=1:$unwind:exitcode=$LEAK_STATUS")
# Each list is read whole: a reader that stopped early would leave the writer a broken pipe,
# which pipefail counts as a failure once the list outgrows the pipe's buffer.
if ! grep -Eq 'NEEDED.*lib[al]san' <<<"$(readelf -d "$driver_program")"; then
    lsan=$(ldconfig -p | awk '$1 == "liblsan.so.0" && !found {print $NF; found = 1}')
    [ -n "$lsan" ] || skip_or_fail "LeakSanitizer's runtime is not installed (liblsan0)" \
        "A leak during a paint under Wayland was NOT looked for."
    leak_env+=(LD_PRELOAD="$lsan")
fi
coproc driver {
    exec ip netns exec "$prefix-wiz" env "${leak_env[@]}" "$driver_program" -platform wayland \
        --leak-on-paint 2>"$work/leaky.log" 5>&-
}
driver_pid=$driver_PID
expect event
dialog 0
echo quit >&"${driver[1]}"
status=0
wait "$driver_pid" || status=$?
[ "$status" = "$LEAK_STATUS" ] || fail "the leaking driver ended with status $status"
grep -q "in wl_array_add" "$work/leaky.log" || fail "the leak during a paint was not reported"
leaks=$(grep -c "^Direct leak" "$work/leaky.log" || true)
[ "$leaks" = 1 ] || fail "$leaks leaks reported, not only the paint's: the plugin's got through"
echo "PASS"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# harrier-cli as installed with the wizard: it starts and tells its version, its help lists the
# exit statuses, its manual page and bash completion are in place and work, and it runs
# without Qt's window libraries.
#   cli_package_test.sh BUILD_DIR VERSION
set -euo pipefail

build=$1
version=$2
# shellcheck source=SCRIPTDIR/../support/skip_or_fail.sh
source "$(dirname "$0")/../support/skip_or_fail.sh"

work=$(mktemp -d /tmp/harrier-cli-package.XXXXXX)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "== $* ($((SECONDS))s)"; }

step "Installed with the wizard"
prefix=$work/prefix
cmake --install "$build" --component harrier --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install"; }
cli=$prefix/bin/harrier-cli
man_page=$prefix/share/man/man1/harrier-cli.1.gz
completion=$prefix/share/bash-completion/completions/harrier-cli
[ -x "$cli" ] || fail "no executable bin/harrier-cli"
[ -f "$man_page" ] || fail "no manual page share/man/man1/harrier-cli.1.gz"
[ -f "$completion" ] || fail "no bash completion share/bash-completion/completions/harrier-cli"

# Nothing the program does here may reach the machine's network: a namespace of its own with no
# interface but a loopback that is down.
isolate=()
if unshare --net true 2>/dev/null; then
    isolate=(unshare --net)
elif unshare --map-root-user --net true 2>/dev/null; then
    isolate=(unshare --map-root-user --net)
else
    echo "note: no private network namespace here; --version and --help only"
fi

step "Version and help"
out=$("${isolate[@]}" "$cli" --version 2>&1) || fail "harrier-cli --version failed: $out"
[ "$out" = "harrier-cli $version" ] || fail "harrier-cli --version says: $out"
echo "harrier-cli --version: $out"
"${isolate[@]}" "$cli" --help >"$work/help.txt" 2>&1 || fail "harrier-cli --help failed"
# From the exit status heading on, each status with what it means.
sed -n '/^[[:space:]]*[Ee]xit [Ss]tatus/,$p' "$work/help.txt" >"$work/exit.txt"
[ -s "$work/exit.txt" ] || fail "--help has no exit status section: $(cat "$work/help.txt")"
for status in 0 1 2 3 4 5; do
    grep -Eq "(^|[^0-9.])$status [a-z]" "$work/exit.txt" ||
        fail "--help does not explain exit status $status: $(cat "$work/exit.txt")"
done
status=0
"${isolate[@]}" "$cli" no-such-command >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || fail "an unknown command ends with $status, not 2"
# Asking for help or the version is answered whatever else the command line holds.
out=$("${isolate[@]}" "$cli" no-such-command --wait 0 --version 2>&1) ||
    fail "--version after a usage error failed: $out"
[ "$out" = "harrier-cli $version" ] || fail "--version after a usage error says: $out"
"${isolate[@]}" "$cli" set --no-such-option --help >"$work/help2.txt" 2>&1 ||
    fail "--help after a usage error failed: $(cat "$work/help2.txt")"
cmp -s "$work/help.txt" "$work/help2.txt" || fail "--help after a usage error differs"

step "Manual page"
zcat "$man_page" >"$work/harrier-cli.1" || fail "the manual page is not gzip"
for heading in NAME SYNOPSIS 'EXIT STATUS' ENVIRONMENT; do
    grep -q "^\.SH \"\?$heading\"\?\$" "$work/harrier-cli.1" || fail "the manual page has no $heading"
done
for variable in HARRIER_PASSWORD HARRIER_CLI_TEST_REQUEST_WAIT_MS HARRIER_CLI_TEST_WRITE_WAIT_MS; do
    sed -n '/^\.SH ENVIRONMENT/,/^\.SH /p' "$work/harrier-cli.1" | grep -q "$variable" ||
        fail "the manual page's ENVIRONMENT does not name $variable"
done
if command -v groff >/dev/null; then
    warnings=$(groff -man -Tutf8 -ww -z "$work/harrier-cli.1" 2>&1)
    [ -z "$warnings" ] || fail "groff: $warnings"
elif skip_counts_as_failure; then
    fail "groff is not installed (groff-base): the manual page was not read"
fi

step "Bash completion"
# Loaded as bash-completion loads it, then asked as the shell asks when Tab is pressed.
complete_with() {
    bash --norc --noprofile -c '
        source "$1"
        function=$(complete -p harrier-cli | sed -n "s/.* -F \([^ ]*\) .*/\1/p")
        [ -n "$function" ] || exit 3
        shift
        COMP_WORDS=(harrier-cli "$@")
        COMP_CWORD=$#
        COMP_LINE="harrier-cli $*"
        COMP_POINT=${#COMP_LINE}
        "$function" harrier-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}" | sort' bash "$completion" "$@"
}
got=$(complete_with "") || fail "the completion does not register for harrier-cli"
[ "$got" = "$(printf '%s\n' apply details discover get set watch)" ] || fail "commands complete as: $got"
got=$(complete_with apply site.yaml --ch)
[ "$got" = "--check" ] || fail "apply --ch completes as: $got"
got=$(complete_with set NAS-01 --restart "")
[ "$got" = "$(printf '%s\n' ask no yes)" ] || fail "--restart completes as: $got"
got=$(complete_with set NAS-01 --wa)
[ "$got" = "$(printf '%s\n' --wait --wan --wan-address --wan-gateway --wan-netmask)" ] ||
    fail "set --wa completes as: $got"
# An older spelling takes a value, not an option.
got=$(complete_with set NAS-01 --ip "")
[ -z "$got" ] || fail "--ip completes as: $got"
got=$(complete_with discover --j)
[ "$got" = "--json" ] || fail "discover --j completes as: $got"

step "No window libraries"
libraries=$(ldd "$cli") || fail "ldd harrier-cli"
grep -q 'libQt6Core' <<<"$libraries" || fail "harrier-cli does not load Qt Core: $libraries"
if grep -E 'libQt6(Gui|Widgets|DBus)' <<<"$libraries"; then
    fail "harrier-cli loads Qt's window or bus libraries"
fi
if grep -q 'not found' <<<"$libraries"; then
    fail "harrier-cli misses libraries: $(grep 'not found' <<<"$libraries")"
fi

step "Done"

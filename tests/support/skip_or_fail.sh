#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A test that cannot run here: skipped (status 77) when run by hand, failed (status 1) in CI,
# where the test command has installed every tool it needs and a missing one must not pass
# unseen. The same rule as tests/support/skip_or_fail.h. Sourced, it defines skip_or_fail;
# run, it reports and ends with that status (for tests in other languages).
#   skip_or_fail WHAT-IS-MISSING [WHAT-WAS-NOT-TESTED]
#   skip_or_fail.sh --needs PROGRAM COMMAND...   runs COMMAND when PROGRAM is on PATH

# CI set to anything but nothing, "0", "false" or "no".
skip_counts_as_failure() {
    case "${CI:-}" in
        '' | 0 | false | no) return 1 ;;
        *) return 0 ;;
    esac
}

skip_or_fail() {
    local why=$1 untested=${2:-}
    echo "=================================================================" >&2
    if skip_counts_as_failure; then
        echo "FAILED: cannot run in CI (CI is set): $why" >&2
    else
        echo "SKIPPED: $why" >&2
    fi
    [ -z "$untested" ] || echo "$untested" >&2
    echo "=================================================================" >&2
    if skip_counts_as_failure; then
        exit 1
    fi
    exit 77
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    if [ "${1:-}" = --needs ]; then
        command -v "$2" >/dev/null ||
            skip_or_fail "$2 is not installed (scripts/install-deps.sh test)"
        shift 2
        exec "$@"
    fi
    skip_or_fail "$@"
fi

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures of the wizard on the demo segment, for the README and the help pages, into
# docs/screenshots/:
#   main-window-<lang>.png   the main window, filtered and sorted (English, German, Japanese)
#   session-<lang>-*.png     a configuration session: the main window, Details, the login, and
#                            the settings of a storage server and a gateway (English, German)
# SCREENSHOT_LANGUAGES="en:en_US.UTF-8 ..." and SESSION_LANGUAGES choose the languages.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release harrier wizard_driver > /dev/null
out=$(pwd)/docs/screenshots
mkdir -p "$out"

# Runs the wizard on the demo segment in LOCALE through the test driver, one step a line;
# every step waits (bounded) for the driver's answer.
drive() { # locale step...
    local locale=$1 step line
    shift
    coproc DRIVER { LANGUAGE= LC_ALL= LC_MESSAGES= LANG=$locale QT_QPA_PLATFORM=offscreen \
        timeout 60 build/tests/lab/wizard/wizard_driver --demo 2>/dev/null; }
    read -r -t 10 line <&"${DRIVER[0]}" # ready
    for step in "$@"; do
        echo "$step" >&"${DRIVER[1]}"
        read -r -t 10 line <&"${DRIVER[0]}" || { echo "no answer to: $step" >&2; break; }
    done
    echo quit >&"${DRIVER[1]}"
    wait "$DRIVER_PID" || true
}

main_window() { # language-code locale
    # The storage servers only, by address from the highest.
    drive "$2" "wait-rows 5 5000" "filter Storage" "heading 1" "heading 1" \
        "grab $out/main-window-$1.png"
    ls "$out/main-window-$1.png"
}

session() { # language-code locale
    local p="$out/session-$1"
    drive "$2" \
        "wait-rows 5 5000" "click 0" "grab $p-1-main.png" \
        "button 1003" "wait-dialog 133 5000" "grab $p-2-details.png" "press 1" \
        "wait-dialog 0 5000" "button 1002" "wait-dialog 129 5000" "set 1004 kestrel" \
        "grab $p-3-login.png" "press 1" "wait-dialog 130 5000" \
        "set 1020 Archive-01" "grab $p-4-storage.png" "press 2" \
        "wait-dialog 0 5000" "click 2" "button 1002" "wait-dialog 129 5000" "set 1004 kestrel" \
        "press 1" "wait-dialog 138 5000" "grab $p-5-gateway.png" "press 2" \
        "wait-dialog 0 5000"
    ls "$p"-*.png
}

for pair in ${SCREENSHOT_LANGUAGES:-en:en_US.UTF-8 de:de_DE.UTF-8 ja:ja_JP.UTF-8}; do
    main_window "${pair%%:*}" "${pair#*:}"
done
for pair in ${SESSION_LANGUAGES:-en:en_US.UTF-8 de:de_DE.UTF-8}; do
    session "${pair%%:*}" "${pair#*:}"
done

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures of a configuration session on the demo segment, for the README and the help pages:
# the main window, Details, the login, and the settings of a storage server and a gateway, in
# each language given (default: English and German), into docs/screenshots/session-<lang>-*.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release > /dev/null
out=$(pwd)/docs/screenshots
mkdir -p "$out"

session() { # language-code locale
    local code=$1 locale=$2
    coproc DRIVER { LANGUAGE= LC_ALL= LC_MESSAGES= LANG=$locale \
        timeout 60 build/tests/lab/wizard/wizard_driver --demo 2>/dev/null; }
    local steps=(
        "wait-rows 5 5000" "click 0" "grab $out/session-$code-1-main.png"
        "button 1003" "wait-dialog 133 5000" "grab $out/session-$code-2-details.png" "press 1"
        "wait-dialog 0 5000" "button 1002" "wait-dialog 129 5000" "set 1004 kestrel"
        "grab $out/session-$code-3-login.png" "press 1" "wait-dialog 130 5000"
        "set 1020 Archive-01" "grab $out/session-$code-4-storage.png" "press 2"
        "wait-dialog 0 5000" "click 2" "button 1002" "wait-dialog 129 5000" "set 1004 kestrel"
        "press 1" "wait-dialog 138 5000" "grab $out/session-$code-5-gateway.png" "press 2"
        "wait-dialog 0 5000")
    local line
    read -r -t 10 line <&"${DRIVER[0]}" # ready
    for step in "${steps[@]}"; do
        echo "$step" >&"${DRIVER[1]}"
        read -r -t 10 line <&"${DRIVER[0]}" || { echo "no answer to: $step" >&2; break; }
    done
    echo quit >&"${DRIVER[1]}"
    wait "$DRIVER_PID" || true
    ls "$out"/session-"$code"-*.png
}

for pair in ${SCREENSHOT_LANGUAGES:-en:en_US.UTF-8 de:de_DE.UTF-8}; do
    session "${pair%%:*}" "${pair#*:}"
done

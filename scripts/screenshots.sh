#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Screenshots of the main window on the demo segment in a real X window (Xvfb), for the README
# and for review: docs/screenshots/main-window-<language>.png. Builds the release tree first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release > /dev/null
out=docs/screenshots
mkdir -p "$out"

shoot() { # language-code locale
    local code=$1 locale=$2 runtime
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    LANGUAGE= LC_ALL= LC_MESSAGES= LANG=$locale XDG_RUNTIME_DIR=$runtime \
        xvfb-run -a -s "-screen 0 640x520x24" bash -c '
            build/app/harrier --demo & pid=$!
            sleep 3
            import -window root "$0"
            kill $pid; wait $pid 2>/dev/null || true' "$out/main-window-$code.png"
    # Only the window: the root around it is black.
    convert "$out/main-window-$code.png" -trim +repage "$out/main-window-$code.png"
    rm -rf "$runtime"
    echo "$out/main-window-$code.png"
}

for pair in ${SCREENSHOT_LANGUAGES:-en:en_US.UTF-8 de:de_DE.UTF-8 ja:ja_JP.UTF-8}; do
    shoot "${pair%%:*}" "${pair#*:}"
done

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders every dialog template in every language (16 x 6 pictures) offscreen for review:
#   scripts/render-templates.sh [output folder, default out/templates]
# Controls whose text does not fit are framed in red and listed.
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-out/templates}
build=${HARRIER_BUILD_DIR:-build}
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
fi
cmake --build "$build" --target render_templates > /dev/null
QT_QPA_PLATFORM=offscreen "$build/tests/gui/render_templates" "$out"

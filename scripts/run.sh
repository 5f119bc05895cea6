#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building and running the wizard needs and is missing (no test tools), builds the
# wizard alone (not the tests), and starts it. Without
# arguments it shows a simulated segment (--demo); pass other options to replace that, e.g.
# scripts/run.sh --help.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
HARRIER_BUILD_TESTS=OFF scripts/build.sh release harrier
if [ $# -eq 0 ]; then
    set -- --demo
fi
exec build/app/harrier "$@"

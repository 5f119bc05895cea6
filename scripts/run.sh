#!/usr/bin/env bash
# Installs what is missing, builds, and starts the wizard. Without arguments it shows a
# simulated segment (--demo); pass other options to replace that, e.g. scripts/run.sh --help.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh release
if [ $# -eq 0 ]; then
    set -- --demo
fi
exec build/app/harrier "$@"

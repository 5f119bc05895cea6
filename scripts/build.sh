#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures and builds one tree: scripts/build.sh [release|sanitize] [TARGET...]
# With targets it builds only those and what they need (scripts/run.sh builds just `harrier`).
# HARRIER_BUILD_TESTS=OFF leaves the tests out, so that their tools need not be installed.
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:-release}
case "$kind" in
    release) dir=build; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
    sanitize) dir=build-sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DHARRIER_SANITIZE=ON -DHARRIER_SLOW_TESTS=OFF) ;;
    *) echo "usage: $0 [release|sanitize] [TARGET...]" >&2; exit 2 ;;
esac
shift $(($# > 0 ? 1 : 0))
targets=()
if [ $# -gt 0 ]; then
    targets=(--target "$@")
fi

flags+=(-DHARRIER_BUILD_TESTS="${HARRIER_BUILD_TESTS:-ON}")
cmake -S . -B "$dir" -G Ninja "${flags[@]}" > /dev/null
cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"

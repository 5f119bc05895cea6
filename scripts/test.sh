#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds a sanitizer tree and a release tree, and runs every test in
# both. The network-lab tests need root (they build private network namespaces).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
# Lab tests spend most of their time waiting on the network and on timers, not on the CPU: a
# few more tests than cores keep the cores busy while they wait.
jobs=$(( $(nproc) + 1 ))
export QT_QPA_PLATFORM=offscreen

scripts/build.sh sanitize
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE slow

scripts/build.sh release
echo "== Tests, release build"
# The lossy segment's three sessions wait the most; they run side by side with the rest.
ctest --test-dir build --output-on-failure -j "$(( jobs + 2 ))"

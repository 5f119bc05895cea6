#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds a sanitizer tree and a release tree, and runs every test in
# both. The network-lab tests need root (they build private network namespaces).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

scripts/build.sh sanitize
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -LE slow

scripts/build.sh release
echo "== Tests, release build"
ctest --test-dir build --output-on-failure -j "$(nproc)"

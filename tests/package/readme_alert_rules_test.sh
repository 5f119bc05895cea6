#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The alert rules the README offers for harrier-cli watch load in Prometheus as they stand.
#   readme_alert_rules_test.sh README
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/skip_or_fail.sh
source "$(dirname "$0")/../support/skip_or_fail.sh"
command -v promtool >/dev/null || skip_or_fail "promtool is not installed"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The YAML block that starts with "groups:".
awk '/^```yaml$/ { block = 1; text = ""; next }
     /^```$/ && block { if (text ~ /^groups:/) { printf "%s", text; exit } block = 0; next }
     block { text = text $0 "\n" }' "$1" > "$work/rules.yml"
[ -s "$work/rules.yml" ] || { echo "FAIL: the README has no alert rules" >&2; exit 1; }
grep -q harrier_watch_ "$work/rules.yml" || { echo "FAIL: the rules name no watch metric" >&2; exit 1; }
promtool check rules "$work/rules.yml"

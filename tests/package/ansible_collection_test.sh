#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Ansible collection kestrel.harrier as it ships: built with ansible-galaxy, installed from
# the archive, and every sanity test of ansible-test run on what was installed, offline, with
# Debian's ansible-core and linters.
#   ansible_collection_test.sh COLLECTION_DIR
set -euo pipefail

collection=$1
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d /tmp/harrier-ansible.XXXXXX)
trap 'rm -rf "$work"' EXIT
# Debian's python3 and ansible, whatever else comes first on PATH; caches in a home of our own.
export PATH=/usr/bin:/bin:/usr/sbin:/sbin
export HOME=$work/home LANG=C.UTF-8
mkdir -p "$HOME"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "== $* ($((SECONDS))s)"; }

step "Built"
ansible-galaxy collection build --output-path "$work" "$collection" >"$work/build.log" 2>&1 ||
    { cat "$work/build.log" >&2; fail "ansible-galaxy collection build"; }
archive=$(echo "$work"/kestrel-harrier-*.tar.gz)
[ -f "$archive" ] || fail "no archive"
contents=$(tar -tzf "$archive")
for file in LICENSE README.md meta/runtime.yml plugins/modules/harrier_info.py \
    plugins/modules/harrier_server.py plugins/module_utils/harrier.py plugins/doc_fragments/harrier.py; do
    grep -qx "$file" <<<"$contents" || fail "the archive lacks $file"
done

step "Installed from the archive"
ansible-galaxy collection install -p "$work/root" "$archive" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "ansible-galaxy collection install"; }
cd "$work/root/ansible_collections/kestrel/harrier"

step "Sanity tests"
python=$(python3 -c 'import sys; print("%d.%d" % sys.version_info[:2])')
mapfile -t tests < <(ansible-test sanity --list-tests 2>/dev/null)
[ ${#tests[@]} -gt 0 ] || fail "ansible-test lists no sanity tests"
PYTHONPATH=/usr/lib/python3/dist-packages python3 "$here/ansible_sanity_venvs.py" "$python" \
    "${tests[@]}" import import.plugin
ansible-test sanity --color no --python "$python" 2>&1 | grep -v '^WARNING: Using locale' ||
    fail "ansible-test sanity"
step "Done"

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
# Ansible takes a user's home from the password database, not from HOME.
export ANSIBLE_REMOTE_TEMP=$work/remote-tmp ANSIBLE_LOCAL_TEMP=$work/local-tmp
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
    plugins/modules/harrier_server.py plugins/module_utils/harrier.py plugins/doc_fragments/harrier.py \
    roles/watch/tasks/main.yml roles/watch/handlers/main.yml roles/watch/meta/argument_specs.yml; do
    grep -qx "$file" <<<"$contents" || fail "the archive lacks $file"
done

step "Installed from the archive"
ansible-galaxy collection install -p "$work/root" "$archive" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "ansible-galaxy collection install"; }
cd "$work/root/ansible_collections/kestrel/harrier"

step "Passwords: in harrier-cli's environment and in 0600 files that are gone afterwards"
# A stand-in for harrier-cli apply records what it was given and answers for one server.
cat >"$work/harrier-cli" <<'STANDIN'
#!/bin/bash
document=$2
folder=$(dirname "$document")
{
    echo "argv: $*"
    echo "password: ${HARRIER_PASSWORD-unset}"
    echo "document: $(cat "$document")"
    stat -c 'mode %a %n' "$folder" "$folder"/*
    for secret in "$folder"/secret-*; do echo "secret: $(cat "$secret")"; done
} >"$STANDIN_LOG"
echo '{"mac":"02-4B-53-00-00-01","name":"OLD","result":"changed","written":true,"changes":[]}'
STANDIN
chmod +x "$work/harrier-cli"
args='{"executable": "'$work/harrier-cli'", "admin_password": "adm-4711", "codepage": "cp1252",
    "servers":
    [{"mac": "02-4B-53-00-00-01", "name": "NEW", "pppoe_password": "dsl-4712"}]}'
STANDIN_LOG=$work/standin.log ANSIBLE_COLLECTIONS_PATH=$work/root \
    ansible localhost -c local -m kestrel.harrier.harrier_server -a "$args" >"$work/module.log" 2>&1 ||
    { cat "$work/module.log" >&2; fail "harrier_server with a stand-in harrier-cli"; }
log=$work/standin.log
grep -q '"changed": true' "$work/module.log" || fail "a written server is not changed"
grep -q '^argv: .* --codepage cp1252' "$log" || fail "the code page is not passed on"
grep -qx 'password: adm-4711' "$log" || fail "the administrator's password is not in the environment"
grep -qx 'secret: dsl-4712' "$log" || fail "the PPPoE password is not in a file"
! grep -E '^(argv|document):.*(adm-4711|dsl-4712)' "$log" ||
    fail "a password is on the command line or in the document"
! grep -E '^mode ' "$log" | grep -vE '^mode (700 .*/harrier-[^/]*|600 .*)$' ||
    fail "the folder or a file is open to others"
folder=$(awk '/^mode 700/ {print $3}' "$log")
[ -n "$folder" ] && [ ! -e "$folder" ] || fail "the folder with the passwords is left behind"
! grep -E 'adm-4711|dsl-4712' "$work/module.log" || fail "a password shows in the result"

step "Sanity tests"
python=$(python3 -c 'import sys; print("%d.%d" % sys.version_info[:2])')
mapfile -t tests < <(ansible-test sanity --list-tests 2>/dev/null)
[ ${#tests[@]} -gt 0 ] || fail "ansible-test lists no sanity tests"
PYTHONPATH=/usr/lib/python3/dist-packages python3 "$here/ansible_sanity_venvs.py" "$python" \
    "${tests[@]}" import import.plugin
ansible-test sanity --color no --python "$python" 2>&1 | grep -v '^WARNING: Using locale' ||
    fail "ansible-test sanity"
step "Done"

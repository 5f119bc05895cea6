# -*- coding: utf-8 -*-
# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later
# GNU General Public License v3.0+ (see LICENSE or https://www.gnu.org/licenses/gpl-3.0.txt)

# Running harrier-cli for the modules: its options, its JSON lines, and the private folder that
# holds the secrets it reads from files.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import json
import os
import shutil
import tempfile

# harrier-cli's exit codes, by what they mean.
EXIT_MEANINGS = {
    0: 'done',
    1: 'refused by the server',
    2: 'usage or validation error',
    3: 'server not found',
    4: 'no reply in time',
    5: 'port 8097 unusable',
}

COMMON_ARGUMENT_SPEC = dict(
    executable=dict(type='path', default='harrier-cli'),
    wait=dict(type='float', default=3.0),
    codepage=dict(type='str'),
    admin_user=dict(type='str', default='Administrator'),
    admin_password=dict(type='str', no_log=True),
)


def cli_command(module, *words):
    """harrier-cli with the common options, ready for run_command."""
    executable = module.params['executable']
    if os.sep not in executable:
        executable = module.get_bin_path(executable, required=True)
    command = [executable] + list(words)
    command += ['--wait', '%g' % module.params['wait']]
    if module.params['codepage']:
        command += ['--codepage', module.params['codepage']]
    return command


def cli_environment(module):
    # The password goes by environment, never by argument: other users see argument lists.
    # Without it, a HARRIER_PASSWORD the task's environment sets stays in force.
    password = module.params['admin_password']
    return {} if password is None else {'HARRIER_PASSWORD': password}


def run_cli(module, command):
    """Runs harrier-cli; returns its exit code, its JSON lines and its standard error."""
    rc, out, err = module.run_command(command, environ_update=cli_environment(module))
    lines = []
    for text in out.splitlines():
        text = text.strip()
        if not text:
            continue
        try:
            lines.append(json.loads(text))
        except ValueError:
            module.fail_json(msg='harrier-cli printed a line that is not JSON: %s' % text,
                             rc=rc, stdout=out, stderr=err)
    return rc, lines, err


def exit_meaning(rc):
    return EXIT_MEANINGS.get(rc, 'exit code %d' % rc)


class SecretFolder(object):
    """A folder only the module's user can read, removed with everything in it on exit."""

    def __init__(self, module):
        self.path = tempfile.mkdtemp(prefix='harrier-', dir=module.tmpdir)
        os.chmod(self.path, 0o700)
        self.count = 0

    def write_secret(self, value):
        """Writes one secret into a new file of mode 0600 and returns its name in the folder."""
        self.count += 1
        name = 'secret-%d' % self.count
        fd = os.open(os.path.join(self.path, name), os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
        with os.fdopen(fd, 'w') as secret:
            secret.write(value)
        return name

    def write_file(self, name, text):
        path = os.path.join(self.path, name)
        fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
        with os.fdopen(fd, 'w') as written:
            written.write(text)
        return path

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.path, ignore_errors=True)
        return False

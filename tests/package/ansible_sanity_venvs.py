#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Prepares the environments ansible-test's sanity tests run in from Debian's packages (pylint,
# pycodestyle, yamllint, voluptuous), so the tests run without PyPI: ansible-test would fill
# each with pinned versions from PyPI, and takes an environment that is already marked ready.
#   ansible_sanity_venvs.py PYTHON_VERSION TEST...   (in the collection's folder, with its HOME)

import os
import subprocess
import sys

from ansible_test._internal.commands.sanity import hash_pip_commands
from ansible_test._internal.host_configs import NativePythonConfig
from ansible_test._internal.python_requirements import collect_requirements


def main():
    version = sys.argv[1]
    python = NativePythonConfig(version=version, path=sys.executable)
    for name in sys.argv[2:]:
        commands = collect_requirements(
            python=python, controller=True, virtualenv=False, command=None, ansible=False,
            cryptography=False, coverage=False, minimize=name.startswith('import.'), sanity=name)
        # A test without requirements gets a bare environment, which ansible-test makes itself.
        if not commands:
            continue
        path = os.path.join(os.path.expanduser('~/.ansible/test/venv'), 'sanity.' + name,
                            version, hash_pip_commands(commands))
        if os.path.exists(os.path.join(path, 'marker.txt')):
            continue
        subprocess.run([sys.executable, '-m', 'venv', '--system-site-packages', '--without-pip',
                        path], check=True)
        for meta, text in (('meta.install.json', '[]'), ('meta.yaml.json', 'true'),
                           ('marker.txt', "Debian's packages\n")):
            with open(os.path.join(path, meta), 'w') as out:
                out.write(text)


if __name__ == '__main__':
    main()

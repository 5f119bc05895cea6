#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Ansible collection against harrier-cli's table of settings, as harrier-cli-pages writes it:
# every entry key harrier_server takes is a document key of the table, with its type, choices and
# servers, in the module's code and in its documentation alike; every option the modules give
# harrier-cli is one it takes; the exit statuses mean what harrier-cli says they mean.
#
#   cli_ansible_options_test.py --pages HARRIER_CLI_PAGES --collection DIR
#
# The modules are read as source, not imported, so Ansible need not be installed; exits 77
# (skipped) without PyYAML, which their documentation needs.

import argparse
import ast
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

try:
    import yaml
except ImportError:
    print('PyYAML is missing; the modules\' documentation cannot be read')
    sys.exit(77)

ARGS = None
TABLE = None

# The Ansible type of each of the table's value types.
ANSIBLE_TYPES = {'flag': 'bool', 'boolean': 'bool', 'password_file': 'path', 'seconds': 'float',
                 'count': 'int'}
# What the description of an entry key starts with, by the servers that have it.
SCOPE_WORDS = {'storage': 'Storage servers.', 'gateway': 'Gateways.'}


def ansible_type(row):
    return ANSIBLE_TYPES.get(row['type'], 'str')


def document_choices(row):
    return [c['name'] for c in row['choices'] if c['document']]


class Module(object):
    """A plugin file's top-level assignments, evaluated without importing Ansible."""

    def __init__(self, relative):
        with open(os.path.join(ARGS.collection, 'plugins', relative)) as source:
            self.text = source.read()
        self.tree = ast.parse(self.text)
        self.values = {}
        for node in ast.walk(self.tree):
            if isinstance(node, ast.Assign) and len(node.targets) == 1 and \
                    isinstance(node.targets[0], ast.Name):
                self.values.setdefault(node.targets[0].id, node.value)

    def value(self, name, **names):
        expression = ast.Expression(self.values[name])
        scope = {'dict': dict, 'list': list}
        scope.update(names)
        return eval(compile(expression, name, 'eval'), scope)

    def documentation(self, name='DOCUMENTATION'):
        return yaml.safe_load(self.value(name))

    def flags(self):
        return set(re.findall(r"""['"](--[a-z][a-z-]*)['"]""", self.text))


class ServerEntries(unittest.TestCase):
    """harrier_server's `servers` entries are apply documents' entries."""

    def setUp(self):
        self.module = Module('modules/harrier_server.py')
        self.options = self.module.value('SERVER_OPTIONS')
        self.secrets = dict(self.module.value('SECRET_KEYS'))
        self.rows = {row['key']: row for row in TABLE['settings'] if row['document'] == 'yes'}

    def test_every_key_is_a_document_key_or_a_secret_written_to_one(self):
        keys = set(self.options) - set(self.secrets)
        self.assertEqual(sorted(keys), sorted(self.rows))
        for secret, file_key in self.secrets.items():
            self.assertNotIn(secret, self.rows, 'a password never goes in the document')
            self.assertEqual(self.rows[file_key]['type'], 'password_file', file_key)
            self.assertTrue(self.options[secret].get('no_log'), secret)

    def test_types_and_choices_are_the_tables(self):
        for key, row in self.rows.items():
            with self.subTest(key=key):
                option = self.options.get(key)
                self.assertIsNotNone(option, 'the module does not take it')
                self.assertEqual(option['type'], ansible_type(row))
                if row['type'] == 'choice':
                    self.assertEqual(option.get('choices'), document_choices(row))

    def test_documentation_says_what_the_code_takes(self):
        documented = self.module.documentation()['options']['servers']['suboptions']
        self.assertEqual(sorted(documented), sorted(self.options))
        for key, option in self.options.items():
            with self.subTest(key=key):
                self.assertEqual(documented[key]['type'], option['type'])
                self.assertEqual(documented[key].get('choices'), option.get('choices'))
                self.assertEqual(bool(documented[key].get('required')),
                                 bool(option.get('required')))
                row = self.rows.get(key) or self.rows[self.secrets[key]]
                first = documented[key]['description'][0]
                for scope, words in SCOPE_WORDS.items():
                    self.assertEqual(first.startswith(words), row['scope'] == scope, first)

    def test_examples_use_only_entry_keys(self):
        for task in yaml.safe_load(self.module.value('EXAMPLES')):
            for entry in task['kestrel.harrier.harrier_server']['servers']:
                self.assertLessEqual(set(entry), set(self.options), entry)


class ModuleOptions(unittest.TestCase):
    """The options every module shares, and those harrier_server passes on."""

    def setUp(self):
        self.rows = {row['key']: row for row in TABLE['settings']}
        self.utils = Module('module_utils/harrier.py')

    def test_common_options_are_documented_as_the_code_takes_them(self):
        spec = self.utils.value('COMMON_ARGUMENT_SPEC')
        documented = yaml.safe_load(
            Module('doc_fragments/harrier.py').value('DOCUMENTATION'))['options']
        self.assertEqual(sorted(documented), sorted(spec))
        for name, option in spec.items():
            with self.subTest(option=name):
                self.assertEqual(documented[name]['type'], option['type'])
                self.assertEqual(documented[name].get('default'), option.get('default'))
        for name in ('wait', 'codepage'):
            self.assertEqual(spec[name]['type'], ansible_type(self.rows[name]), name)

    def test_restart_takes_what_a_document_takes(self):
        module = Module('modules/harrier_server.py')
        spec = module.value('argument_spec', SERVER_OPTIONS={}, SECRET_KEYS=())
        documented = module.documentation()['options']
        self.assertEqual(spec['restart']['choices'], document_choices(self.rows['restart']))
        self.assertEqual(documented['restart']['choices'], spec['restart']['choices'])
        self.assertEqual(sorted(set(documented) - {'admin_user', 'admin_password', 'wait',
                                                   'codepage', 'executable'}),
                         sorted(spec))

    def test_every_option_given_to_harrier_cli_is_one_it_takes(self):
        flags = set()
        for row in TABLE['settings']:
            if row['flag']:
                flags.add(row['flag'])
                flags.update(row['older_flags'])
        for relative in ('module_utils/harrier.py', 'modules/harrier_server.py',
                         'modules/harrier_info.py'):
            with self.subTest(file=relative):
                self.assertLessEqual(Module(relative).flags(), flags)

    def test_settings_facts_have_the_keys_get_prints(self):
        printed = {row['key'] for row in TABLE['settings'] if 'storage' in row['json']}
        returned = yaml.safe_load(Module('modules/harrier_info.py').value('RETURN'))
        facts = returned['ansible_facts']['contains']['harrier']['contains']['settings']
        for server in facts['sample'].values():
            self.assertLessEqual(set(server), printed)

    def test_exit_statuses_mean_the_same(self):
        meanings = self.utils.value('EXIT_MEANINGS')
        self.assertEqual(meanings, {s['status']: s['meaning'] for s in TABLE['exit_statuses']})


def main():
    global ARGS, TABLE
    parser = argparse.ArgumentParser()
    parser.add_argument('--pages', required=True)
    parser.add_argument('--collection', required=True)
    ARGS, rest = parser.parse_known_args()
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'table.json')
        subprocess.run([ARGS.pages, 'table', path], check=True)
        with open(path) as table:
            TABLE = json.load(table)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == '__main__':
    main()

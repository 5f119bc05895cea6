#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every test that skips where a tool is missing, run as CI runs it (CI=true) with that tool
# hidden from PATH: it must fail, naming the tool, and never report a skip.
#
#   ci_skip_test.py SOURCE_DIR BUILD_DIR
#
# The lab cases need root to get as far as their tool; without it they are left out with a
# message (and fail under CI, as every test that cannot run there does).

import os
import subprocess
import sys
import tempfile

SOURCE, BUILD = sys.argv[1], sys.argv[2]
# A test whose tool is missing ends at once; a lab case builds its namespaces first.
TIMEOUT_SECONDS = 120
SKIPPED = 77

LAB_TESTS = [
    'tests/lab/transport_lab_test', 'tests/lab/sim/sim_lab_test',
    'tests/lab/wizard/wizard_lab_test', 'tests/lab/wizard/exchange_lab_test',
    'tests/lab/wizard/lossy_lab_test', 'tests/lab/wizard/lossy_sessions_lab_test',
    'tests/lab/wizard/interface_lab_test', 'tests/lab/wizard/firewall_lab_test',
    'tests/lab/wizard/factory_address_lab_test', 'tests/lab/wizard/real_firewall_lab_test',
    'tests/lab/cli/cli_lab_test', 'tests/lab/cli/cli_write_lab_test',
    'tests/lab/cli/cli_safety_lab_test', 'tests/lab/cli/cli_lossy_lab_test',
    'tests/lab/cli/cli_apply_lab_test', 'tests/lab/cli/cli_readback_lab_test',
    'tests/lab/cli/cli_terminal_lab_test', 'tests/lab/cli/cli_watch_lab_test',
    'tests/lab/wizard/highlight_lab_test', 'tests/lab/wizard/no_address_lab_test',
]


def build(path):
    return os.path.join(BUILD, path)


def source(path):
    return os.path.join(SOURCE, path)


def gtest(path, pattern='*'):
    return [build(path), '--gtest_filter=' + pattern]


def qtpaths():
    for candidate in ('/usr/lib/qt6/bin/qtpaths', '/usr/lib/qt6/bin/qtpaths6'):
        if os.access(candidate, os.X_OK):
            return candidate
    return 'qtpaths'


# (name, tools hidden, needs root, command, text the failure must show)
CASES = [
    (os.path.basename(path) + ' without ip', ['ip'], True, gtest(path), '`ip netns`')
    for path in LAB_TESTS
] + [
    ('lossy wizard without nft', ['nft'], True,
     gtest('tests/lab/wizard/lossy_lab_test', '*/twentyPercentDropped'), 'nft is not installed'),
    ('lossy wizard sessions without nft', ['nft'], True,
     gtest('tests/lab/wizard/lossy_sessions_lab_test', '*/configureAtTwentyPercent'),
     'nft is not installed'),
    ('lossy cli without nft', ['nft'], True,
     gtest('tests/lab/cli/cli_lossy_lab_test', '*/configureAtTwentyPercent'),
     'nft is not installed'),
    ('apply through loss without nft', ['nft'], True,
     gtest('tests/lab/cli/cli_apply_lab_test', '*ThroughLoss*'), 'nft is not installed'),
    ('watch metrics without promtool', ['promtool'], True,
     gtest('tests/lab/cli/cli_watch_lab_test', '*KeepsTheSite*'), 'promtool is not installed'),
    ('watch metrics without the node exporter', ['prometheus-node-exporter'], True,
     gtest('tests/lab/cli/cli_watch_lab_test', '*KeepsTheSite*'),
     'prometheus-node-exporter is not installed'),
    ('README alert rules without promtool', ['promtool'], False,
     [source('tests/package/readme_alert_rules_test.sh'), source('README.md')],
     'promtool is not installed'),
    ('real ufw without ufw', ['ufw'], True,
     gtest('tests/lab/wizard/real_firewall_lab_test', '*ufw'), 'ufw is not installed'),
    ('real firewalld without firewalld', ['firewalld'], True,
     gtest('tests/lab/wizard/real_firewall_lab_test', '*firewalld'),
     'firewalld is not installed'),
    ('wayland without weston', ['weston'], True,
     [source('tests/wayland/wizard_wayland.sh'), source('tests/lab/lab.sh'),
      build('tests/lab/wizard/wizard_driver'), build('app/harrier'), build('sim/harrier-sim'),
      qtpaths()], 'weston is not installed'),
    ('ansible lab without ansible-playbook', ['ansible-playbook'], True,
     [source('tests/lab/ansible/ansible_lab_test.py'), '--lab', source('tests/lab/lab.sh'),
      '--cli', build('cli/harrier-cli'), '--sim', build('sim/harrier-sim'),
      '--collection', source('contrib/ansible/kestrel/harrier'),
      '--unit', source('res/systemd/harrier-watch.service.in')],
     'ansible-playbook is not installed'),
    ('screen reader without Xvfb', ['Xvfb'], False,
     [source('tests/a11y/server_list_a11y.sh'), build('app/harrier'),
      source('tests/a11y/server_list_reader.py')], 'Xvfb is not installed'),
    ('rpm packages without rpmbuild', ['rpmbuild'], False,
     [source('tests/package/rpm_package_test.sh'), BUILD, '0',
      source('cmake/rpm/rpmlint.toml')], 'rpmbuild is not installed'),
    ('licence check without reuse', ['reuse'], False,
     [source('tests/support/skip_or_fail.sh'), '--needs', 'reuse', 'reuse', 'lint'],
     'reuse is not installed'),
]


def path_without(hidden, folder):
    """A PATH of one folder with every program of this PATH but the hidden ones."""
    for directory in os.environ.get('PATH', '').split(os.pathsep):
        if not os.path.isdir(directory):
            continue
        for name in os.listdir(directory):
            program = os.path.join(directory, name)
            link = os.path.join(folder, name)
            if name in hidden or os.path.lexists(link) or not os.access(program, os.X_OK):
                continue
            os.symlink(program, link)
    return folder


def run(case, folder):
    name, hidden, _, command, expected = case
    env = dict(os.environ, CI='true', PATH=path_without(hidden, folder))
    try:
        done = subprocess.run(command, env=env, cwd=folder, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, timeout=TIMEOUT_SECONDS, check=False)
    except subprocess.TimeoutExpired:
        return 'did not end within %d seconds' % TIMEOUT_SECONDS
    output = done.stdout.decode(errors='replace')
    if done.returncode in (0, SKIPPED):
        return 'ended with status %d:\n%s' % (done.returncode, output[-2000:])
    if '[  SKIPPED ]' in output or 'SKIPPED:' in output:
        return 'reported a skip:\n' + output[-2000:]
    if expected not in output:
        return 'did not say "%s":\n%s' % (expected, output[-2000:])
    return None


def main():
    failures = 0
    left_out = []
    for case in CASES:
        if case[2] and os.geteuid() != 0:
            left_out.append(case[0])
            continue
        with tempfile.TemporaryDirectory(prefix='harrier-ci-skip.') as folder:
            why = run(case, folder)
        print('%s: %s' % ('FAIL' if why else 'ok', case[0]))
        if why:
            print('  ' + why.replace('\n', '\n  '))
            failures += 1
    if failures:
        return 1
    if left_out:
        helper = source('tests/support/skip_or_fail.sh')
        return subprocess.run([helper, 'the lab cases need root: ' + ', '.join(left_out)],
                              check=False).returncode
    return 0


if __name__ == '__main__':
    sys.exit(main())

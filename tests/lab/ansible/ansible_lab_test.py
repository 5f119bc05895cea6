#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Ansible collection as people with many sites use it: a control host drives two site hosts
# over ssh, each on a segment of its own with simulated servers, through ansible-playbook and the
# collection as `ansible-galaxy collection build` packs it.
#
#   ansible_lab_test.py --lab LAB_SH --cli HARRIER_CLI --sim HARRIER_SIM --collection DIR
#
# Without root or its tools it skips (status 77), or fails when CI is set. Every namespace, sshd
# and simulator it starts is ended by name or pid, also when it is killed: a `lab.sh guard`
# outlives it.

import argparse
import json
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

ADMIN_PASSWORD = 'Lab-Adm1n-S3cret'
PPPOE_PASSWORD = 'ppp-S3cret-77'
SECRETS = (ADMIN_PASSWORD, PPPOE_PASSWORD)
SITES = {'sitea': 'A', 'siteb': 'B'}
MANAGEMENT_SEGMENT = {'sitea': 3, 'siteb': 4}
ARGS = None


def macs_of(letter):
    number = 0x0A if letter == 'A' else 0x0B
    return ['02-4B-53-00-%02X-%02X' % (number, i) for i in (1, 2, 3)]


def devices(letter, addresses):
    """A storage server, a gateway on PPPoE and another storage server, all named OLD-."""
    macs = macs_of(letter)
    common = {'dateTime': '2026-01-15T10:30:00', 'netmask': '255.255.0.0'}
    return {'adminPassword': ADMIN_PASSWORD, 'devices': [
        dict(common, kind='storage', address=addresses[0], mac=macs[0], name='OLD-%s1' % letter,
             ipMode='fixed', ip=addresses[0]),
        dict(common, kind='gateway', address=addresses[1], mac=macs[1], name='OLD-%s2' % letter,
             ipMode='pppoe', pppoeUser='dsl-%s' % letter, pppoePassword='old-dsl',
             lanIp='192.168.3.1', lanNetmask='255.255.255.0', dhcpServer=False),
        dict(common, kind='storage', address=addresses[2], mac=macs[2], name='OLD-%s3' % letter,
             ipMode='dhcp'),
    ]}


PLAYBOOK_APPLY = '''
- name: The servers of every site as they should be
  hosts: sites
  gather_facts: false
  vars_files: [secrets.yml]
  tasks:
    - name: Names, and the gateway's PPPoE password
      kestrel.harrier.harrier_server:
        executable: "{{ harrier_cli }}"
        wait: 1
        admin_password: "{{ admin_password }}"
        servers: "{{ site_servers }}"
'''

PLAYBOOK_INFO = '''
- name: What every site has
  hosts: sites
  gather_facts: false
  vars_files: [secrets.yml]
  tasks:
    - name: Discover, and read the first server
      kestrel.harrier.harrier_info:
        executable: "{{ harrier_cli }}"
        wait: 1
        servers: "{{ site_macs[:1] }}"
        admin_password: "{{ admin_password }}"
    - name: Keep the facts on the control host
      ansible.builtin.copy:
        content: "{{ ansible_facts.harrier | to_json }}"
        dest: "{{ out_dir }}/info-{{ inventory_hostname }}.json"
        mode: "0600"
      delegate_to: localhost
'''


SITE_HOST_MOUNTS = ' && '.join([
    'mount -t tmpfs -o mode=755 tmpfs /run', 'mkdir /run/sshd',
    'mkdir -p /run/lab/etc/upper /run/lab/etc/work /run/lab/units/upper /run/lab/units/work',
    'mount -t overlay overlay -o lowerdir=/etc,upperdir=/run/lab/etc/upper,'
    'workdir=/run/lab/etc/work /etc',
    'mount -t overlay overlay -o lowerdir=/usr/lib/systemd/system,'
    'upperdir=/run/lab/units/upper,workdir=/run/lab/units/work /usr/lib/systemd/system',
    'cp "$1" /usr/lib/systemd/system/harrier-watch.service', ''])

PLAYBOOK_WATCH = '''
- name: Every site host keeps its servers by itself
  hosts: sites
  gather_facts: false
  vars_files: [secrets.yml]
  roles:
    - role: kestrel.harrier.watch
      vars:
        harrier_servers: "{{ watch_servers }}"
        harrier_admin_password: "{{ admin_password }}"
        harrier_watch_executable: "{{ harrier_cli }}"
        harrier_watch_interval: 30
        harrier_watch_user: "{{ watch_user }}"
        # The lab's hosts share this machine's systemd, if it has one: enabled, never started.
        harrier_watch_start: false
'''

# Everything systemd would read in ExecStart as a quote, an escape, a specifier or a variable.
WATCH_USER = 'Site "Admin" 100% $HOME \\x'


def run(argv, **kwargs):
    return subprocess.run(argv, check=True, capture_output=True, text=True, timeout=60, **kwargs)


class Lab(object):
    """lab.sh's namespaces: a control host and two sites, each with its own device host."""

    def __init__(self, work):
        self.prefix = 'ans%d' % os.getpid()
        self.processes = []
        self.files = []
        # Removes the namespaces when this process ends, however it ends.
        self.guard = subprocess.Popen(['bash', ARGS.lab, 'guard', self.prefix],
                                      stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL, start_new_session=True)
        # Each site's link to the control host is a segment of its own, as a routed network
        # or a tunnel would be: the sites' broadcasts never meet.
        plan = run(['bash', ARGS.lab, 'up', self.prefix, 'ctl:seg=3,4', 'sitea:seg=1,3',
                    'siteb:seg=2,4', 'deva:seg=1:extra=3', 'devb:seg=2:extra=3']).stdout
        self.main = {}
        self.extras = {}
        for line in plan.splitlines():
            fields = line.split()
            if fields[0] == 'main':
                self.main[(fields[1], int(fields[2]))] = fields[3]
            else:
                first = [int(part) for part in fields[3].split('.')]
                self.extras[fields[1]] = ['%d.%d.%d.%d' % (first[0], first[1], first[2],
                                                           first[3] + i)
                                          for i in range(int(fields[4]))]
        self.work = work

    def wrap(self, host, argv):
        return ['ip', 'netns', 'exec', '%s-%s' % (self.prefix, host)] + argv

    def start(self, host, argv, **kwargs):
        process = subprocess.Popen(self.wrap(host, argv), **kwargs)
        self.processes.append(process)
        return process

    def close(self):
        sockets = os.path.join(self.work, 'cp')
        for socket in os.listdir(sockets) if os.path.isdir(sockets) else []:
            subprocess.run(self.wrap('ctl', ['ssh', '-F', '/dev/null', '-o',
                                             'ControlPath=' + os.path.join(sockets, socket),
                                             '-O', 'exit', 'lab']),
                           check=False, capture_output=True, timeout=30)
        for process in self.processes:
            if process.poll() is None:
                process.kill()
                process.wait(10)
            if process.stdout:
                process.stdout.close()
        for opened in self.files:
            opened.close()
        subprocess.run(['bash', ARGS.lab, 'down', self.prefix], check=False, timeout=60)
        self.guard.stdin.close()
        self.guard.wait(30)


def wait_for_line(process, text, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        ready, _, _ = select.select([process.stdout], [], [], deadline - time.monotonic())
        if not ready:
            break
        line = process.stdout.readline()
        if not line:
            break
        if text in line:
            return True
    return False


def set_configs(log):
    if not os.path.exists(log):
        return 0
    with open(log) as lines:
        return sum(1 for line in lines
                   if '"set-config"' in line and json.loads(line).get('event') == 'request')


def names_in(state):
    with open(state) as data:
        return {d['mac'].upper(): d['name'] for d in json.load(data)['devices']}


class AnsibleLab(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix='ansible-lab-')
        cls.lab = Lab(cls.work)
        try:
            cls.prepare()
        except BaseException:
            cls.lab.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.lab.close()
        shutil.rmtree(cls.work, ignore_errors=True)

    @classmethod
    def path(cls, *parts):
        return os.path.join(cls.work, *parts)

    @classmethod
    def prepare(cls):
        lab = cls.lab
        for letter, dev in (('A', 'deva'), ('B', 'devb')):
            with open(cls.path('devices-%s.json' % letter), 'w') as out:
                json.dump(devices(letter, lab.extras[dev]), out)
            sim = lab.start(dev, [ARGS.sim, '--file', cls.path('devices-%s.json' % letter),
                                  '--log', cls.path('sim-%s.log' % letter),
                                  '--state-file', cls.path('state-%s.json' % letter)],
                            stdout=subprocess.PIPE, text=True)
            if not wait_for_line(sim, '"ready"', 10):
                raise RuntimeError('harrier-sim on %s did not start' % dev)

        # The unit as the package installs it.
        unit = cls.path('harrier-watch.service')
        with open(ARGS.unit) as template, open(unit, 'w') as out:
            out.write(template.read().replace('{harrier-cli}', ARGS.cli))
        cls.sshd = {}
        # Keys of this run only; the machine's ssh setup and root's ~/.ssh stay untouched.
        run(['ssh-keygen', '-q', '-t', 'ed25519', '-N', '', '-f', cls.path('control_key')])
        shutil.copy(cls.path('control_key.pub'), cls.path('authorized_keys'))
        known_hosts = []
        for site in SITES:
            key = cls.path('host_key_%s' % site)
            run(['ssh-keygen', '-q', '-t', 'ed25519', '-N', '', '-f', key])
            address = lab.main[(site, MANAGEMENT_SEGMENT[site])]
            with open(key + '.pub') as public:
                known_hosts.append('%s %s' % (address, ' '.join(public.read().split()[:2])))
            config = cls.path('sshd_config_%s' % site)
            with open(config, 'w') as out:
                out.write('\n'.join([
                    'ListenAddress %s' % address, 'HostKey %s' % key,
                    'PidFile %s' % cls.path('sshd_%s.pid' % site),
                    'AuthorizedKeysFile %s' % cls.path('authorized_keys'),
                    'PermitRootLogin prohibit-password', 'PasswordAuthentication no',
                    'KbdInteractiveAuthentication no', 'UsePAM no',
                    # The test's folders sit in /tmp, which everyone may write to.
                    'StrictModes no', 'PrintMotd no', 'LogLevel ERROR', '']))
            lab.files.append(open(cls.path('sshd_%s.log' % site), 'w'))
            # sshd insists on its privilege separation folder /run/sshd: a /run of its own,
            # in the mount namespace `ip netns exec` gives it, leaves the machine's alone. So do
            # overlays on /etc and the units' folder, where the watch role writes and the
            # package would have put the unit: what a play writes there stays in this host's
            # /run, and systemctl works on files only (no systemd runs behind that /run).
            cls.sshd[site] = lab.start(site, ['sh', '-c', SITE_HOST_MOUNTS + 'exec /usr/sbin/sshd -D -e -f "$0"',
                                              config, unit], stdout=subprocess.DEVNULL, stderr=lab.files[-1])
            cls.wait_for_port(address, 22)
        with open(cls.path('known_hosts'), 'w') as out:
            out.write('\n'.join(known_hosts) + '\n')

        # The collection as it is shipped: built, then installed from the archive.
        run(['ansible-galaxy', 'collection', 'build', '--output-path', cls.work, ARGS.collection],
            env=cls.environment())
        archive = [name for name in os.listdir(cls.work) if name.endswith('.tar.gz')][0]
        run(['ansible-galaxy', 'collection', 'install', '-p', cls.path('collections'),
             cls.path(archive)], env=cls.environment())

        # One connection per host for a whole play, each a task's round trips: ended by its
        # socket when the test ends (Lab.close), and by itself a minute after its last use.
        ssh_args = ' '.join(['-F /dev/null', '-o ControlMaster=auto', '-o ControlPersist=60s',
                             '-o UserKnownHostsFile=%s' % cls.path('known_hosts'),
                             '-o GlobalKnownHostsFile=/dev/null', '-o StrictHostKeyChecking=yes'])
        os.makedirs(cls.path('out'))
        inventory = {'sites': {'hosts': {}, 'vars': {
            'ansible_user': 'root',
            'ansible_ssh_private_key_file': cls.path('control_key'),
            'ansible_ssh_args': ssh_args,
            'ansible_python_interpreter': '/usr/bin/python3',
            'harrier_cli': ARGS.cli,
            'out_dir': cls.path('out'),
            'prefix': 'NEW',
            'watch_user': WATCH_USER,
        }}}
        for site, letter in SITES.items():
            macs = macs_of(letter)
            inventory['sites']['hosts'][site] = {
                'site_servers': [
                    {'mac': macs[0], 'name': '{{ prefix }}-%s1' % letter},
                    {'mac': macs[1], 'kind': 'gateway', 'name': '{{ prefix }}-%s2' % letter,
                     'pppoe_password': '{{ pppoe_password }}'}],
                'watch_servers': [
                    {'mac': macs[0], 'name': 'W-%s1' % letter, 'address': '10.70.1.1'},
                    {'mac': macs[2], 'name': 'W-%s3' % letter, 'restart': 'yes'}],
                'ansible_host': lab.main[(site, MANAGEMENT_SEGMENT[site])],
                'site': letter, 'site_macs': macs}
        files = {
            'inventory.json': json.dumps(inventory),
            'secrets.yml': 'admin_password: %s\npppoe_password: %s\n' % SECRETS,
            'apply.yml': PLAYBOOK_APPLY, 'info.yml': PLAYBOOK_INFO, 'watch.yml': PLAYBOOK_WATCH,
            'ansible.cfg': '\n'.join([
                # Also for the control host itself: no file of this test in root's home.
                '[defaults]', 'local_tmp = %s' % cls.path('local-tmp'),
                'remote_tmp = %s' % cls.path('remote-tmp'), 'forks = 5',
                'nocolor = true', 'retry_files_enabled = false',
                'collections_path = %s' % cls.path('collections'),
                '[ssh_connection]', 'pipelining = true',
                'control_path_dir = %s' % cls.path('cp'),
                # The lab's sshd has no sftp subsystem: files go through the session itself.
                'transfer_method = piped', '']),
        }
        for name, text in files.items():
            with open(cls.path(name), 'w') as out:
                out.write(text)

    @classmethod
    def wait_for_port(cls, address, port):
        probe = 'exec 3<>/dev/tcp/%s/%d' % (address, port)
        for _ in range(100):
            if subprocess.run(cls.lab.wrap('ctl', ['bash', '-c', probe]),
                              capture_output=True, timeout=10).returncode == 0:
                return
            time.sleep(0.1)
        raise RuntimeError('sshd on %s did not listen' % address)

    @classmethod
    def environment(cls):
        home = cls.path('home')
        os.makedirs(home, exist_ok=True)
        # Debian's python3 and ansible first; a home of its own for Ansible's caches.
        return dict(PATH='/usr/bin:/bin:/usr/sbin:/sbin', HOME=home, LANG='C.UTF-8',
                    ANSIBLE_CONFIG=cls.path('ansible.cfg'))

    def playbook(self, name, *options):
        """Runs a playbook from the control host with -vvv; returns its exit code and output."""
        started = time.monotonic()
        done = subprocess.run(
            self.lab.wrap('ctl', ['ansible-playbook', '-vvv', '-i', self.path('inventory.json'),
                                  self.path(name)] + list(options)),
            capture_output=True, text=True, timeout=180, env=self.environment(),
            cwd=self.work)
        output = done.stdout + done.stderr
        said = ' '.join(options)
        for secret in SECRETS:
            said = said.replace(secret, '***')
        print('%s %s: %.1f s' % (name, said, time.monotonic() - started), file=sys.stderr)
        for secret in SECRETS:
            self.assertEqual([line for line in output.splitlines() if secret in line], [],
                             'a password shows in the output of %s' % name)
        return done.returncode, output

    def recap(self, output):
        """{host: {'ok': n, 'changed': n, 'failed': n, ...}} from the PLAY RECAP."""
        hosts = {}
        for host, counts in re.findall(r'^(site\w+)\s*:\s*(ok=.*)$', output, re.M):
            hosts[host] = {key: int(value) for key, value in re.findall(r'(\w+)=(\d+)', counts)}
        return hosts

    def logs_mark(self):
        return {letter: set_configs(self.path('sim-%s.log' % letter)) for letter in 'AB'}

    def test_apply_changes_both_sites_then_nothing(self):
        rc, output = self.playbook('apply.yml')
        self.assertEqual(rc, 0, output)
        for site, letter in SITES.items():
            self.assertEqual(self.recap(output)[site]['changed'], 1, output)
            names = names_in(self.path('state-%s.json' % letter))
            macs = macs_of(letter)
            self.assertEqual(names[macs[0]], 'NEW-%s1' % letter)
            self.assertEqual(names[macs[1]], 'NEW-%s2' % letter)
            self.assertEqual(names[macs[2]], 'OLD-%s3' % letter, 'not in the play: left alone')
            with open(self.path('state-%s.json' % letter)) as state:
                gateway = [d for d in json.load(state)['devices'] if d['mac'].upper() == macs[1]]
            self.assertEqual(gateway[0]['pppoePassword'], PPPOE_PASSWORD)

        mark = self.logs_mark()
        rc, output = self.playbook('apply.yml')
        self.assertEqual(rc, 0, output)
        self.assertEqual({site: counts['changed'] for site, counts in self.recap(output).items()},
                         {'sitea': 0, 'siteb': 0}, output)
        self.assertEqual(self.logs_mark(), mark, 'a second run wrote')

    def test_check_and_diff_tell_the_change_and_write_nothing(self):
        before = {letter: names_in(self.path('state-%s.json' % letter))
                  if os.path.exists(self.path('state-%s.json' % letter)) else None
                  for letter in 'AB'}
        mark = self.logs_mark()
        for options in (['--check'], ['--check', '--diff']):
            rc, output = self.playbook('apply.yml', '-e', 'prefix=CHK', *options)
            self.assertEqual(rc, 0, output)
            for site, letter in SITES.items():
                self.assertEqual(self.recap(output)[site]['changed'], 1, output)
                if '--diff' in options:
                    self.assertRegex(output, r'\+\+\+ after: %s ' % macs_of(letter)[0])
                    self.assertIn('"name": "CHK-%s1"' % letter, output)
            self.assertEqual(self.logs_mark(), mark, 'check mode wrote: %s' % options)
        for letter in 'AB':
            if before[letter] is not None:
                self.assertEqual(names_in(self.path('state-%s.json' % letter)), before[letter])

    def test_info_returns_each_sites_own_servers(self):
        rc, output = self.playbook('info.yml')
        self.assertEqual(rc, 0, output)
        for site, letter in SITES.items():
            with open(self.path('out', 'info-%s.json' % site)) as facts:
                info = json.load(facts)
            macs = macs_of(letter)
            self.assertEqual(sorted(s['mac'].upper().replace(':', '-') for s in info['servers']),
                             macs, 'the servers of this site and no other')
            self.assertEqual(info['details'][macs[0]]['kind'], 'storage')
            self.assertEqual(info['settings'][macs[0]]['address'], self.lab.extras[
                'deva' if letter == 'A' else 'devb'][0])

    def site_file(self, site, path):
        """A path as `site`'s host sees it, in the mount namespace of its sshd."""
        return '/proc/%d/root%s' % (self.sshd[site].pid, path)

    def written_to_etc(self, site):
        """What plays wrote to `site`'s /etc: the files and links of its overlay."""
        upper = self.site_file(site, '/run/lab/etc/upper')
        found = set()
        for folder, _, files in os.walk(upper):
            found.update(os.path.relpath(os.path.join(folder, name), upper) for name in files)
        return found

    def test_watch_role_deploys_enabled_idempotent_and_checks(self):
        unit_files = {'harrier/site.yml', 'harrier/password',
                      'systemd/system/harrier-watch.service.d/ansible.conf',
                      'systemd/system/multi-user.target.wants/harrier-watch.service'}
        rc, output = self.playbook('watch.yml', '--check', '--diff')
        self.assertEqual(rc, 0, output)
        for site in SITES:
            self.assertGreater(self.recap(output)[site]['changed'], 0, output)
            self.assertEqual(self.written_to_etc(site), set(), 'check mode wrote')

        rc, output = self.playbook('watch.yml')
        self.assertEqual(rc, 0, output)
        for site, letter in SITES.items():
            self.assertEqual(self.recap(output)[site]['changed'], 6, output)
            self.assertEqual(self.written_to_etc(site), unit_files)
            with open(self.site_file(site, '/etc/harrier/site.yml')) as document:
                text = document.read()
            macs = macs_of(letter)
            self.assertIn('- address: 10.70.1.1\n  mac: %s\n  name: W-%s1\n' % (macs[0], letter),
                          text)
            self.assertIn("- mac: %s\n  name: W-%s3\n  restart: 'yes'\n" % (macs[2], letter),
                          text)
            password = self.site_file(site, '/etc/harrier/password')
            self.assertEqual(os.stat(password).st_mode & 0o777, 0o600)
            with open(password) as secret:
                self.assertEqual(secret.read(), ADMIN_PASSWORD + '\n')
            link = self.site_file(site, '/etc/systemd/system/multi-user.target.wants/'
                                  'harrier-watch.service')
            self.assertEqual(os.readlink(link), '/lib/systemd/system/harrier-watch.service')
            # systemd reads the drop-in's command line back as the role meant it.
            with open(self.site_file(site, '/etc/systemd/system/harrier-watch.service.d/'
                                     'ansible.conf')) as dropin:
                exec_start = [line for line in dropin.read().splitlines()
                              if line.startswith('ExecStart=')]
            self.assertEqual(exec_start[0], 'ExecStart=')
            self.assertIn('"--user" "Site \\"Admin\\" 100%% $$HOME \\\\x"', exec_start[1])
            verify = subprocess.run(['nsenter', '-t', str(self.sshd[site].pid), '-m',
                                     'systemd-analyze', 'verify', '--man=no', 'harrier-watch.service'],
                                    capture_output=True, text=True, timeout=60)
            self.assertEqual((verify.returncode, verify.stderr), (0, ''))

        rc, output = self.playbook('watch.yml')
        self.assertEqual(rc, 0, output)
        self.assertEqual({site: counts['changed'] for site, counts in self.recap(output).items()},
                         {'sitea': 0, 'siteb': 0}, output)

        # A per-server password the service could never read is refused before anything.
        servers = [{'mac': macs_of('A')[1], 'kind': 'gateway', 'name': 'W-A2',
                    'pppoe_password': PPPOE_PASSWORD}]
        rc, output = self.playbook('watch.yml', '--limit', 'sitea',
                                   '-e', json.dumps({'watch_servers': servers}))
        self.assertNotEqual(rc, 0, output)
        self.assertIn('harrier_servers holds pppoe_password', output)
        with open(self.site_file('sitea', '/etc/harrier/site.yml')) as document:
            self.assertNotIn('W-A2', document.read())

    def test_missing_server_fails_the_task_with_the_tools_message(self):
        servers = [{'mac': macs_of('A')[0], 'name': 'NEW-A1'},
                   {'mac': '02-4B-53-00-0F-0F', 'name': 'NOBODY'}]
        rc, output = self.playbook('apply.yml', '--limit', 'sitea',
                                   '-e', json.dumps({'site_servers': servers}))
        self.assertNotEqual(rc, 0, output)
        self.assertEqual(self.recap(output)['sitea']['failed'], 1, output)
        self.assertIn('02-4B-53-00-0F-0F: no server answered', output)


def missing():
    """What this machine lacks to run the lab, or nothing."""
    if os.geteuid() != 0:
        return 'the lab builds network namespaces and needs root'
    for program in ('ip', 'ssh', 'ssh-keygen', 'ansible-galaxy', 'ansible-playbook', 'nsenter',
                    'systemd-analyze'):
        if shutil.which(program) is None:
            return '%s is not installed (scripts/install-deps.sh test)' % program
    if not os.access('/usr/sbin/sshd', os.X_OK):
        return '/usr/sbin/sshd is not installed (openssh-server)'
    return None


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    for option in ('--lab', '--cli', '--sim', '--collection', '--unit'):
        parser.add_argument(option, required=True)
    ARGS, rest = parser.parse_known_args()
    ARGS.cli = os.path.abspath(ARGS.cli)
    why_not = missing()
    if why_not:
        # One rule for every test that cannot run here: tests/support/skip_or_fail.sh.
        helper = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support',
                              'skip_or_fail.sh')
        return subprocess.run([helper, why_not, 'The Ansible collection was NOT tested.'],
                              check=False).returncode
    program = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == '__main__':
    sys.exit(main())

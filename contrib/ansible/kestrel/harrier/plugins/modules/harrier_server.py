#!/usr/bin/python
# -*- coding: utf-8 -*-
# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later
# GNU General Public License v3.0+ (see LICENSE or https://www.gnu.org/licenses/gpl-3.0.txt)

# The desired settings of servers on the managed host's segment, made so by harrier-cli apply.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

DOCUMENTATION = r'''
---
module: harrier_server
short_description: Keep storage servers and gateways of a segment at their desired settings
version_added: 1.0.0
description:
  - Describes the settings that servers on the managed host's network segment should have, and
    runs C(harrier-cli apply --json) there, which reads each server and writes only where it
    differs.
  - Each entry of I(servers) names a server by its hardware address and gives the settings keys
    that C(harrier-cli get --json) prints; keys left out stay as they are.
  - Passwords never reach a command line or the document harrier-cli reads. The administrator's
    password goes in harrier-cli's environment; per-server passwords go in files of mode 0600 in
    a private temporary folder that is removed afterwards.
author:
  - The Kestrel developers (!UNKNOWN)
requirements:
  - harrier-cli with the apply command on the managed host
options:
  servers:
    description:
      - The servers and the settings each should have.
    type: list
    elements: dict
    required: true
    suboptions:
      mac:
        description:
          - The server's hardware address, such as C(02-4B-53-00-00-01) or C(02:4b:53:00:00:01).
        type: str
        required: true
      kind:
        description:
          - What the server must be; a server of the other kind fails instead of being changed.
        type: str
        choices: [storage, gateway]
      name:
        description:
          - The server's name.
        type: str
      sync_clock:
        description:
          - Set the server's clock from the managed host's when it is off by more than a minute.
        type: bool
      restart:
        description:
          - Whether this server restarts after a change that needs a restart; overrides I(restart).
        type: str
        choices: ['yes', 'no']
      admin_password:
        description:
          - This server's administrator password, when it is not I(admin_password).
        type: str
      password_file:
        description:
          - A file on the managed host holding this server's administrator password.
        type: path
      dhcp:
        description:
          - Storage servers. Whether the server takes its address by DHCP.
        type: bool
      address:
        description:
          - Storage servers. The fixed address.
        type: str
      netmask:
        description:
          - Storage servers. The fixed address's subnet mask.
        type: str
      gateway:
        description:
          - Storage servers. The fixed address's default gateway.
        type: str
      wan:
        description:
          - Gateways. The WAN connection type.
        type: str
        choices: [dhcp, fixed, pppoe, pptp]
      wan_address:
        description:
          - Gateways. The fixed WAN address.
        type: str
      wan_netmask:
        description:
          - Gateways. The fixed WAN address's subnet mask.
        type: str
      wan_gateway:
        description:
          - Gateways. The fixed WAN address's default gateway.
        type: str
      pppoe_user:
        description:
          - Gateways. The PPPoE user.
        type: str
      pppoe_password:
        description:
          - Gateways. The PPPoE password.
        type: str
      pppoe_password_file:
        description:
          - Gateways. A file on the managed host holding the PPPoE password.
        type: path
      pptp_server:
        description:
          - Gateways. The PPTP server's address.
        type: str
      pptp_user:
        description:
          - Gateways. The PPTP user.
        type: str
      pptp_password:
        description:
          - Gateways. The PPTP password.
        type: str
      pptp_password_file:
        description:
          - Gateways. A file on the managed host holding the PPTP password.
        type: path
      lan_address:
        description:
          - Gateways. The LAN side's address.
        type: str
      lan_netmask:
        description:
          - Gateways. The LAN side's subnet mask.
        type: str
      lan_gateway:
        description:
          - Gateways. The LAN side's gateway.
        type: str
      dhcp_server:
        description:
          - Gateways. Whether the gateway's DHCP server runs.
        type: bool
      dhcp_start:
        description:
          - Gateways. The first address the DHCP server hands out.
        type: str
      dhcp_end:
        description:
          - Gateways. The last address the DHCP server hands out.
        type: str
  restart:
    description:
      - Whether a server restarts after a change that needs a restart (anything but the clock
        and a gateway's DHCP server), unless its entry says otherwise.
      - With C(no) the change is written and takes effect at the server's next restart.
    type: str
    choices: ['yes', 'no']
    default: 'no'
  parallel:
    description:
      - How many servers are handled at once.
    type: int
    default: 64
extends_documentation_fragment:
  - kestrel.harrier.harrier
attributes:
  check_mode:
    support: full
    description: Runs C(harrier-cli apply --check), which reads every server and writes nothing.
  diff_mode:
    support: full
    description: Shows, per server, the fields that change with their old and new values.
notes:
  - The task is changed exactly when a server was written; in check mode, when one would be.
  - A server that fails (not found, refused, no reply, a setting its rules refuse) fails the
    task with harrier-cli's message; the other servers are still handled.
  - Passwords never show in results or differences; a changed password shows as C(***).
seealso:
  - module: kestrel.harrier.harrier_info
'''

EXAMPLES = r'''
- name: Name the site's servers and set their clocks
  kestrel.harrier.harrier_server:
    admin_password: "{{ vault_harrier_admin_password }}"
    servers:
      - mac: 02-4B-53-00-00-01
        name: NAS-01
        sync_clock: true
      - mac: 02-4B-53-00-00-02
        name: NAS-02
        dhcp: false
        address: 10.71.0.20
        netmask: 255.255.0.0
        gateway: 10.71.255.254
    restart: 'yes'

- name: A gateway on PPPoE, its DHCP server off
  kestrel.harrier.harrier_server:
    admin_password: "{{ vault_harrier_admin_password }}"
    servers:
      - mac: 02-4B-53-00-00-03
        kind: gateway
        wan: pppoe
        pppoe_user: dsl-4711
        pppoe_password: "{{ vault_dsl_password }}"
        dhcp_server: false
        restart: 'yes'

- name: Servers with passwords of their own, from files already on the site host
  kestrel.harrier.harrier_server:
    servers:
      - mac: 02-4B-53-00-00-04
        name: ARCHIVE
        password_file: /etc/harrier/archive.pass
'''

RETURN = r'''
results:
  description: One object per server, in the order of I(servers), as C(harrier-cli apply --json) prints it.
  returned: always
  type: list
  elements: dict
  contains:
    mac:
      description: The server's hardware address.
      type: str
      returned: always
      sample: 02-4B-53-00-00-01
    name:
      description: The server's name as its discovery answer gave it.
      type: str
      returned: always
      sample: NAS-01
    result:
      description: What became of the server.
      type: str
      returned: always
      sample: changed
    written:
      description: Whether the server was written; false in check mode.
      type: bool
      returned: when result is changed
      sample: true
    changes:
      description: The fields that differ, with old and new values; passwords as C(***).
      type: list
      elements: dict
      returned: when result is not failed
      sample:
        - field: name
          old: OLD-01
          new: NAS-01
    error:
      description: Why the server failed.
      type: str
      returned: when result is failed
      sample: no server answered
    exit:
      description: The failure's category as harrier-cli's exit code.
      type: int
      returned: when result is failed
      sample: 3
rc:
  description: harrier-cli's exit code; 0 when every server ended unchanged or changed.
  returned: always
  type: int
  sample: 0
'''

import json
import os

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.kestrel.harrier.plugins.module_utils.harrier import (
    COMMON_ARGUMENT_SPEC,
    SecretFolder,
    cli_command,
    exit_meaning,
    run_cli,
)

SERVER_OPTIONS = dict(
    mac=dict(type='str', required=True),
    kind=dict(type='str', choices=['storage', 'gateway']),
    name=dict(type='str'),
    sync_clock=dict(type='bool'),
    restart=dict(type='str', choices=['yes', 'no']),
    admin_password=dict(type='str', no_log=True),
    password_file=dict(type='path'),
    dhcp=dict(type='bool'),
    address=dict(type='str'),
    netmask=dict(type='str'),
    gateway=dict(type='str'),
    wan=dict(type='str', choices=['dhcp', 'fixed', 'pppoe', 'pptp']),
    wan_address=dict(type='str'),
    wan_netmask=dict(type='str'),
    wan_gateway=dict(type='str'),
    pppoe_user=dict(type='str'),
    pppoe_password=dict(type='str', no_log=True),
    pppoe_password_file=dict(type='path'),
    pptp_server=dict(type='str'),
    pptp_user=dict(type='str'),
    pptp_password=dict(type='str', no_log=True),
    pptp_password_file=dict(type='path'),
    lan_address=dict(type='str'),
    lan_netmask=dict(type='str'),
    lan_gateway=dict(type='str'),
    dhcp_server=dict(type='bool'),
    dhcp_start=dict(type='str'),
    dhcp_end=dict(type='str'),
)

# A password option and the document key that names the file holding it.
SECRET_KEYS = (
    ('admin_password', 'password_file'),
    ('pppoe_password', 'pppoe_password_file'),
    ('pptp_password', 'pptp_password_file'),
)


def document_entry(server, secrets):
    """The apply document's entry for one server: its settings, its secrets as file names."""
    entry = {}
    for key, value in server.items():
        if value is None or key in dict(SECRET_KEYS):
            continue
        if key.endswith('_file'):
            value = os.path.abspath(value)
        entry[key] = value
    for secret, file_key in SECRET_KEYS:
        if server[secret] is not None:
            entry[file_key] = secrets.write_secret(server[secret])
    return entry


def server_label(result):
    return ' '.join(part for part in (result.get('mac'), result.get('name')) if part)


def server_diff(result):
    header = server_label(result)
    changes = result.get('changes', [])
    return dict(before_header=header, after_header=header,
                before=dict((c['field'], c['old']) for c in changes),
                after=dict((c['field'], c['new']) for c in changes))


def failure_message(results, rc, err):
    failed = ['%s: %s' % (server_label(r), r.get('error', ''))
              for r in results if r.get('result') == 'failed']
    if failed:
        return '; '.join(failed)
    return err.strip() or exit_meaning(rc)


def main():
    argument_spec = dict(
        servers=dict(type='list', elements='dict', required=True, options=SERVER_OPTIONS,
                     mutually_exclusive=[list(pair) for pair in SECRET_KEYS]),
        restart=dict(type='str', choices=['yes', 'no'], default='no'),
        parallel=dict(type='int', default=64),
    )
    argument_spec.update(COMMON_ARGUMENT_SPEC)
    module = AnsibleModule(argument_spec=argument_spec, supports_check_mode=True)

    with SecretFolder(module) as secrets:
        # One entry per line: harrier-cli's messages name the line, which is then the entry.
        entries = [document_entry(server, secrets) for server in module.params['servers']]
        document = secrets.write_file(
            'servers.json', ''.join(json.dumps(entry) + '\n' for entry in entries))
        command = cli_command(module, 'apply', document, '--json',
                              '--restart', module.params['restart'],
                              '--parallel', str(module.params['parallel']),
                              '--user', module.params['admin_user'])
        if module.check_mode:
            command.append('--check')
        rc, results, err = run_cli(module, command)

    would_change = any(r.get('result') == 'changed' for r in results)
    written = any(r.get('result') == 'changed' and r.get('written') for r in results)
    response = dict(
        changed=would_change if module.check_mode else written,
        results=results,
        rc=rc,
    )
    if module._diff:
        response['diff'] = [server_diff(r) for r in results if r.get('result') == 'changed']
    if rc != 0 or any(r.get('result') == 'failed' for r in results):
        module.fail_json(msg=failure_message(results, rc, err), stderr=err, **response)
    module.exit_json(**response)


if __name__ == '__main__':
    main()

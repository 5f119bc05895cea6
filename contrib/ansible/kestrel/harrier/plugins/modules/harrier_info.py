#!/usr/bin/python
# -*- coding: utf-8 -*-
# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later
# GNU General Public License v3.0+ (see LICENSE or https://www.gnu.org/licenses/gpl-3.0.txt)

# What harrier-cli finds on the managed host's segment, and what given servers report.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

DOCUMENTATION = r'''
---
module: harrier_info
short_description: Find the storage servers and gateways on a host's network segment
version_added: 1.0.0
description:
  - Runs C(harrier-cli discover --json) on the managed host, which lists every network storage
    server and storage gateway that answers a UDP broadcast on port 8097 of that host's segments.
  - For the servers named in I(servers), also reads their details (C(harrier-cli details --json))
    and, as the administrator, their settings (C(harrier-cli get --json)).
  - The results are returned as facts under C(harrier).
author:
  - The Kestrel developers (!UNKNOWN)
requirements:
  - harrier-cli on the managed host
options:
  servers:
    description:
      - Hardware addresses of the servers whose details, and settings when I(settings=true),
        are read, such as C(02-4B-53-00-00-01) or C(02:4b:53:00:00:01).
      - A server that did not answer the discovery fails the task.
    type: list
    elements: str
    default: []
  settings:
    description:
      - Whether to log in to each server of I(servers) and read its settings.
    type: bool
    default: true
extends_documentation_fragment:
  - kestrel.harrier.harrier
attributes:
  check_mode:
    support: full
    description: Reads only; runs the same in check mode.
  diff_mode:
    support: none
    description: Changes nothing, so shows no difference.
notes:
  - Passwords are never returned; settings show every other field C(harrier-cli get --json) prints.
seealso:
  - module: kestrel.harrier.harrier_server
'''

EXAMPLES = r'''
- name: List the servers of the site
  kestrel.harrier.harrier_info:
  register: site

- name: Show their names
  ansible.builtin.debug:
    msg: "{{ ansible_facts.harrier.servers | map(attribute='name') | list }}"

- name: Read two servers' details and settings
  kestrel.harrier.harrier_info:
    servers:
      - 02-4B-53-00-00-01
      - 02-4B-53-00-00-02
    admin_password: "{{ vault_harrier_admin_password }}"
    wait: 2

- name: Their addresses
  ansible.builtin.debug:
    msg: "{{ ansible_facts.harrier.settings['02-4B-53-00-00-01'].address }}"
'''

RETURN = r'''
ansible_facts:
  description: Facts about the servers of the segment.
  returned: always
  type: complex
  contains:
    harrier:
      description: What harrier-cli found and read.
      returned: always
      type: complex
      contains:
        servers:
          description: One object per server that answered, in the order they answered.
          returned: always
          type: list
          elements: dict
          sample:
            - name: NAS-01
              address: 10.71.1.1
              mac: 02-4B-53-00-00-01
              workgroup: LAB
              interface: eth1
        details:
          description:
            - Per server of I(servers), by the hardware address as given, what
              C(harrier-cli details --json) prints.
          returned: always
          type: dict
          sample:
            02-4B-53-00-00-01:
              kind: storage
              name: NAS-01
              version: 200A
              dhcp: false
              address: 10.71.1.1
        settings:
          description:
            - Per server of I(servers), by the hardware address as given, what
              C(harrier-cli get --json) prints; empty when I(settings=false).
          returned: always
          type: dict
          sample:
            02-4B-53-00-00-01:
              kind: storage
              name: NAS-01
              date: 01/15/2026
              time: "10:30:00"
              dhcp: false
              address: 10.71.1.1
              netmask: 255.255.0.0
              gateway: 10.71.255.254
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.kestrel.harrier.plugins.module_utils.harrier import (
    COMMON_ARGUMENT_SPEC,
    cli_command,
    exit_meaning,
    run_cli,
)


def read_one(module, command):
    rc, lines, err = run_cli(module, command)
    if rc != 0 or len(lines) != 1:
        module.fail_json(msg='%s: %s' % (' '.join(command[1:3]), err.strip() or exit_meaning(rc)),
                         rc=rc, stderr=err)
    return lines[0]


def main():
    argument_spec = dict(
        servers=dict(type='list', elements='str', default=[]),
        settings=dict(type='bool', default=True),
    )
    argument_spec.update(COMMON_ARGUMENT_SPEC)
    module = AnsibleModule(argument_spec=argument_spec, supports_check_mode=True)

    rc, servers, err = run_cli(module, cli_command(module, 'discover', '--json'))
    # 3 is an empty segment, which is an answer too.
    if rc not in (0, 3):
        module.fail_json(msg='discover: %s' % (err.strip() or exit_meaning(rc)), rc=rc, stderr=err)

    details = {}
    settings = {}
    for mac in module.params['servers']:
        details[mac] = read_one(module, cli_command(module, 'details', mac, '--json'))
        if module.params['settings']:
            settings[mac] = read_one(
                module,
                cli_command(module, 'get', mac, '--json', '--user', module.params['admin_user']))

    module.exit_json(changed=False, ansible_facts=dict(
        harrier=dict(servers=servers, details=details, settings=settings)))


if __name__ == '__main__':
    main()

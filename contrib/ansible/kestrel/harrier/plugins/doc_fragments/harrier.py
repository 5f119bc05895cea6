# -*- coding: utf-8 -*-
# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later
# GNU General Public License v3.0+ (see LICENSE or https://www.gnu.org/licenses/gpl-3.0.txt)

# The options and notes every module of the collection shares: how harrier-cli is run.

from __future__ import absolute_import, division, print_function
__metaclass__ = type


class ModuleDocFragment(object):
    DOCUMENTATION = r'''
options:
  admin_user:
    description:
      - The administrator's name on the servers.
    type: str
    default: Administrator
  admin_password:
    description:
      - The administrator's password on the servers.
      - Passed to harrier-cli in its environment, never on its command line; without it, a
        C(HARRIER_PASSWORD) the task's environment sets is used.
    type: str
  wait:
    description:
      - Seconds each discovery collects answers, from 0.1 to 60.
    type: float
    default: 3.0
  codepage:
    description:
      - The code page of the texts on the wire, as C(harrier-cli --codepage) takes it (for
        example C(cp1252), C(shift_jis)); the servers' names and users are sent in it.
      - Without it, harrier-cli uses C(HARRIER_CODEPAGE) or the managed host's locale.
    type: str
  executable:
    description:
      - The harrier-cli program, by name on the managed host's C(PATH) or by path.
    type: path
    default: harrier-cli
notes:
  - Needs UDP port 8097 on the managed host; it cannot run while the harrier wizard or another
    harrier-cli does there.
  - Broadcasts do not cross routers, so the managed host must sit on the servers' own segment.
'''

#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader reads of the main window on the demo segment, over AT-SPI: the server
list's rows, headings and tooltips, the current row as the keyboard moves it, and whether
Configure can be used. Started by server_list_a11y.sh inside a desktop of its own."""

import argparse
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Debian 12's bindings call the Action interface's calls deprecated and offer no others.
warnings.filterwarnings("ignore", r"Atspi\.Action\..* is deprecated", DeprecationWarning)

SKIPPED = 77

# The demo segment's five servers (name, address, workgroup), in any order: the list may sort.
DEMO_SERVERS = {
    ("Storage-001", "192.168.1.21", "WORKGROUP"),
    ("Storage-002", "192.168.1.22", "WORKGROUP"),
    ("Gateway-003", "192.168.1.23", "WORKGROUP"),
    ("Storage-004", "192.168.1.24", "WORKGROUP"),
    ("Gateway-005", "192.168.1.25", "WORKGROUP"),
}
HEADINGS = ["Name", "IP Address", "Workgroup"]
# The roles of the controls a user reaches in the main window, each of which must say its name,
# and names among them that are easy to lose: the list's and the filter's clear button's.
CONTROL_ROLES = {
    Atspi.Role.PUSH_BUTTON, Atspi.Role.TABLE, Atspi.Role.TEXT, Atspi.Role.ENTRY,
    Atspi.Role.CHECK_BOX, Atspi.Role.RADIO_BUTTON, Atspi.Role.COMBO_BOX, Atspi.Role.LIST,
}
CONTROL_NAMES = {"Servers found", "Filter", "Clear filter", "Configure", "Refresh"}
# Every demo server is found on the demo's one network.
FOUND_ON = "Found on demo (192.168.1.20/16)"

KEY_TAB = 0xFF09
KEY_UP = 0xFF52
KEY_DOWN = 0xFF54
KEY_NAMES = {KEY_TAB: "Tab", KEY_UP: "Up", KEY_DOWN: "Down"}

# Each step moves the current row by this much.
KEY_STEPS = [(KEY_DOWN, +1), (KEY_DOWN, +1), (KEY_UP, -1)]

# Bounds in seconds; the window answers within milliseconds, a sanitizer build on a busy machine
# within seconds.
DESKTOP_WAIT = 10
APPLICATION_WAIT = 30
CHANGE_WAIT = 8
# Tab visits the filter field and five buttons at most before the list.
MAX_TABS = 8
# Events taken in one go before the next look.
MAX_EVENTS = 1000

FOCUSED = "object:state-changed:focused"
ENABLED = "object:state-changed:enabled"

failures = []
# What a screen reader was told since the last clear: (event type, source name, new value).
heard = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def take_events():
    context = GLib.MainContext.default()
    for _ in range(MAX_EVENTS):
        if not context.iteration(False):
            break


def wait_for(probe, seconds):
    """Polls probe until it answers truthily or the time is up; events are taken meanwhile."""
    deadline = time.monotonic() + seconds
    for _ in range(int(seconds * 20) + 1):
        take_events()
        try:
            value = probe()
        except GLib.Error:
            value = None
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.05)
    return None


def on_event(event):
    heard.append((event.type, event.source.get_name(), event.detail1))


def has_state(accessible, state):
    return accessible.get_state_set().contains(state)


def descendants(accessible, depth=0):
    # The main window is a few levels deep; a bound keeps a broken tree from looping.
    if depth > 12:
        return
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is None:
            continue
        yield child
        yield from descendants(child, depth + 1)


def find(root, role, name=None):
    for accessible in descendants(root):
        if accessible.get_role() == role and (name is None or accessible.get_name() == name):
            return accessible
    return None


def wait_for_desktop():
    desktop = wait_for(lambda: Atspi.get_desktop(0), DESKTOP_WAIT)
    ready = desktop is not None and wait_for(lambda: desktop.get_child_count() >= 0, DESKTOP_WAIT)
    return 0 if ready else SKIPPED


class ServerList:
    def __init__(self, table):
        self.table = table

    def rows(self):
        return Atspi.Table.get_n_rows(self.table)

    def columns(self):
        return Atspi.Table.get_n_columns(self.table)

    def cell(self, row, column):
        return Atspi.Table.get_accessible_at(self.table, row, column)

    def texts(self):
        return [
            tuple(self.cell(row, column).get_name() for column in range(self.columns()))
            for row in range(self.rows())
        ]

    def current_row(self):
        """The row whose cell holds the focus (the view's current item), or -1."""
        for row in range(self.rows()):
            for column in range(self.columns()):
                if has_state(self.cell(row, column), Atspi.StateType.FOCUSED):
                    return row
        return -1

    def selected_rows(self):
        return sorted(Atspi.Table.get_selected_rows(self.table))

    def lists_the_demo(self):
        return self.rows() == len(DEMO_SERVERS) and sorted(self.texts()) == sorted(DEMO_SERVERS)


def press(key):
    Atspi.generate_keyboard_event(key, None, Atspi.KeySynthType.SYM)


def check_rows(servers):
    """Every demo server is a row with its name, address and workgroup, under the headings."""
    check(wait_for(servers.lists_the_demo, CHANGE_WAIT), f"the rows read {servers.texts()}")
    check(servers.columns() == len(HEADINGS),
          f"the list has {servers.columns()} columns, not {len(HEADINGS)}")
    print("rows:", servers.texts(), flush=True)
    for column, heading in enumerate(HEADINGS):
        description = Atspi.Table.get_column_description(servers.table, column)
        check(description == heading, f"column {column} is described as {description!r}")
        header = Atspi.Table.get_column_header(servers.table, column)
        name = header.get_name() if header is not None else None
        check(name == heading, f"column {column}'s header cell reads {name!r}")
    # The tooltip names the network the server was found on; a screen reader reads it as the
    # cell's description.
    described = [
        (row, column, servers.cell(row, column).get_description())
        for row in range(servers.rows())
        for column in range(servers.columns())
    ]
    wrong = [entry for entry in described if entry[2] != FOUND_ON]
    check(not wrong, f"cells not described as {FOUND_ON!r} (row, column, description): {wrong}")


def check_names(window):
    """Every control of the window is read by a name, never by its kind alone."""
    named = set()
    unnamed = []
    for accessible in descendants(window):
        if accessible.get_role() not in CONTROL_ROLES:
            continue
        name = accessible.get_name()
        if name:
            named.add(name)
        else:
            unnamed.append(accessible.get_role_name())
    print("controls:", sorted(named), flush=True)
    check(not unnamed, f"controls read by their kind alone: {unnamed}")
    missing = CONTROL_NAMES - named
    check(not missing, f"no control is named {sorted(missing)}")


def check_configure_follows(servers, configure, when):
    selected = servers.selected_rows()
    enabled = has_state(configure, Atspi.StateType.ENABLED)
    check(has_state(configure, Atspi.StateType.SENSITIVE) == enabled,
          f"{when}: Configure is enabled={enabled} but not sensitive alike")
    check(enabled == bool(selected),
          f"{when}: Configure reads enabled={enabled} with selected rows {selected}")
    print(f"{when}: row {servers.current_row()} current, rows {selected} selected, "
          f"Configure enabled={enabled}", flush=True)


def check_keyboard(servers, configure):
    """Tab reaches the list; Down and Up move the current row, which is the one selected,
    which a screen reader hears as a focus change, and Configure can be used then."""
    check_configure_follows(servers, configure, "before any key")
    for _ in range(MAX_TABS):
        if has_state(servers.table, Atspi.StateType.FOCUSED):
            break
        press(KEY_TAB)
        wait_for(lambda: has_state(servers.table, Atspi.StateType.FOCUSED), 1)
    if not check(has_state(servers.table, Atspi.StateType.FOCUSED),
                 f"{MAX_TABS} presses of Tab do not bring the focus to the server list"):
        return
    texts = servers.texts()
    for key, step in KEY_STEPS:
        before = servers.current_row()
        expected = max(0, before + step) if before >= 0 else 0
        name = KEY_NAMES[key]
        take_events()
        heard.clear()
        press(key)
        if not check(wait_for(lambda: servers.current_row() == expected, CHANGE_WAIT),
                     f"{name} from row {before} leaves row {servers.current_row()} current, "
                     f"not row {expected}"):
            continue
        # A screen reader speaks on the focus event; the state alone stays silent.
        take_events()
        focused = [source for kind, source, value in heard if kind == FOCUSED and value == 1]
        check(any(source in texts[expected] for source in focused),
              f"{name} to row {expected}: no focus event from its cells, heard {heard}")
        check(wait_for(lambda: servers.selected_rows() == [expected], CHANGE_WAIT),
              f"{name} to row {expected}: the selected rows are {servers.selected_rows()}")
        check(wait_for(lambda: has_state(configure, Atspi.StateType.ENABLED), CHANGE_WAIT),
              f"{name} to row {expected}: Configure is not enabled with a row current")
        check_configure_follows(servers, configure, f"after {name}")


def check_refresh(window, servers, configure):
    """Refresh, pressed as a screen reader presses it, empties the list, which a screen reader
    hears as Configure becoming unavailable, lists the servers anew and leaves Configure usable
    exactly when a row is selected."""
    refresh = find(window, Atspi.Role.PUSH_BUTTON, "Refresh")
    if not check(refresh is not None, "no Refresh button"):
        return
    count = Atspi.Action.get_n_actions(refresh)
    names = [Atspi.Action.get_action_name(refresh, index) for index in range(count)]
    if not check("Press" in names, f"Refresh offers the actions {names}, not Press"):
        return
    was_enabled = has_state(configure, Atspi.StateType.ENABLED)
    take_events()
    heard.clear()
    Atspi.Action.do_action(refresh, names.index("Press"))
    if was_enabled:
        check(wait_for(lambda: (ENABLED, "Configure", 0) in heard, CHANGE_WAIT),
              f"Refresh empties the list but Configure stays enabled; heard {heard}")
    check(wait_for(servers.lists_the_demo, CHANGE_WAIT),
          f"after Refresh the rows read {servers.texts()}")
    check_configure_follows(servers, configure, "after Refresh")


def read_wizard(pid):
    desktop = Atspi.get_desktop(0)
    application = wait_for(
        lambda: next((app for app in (desktop.get_child_at_index(i)
                                      for i in range(desktop.get_child_count()))
                      if app is not None and app.get_process_id() == pid), None),
        APPLICATION_WAIT)
    if not check(application is not None,
                 f"the wizard (pid {pid}) never appears on the accessibility bus"):
        return
    # The wizard changes under us; a cache would answer with what was.
    application.set_cache_mask(Atspi.Cache.NONE)
    window = wait_for(lambda: find(application, Atspi.Role.DIALOG, "Kestrel"), APPLICATION_WAIT)
    if not check(window is not None, "no window named Kestrel"):
        return
    table = wait_for(lambda: find(window, Atspi.Role.TABLE), CHANGE_WAIT)
    configure = find(window, Atspi.Role.PUSH_BUTTON, "Configure")
    if not check(table is not None, "the window shows no table") or \
            not check(configure is not None, "no Configure button"):
        return
    servers = ServerList(table)
    check_names(window)
    listener = Atspi.EventListener.new(on_event)
    for kind in (FOCUSED, ENABLED):
        listener.register(kind)
    check_rows(servers)
    check_keyboard(servers, configure)
    check_refresh(window, servers, configure)
    for kind in (FOCUSED, ENABLED):
        listener.deregister(kind)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--wait-for-desktop", action="store_true")
    parser.add_argument("--pid", type=int)
    arguments = parser.parse_args()
    Atspi.init()
    if arguments.wait_for_desktop:
        return wait_for_desktop()
    start = time.monotonic()
    read_wizard(arguments.pid)
    print(f"read in {time.monotonic() - start:.1f} s; {len(failures)} failures", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

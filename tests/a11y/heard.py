#!/usr/bin/python3
"""What a screen reader can reach in one running program, read from the desktop's accessibility
bus (AT-SPI) the way Orca reads it.

Usage: heard.py PID

Prints one line for every showing object that has a name or a description, and for every
control that can take the focus, named or not:
"role: name", then " (description)" when it has one, " = value" for a progress bar or slider
that exposes its current value and " [checked]", " [selected]" for those states; the object with the
focus starts with "> ".
Exits 1 when no program of that process id is on the bus."""
import sys

import pyatspi
from gi.repository import GLib


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def line(node, state):
    text = f'{node.getRoleName()}: {node.name}'
    if node.description:
        text += f' ({node.description})'
    if node.getRole() in (pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_SLIDER):
        try:
            value = node.queryValue().currentValue
            text += f' = {int(value) if value == int(value) else value}'
        except NotImplementedError:
            pass  # one that exposes no value
    for mark, kind in (('checked', pyatspi.STATE_CHECKED), ('selected', pyatspi.STATE_SELECTED)):
        if state.contains(kind):
            text += f' [{mark}]'
    return ('> ' if state.contains(pyatspi.STATE_FOCUSED) else '') + text


def walk(node, lines):
    try:
        state = node.getState()
        children = [node.getChildAtIndex(index) for index in range(node.childCount)]
    except GLib.Error:
        return  # gone while it was read: a page that is leaving
    if state.contains(pyatspi.STATE_SHOWING) and (
            node.name or node.description or state.contains(pyatspi.STATE_FOCUSABLE)):
        lines.append(line(node, state))
    for child in children:
        if child is not None:
            walk(child, lines)


def main():
    app = application(int(sys.argv[1]))
    if app is None:
        print(f'no program with process id {sys.argv[1]} on the accessibility bus')
        return 1
    lines = []
    walk(app, lines)
    print('\n'.join(lines))
    return 0


if __name__ == '__main__':
    sys.exit(main())

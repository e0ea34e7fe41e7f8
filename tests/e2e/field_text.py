# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The text of one control of the program's window, read through AT-SPI with pyatspi.

    field_text.py PID NAME

Prints the text of the control named NAME, as its Text interface gives it, with no line end.
Exits 1 with the reason when the program or the control is not on the accessibility bus.
"""

import sys

import pyatspi


def fail(reason):
    print(f"FAIL: {reason}", file=sys.stderr)
    sys.exit(1)


def main():
    pid, name = int(sys.argv[1]), sys.argv[2]
    apps = [app for app in pyatspi.Registry.getDesktop(0)
            if app is not None and app.get_process_id() == pid]
    if not apps:
        fail(f"no application of process {pid} on the accessibility bus")
    control = pyatspi.findDescendant(apps[0], lambda node: node is not None and node.name == name)
    if control is None:
        fail(f"nothing is named {name!r}")
    sys.stdout.write(control.queryText().getText(0, -1))


main()

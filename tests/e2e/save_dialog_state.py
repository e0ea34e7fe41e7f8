# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What Qt's save dialog of the program holds, read through AT-SPI with pyatspi.

    save_dialog_state.py PID

Prints four lines: "focused" or "unfocused", whether the dialog's file name field has the
program's keyboard focus; the number of rows selected in the dialog's file list, in whichever
folder they lie (the list selects the entry a typed path names, and the dialog saves to a
selected row before the typed name); the field's centre on the screen, "X Y"; and the field's
text. Exits 1 with the reason when the program, the dialog or one of its parts is not on the
accessibility bus.
"""

import sys

import pyatspi


def fail(reason):
    print(f"FAIL: {reason}", file=sys.stderr)
    sys.exit(1)


# Lists, trees and combo boxes are not searched inside: the dialog's hidden list view, asked
# for its cells, makes the program warn.
LEAVES = (pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_COMBO_BOX)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        if child.getRole() not in LEAVES:
            yield from descendants(child)


def main():
    pid = int(sys.argv[1])
    apps = [app for app in pyatspi.Registry.getDesktop(0)
            if app is not None and app.get_process_id() == pid]
    if not apps:
        fail(f"no application of process {pid} on the accessibility bus")
    # The save dialog is the program's dialog with a text field of its own: the file name.
    for dialog in apps[0]:
        if dialog is None or dialog.getRole() != pyatspi.ROLE_DIALOG:
            continue
        fields = [child for child in dialog
                  if child is not None and child.getRole() == pyatspi.ROLE_TEXT]
        if fields:
            break
    else:
        fail("no save dialog with a file name field")
    field = fields[0]
    # The file list in its detail view, a tree; the list view beside it shares its selection.
    trees = [node for node in descendants(dialog) if node.getRole() == pyatspi.ROLE_TREE]
    if not trees:
        fail("the save dialog shows no file list")
    x, y, width, height = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print("focused" if field.getState().contains(pyatspi.STATE_FOCUSED) else "unfocused")
    print(trees[0].queryTable().nSelectedRows)
    print(x + width // 2, y + height // 2)
    print(field.queryText().getText(0, -1))


main()

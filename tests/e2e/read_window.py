# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader finds in the program's window, read through AT-SPI with pyatspi.

    read_window.py PID SHEET_FILE

Checks the names and roles of the controls; that the output box's Text interface gives the
sheet, SHEET_FILE decoded from GBK; and that a row appended by pressing "单算出题" through
its accessible action is announced as text inserted at the end of the box, piece by piece.
Exits 1 with the reason on the first thing that does not hold.
"""

import sys

import pyatspi
from gi.repository import GLib

# A row is five problems and two line ends, each appended by itself.
PIECES_OF_A_ROW = 7


def fail(reason):
    print(f"FAIL: {reason}", file=sys.stderr)
    sys.exit(1)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    fail(f"no application of process {pid} on the accessibility bus")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def named(app, name):
    found = [node for node in descendants(app) if node.name == name]
    if not found:
        fail(f"nothing is named {name!r}")
    return found[0]


def expect_role(node, role):
    if node.getRole() != role:
        fail(f"{node.name!r} is a {node.getRoleName()}, not a {pyatspi.Role(role)}")


def main():
    pid, sheet_file = int(sys.argv[1]), sys.argv[2]
    app = application(pid)

    box = named(app, "出题结果")
    expect_role(box, pyatspi.ROLE_TEXT)
    states = box.getState()
    if not states.contains(pyatspi.STATE_MULTI_LINE) or states.contains(pyatspi.STATE_EDITABLE):
        fail("the output box is not a read-only multi-line text")

    expect_role(named(app, "输入出题数量"), pyatspi.ROLE_TEXT)

    for word in ("加", "减", "乘", "除"):
        button = named(app, word)
        expect_role(button, pyatspi.ROLE_RADIO_BUTTON)
        if button.parent.name != "请选择计算方式:":
            fail(f"{word!r} is not in the group named after its label")

    mixed = named(app, "随机混合出题")
    expect_role(mixed, pyatspi.ROLE_PUSH_BUTTON)
    if mixed.description != "右键单击批量随机混合出题":
        fail(f"the mixed button's description is {mixed.description!r}")
    action = mixed.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "批量随机混合出题" not in names:
        fail(f"the mixed button's actions are {names}")

    with open(sheet_file, "rb") as sheet:
        expected = sheet.read().decode("gbk")
    text = box.queryText()
    read = text.getText(0, -1)
    if read != expected:
        fail(f"the output box reads {read!r}, the saved sheet is {expected!r}")
    print(f"the output box reads the {text.characterCount} characters of the saved sheet")

    inserted = []

    def on_insert(event):
        if event.source == box:
            inserted.append((event.detail1, event.any_data))
            if len(inserted) == PIECES_OF_A_ROW:
                pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")
    named(app, "单算出题").queryAction().doAction(0)
    GLib.timeout_add_seconds(30, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    if len(inserted) != PIECES_OF_A_ROW:
        fail(f"a row was announced in {len(inserted)} pieces: {inserted}")
    row = text.getText(len(expected), -1)
    if "".join(piece for _, piece in inserted) != row or inserted[0][0] != len(expected):
        fail(f"the announced pieces {inserted} are not the row {row!r} at the end")
    print(f"the next row was announced in {PIECES_OF_A_ROW} pieces at the end of the text")


main()

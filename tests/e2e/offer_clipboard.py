# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Offers a text on the X clipboard, as the program a person copies it from does, until it is
stopped.

    offer_clipboard.py TEXT

Prints "offered" once it owns the clipboard of the display in DISPLAY.
"""

import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402


def main():
    clipboard = Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD)
    clipboard.set_text(sys.argv[1], -1)
    # The X server has made this client the owner before the word goes out.
    Gdk.Display.get_default().sync()
    print("offered", flush=True)
    Gtk.main()


main()

# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The start of a test that drives the Windows program under Wine in an X server of its own:
# the test run's Wine session, a private copy of its prefix with a wineserver of its own,
# stopped on exit with everything else the test started, and what the end-to-end tests do
# with the program's window and its save dialog. Source with the session file:
#   source program_session.sh SESSION
windows_tests=$(dirname "${BASH_SOURCE[0]}")
source "$1"
source "$windows_tests/../lib/xsession.sh"
use_private_prefix "$xsession_dir/prefix"
on_exit stop_wineserver
source "$windows_tests/../e2e/form_points.sh"
source "$windows_tests/../e2e/sheet_actions.sh"
source "$windows_tests/system_save_dialog.sh"
# xdotool needs a locale that exists. Wine takes a program's ANSI code page from its locale: a
# test whose program needs a Chinese or a Western code page runs it in a locale the test builds
# (make_locales); the others run it in this one.
export LC_ALL=C.UTF-8

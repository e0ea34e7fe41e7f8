# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program saves through the system's save dialog, Wine's under Wine. Source after
# sheet_actions.sh.

# The program gives the dialog no title of its own. Windows shows its "另存为"; Wine leaves
# the dialog untitled, and its question before replacing a file and its warning of a
# missing folder too.
save_dialog_title='^$'

# typed_path PATH: the machine's PATH as a Windows path: on drive Z:, with backslashes.
typed_path() { printf 'Z:%s' "${1//\//\\}"; }

# documents_folder: the user's documents folder of the prefix, on the machine.
documents_folder() { winepath -u "$(wine cmd /c echo %USERPROFILE% | tr -d '\r')\\Documents"; }

# Names are typed into Wine's dialog. It is not on the accessibility bus: a name typed into it
# is checked by what the dialog does with it. A completion list it may show is waited out
# before the name is confirmed.
put_file_name() { xdotool type --delay 15 "$1"; }
file_name_reads() { completion_list_closed; }
close_completion_list() { :; }

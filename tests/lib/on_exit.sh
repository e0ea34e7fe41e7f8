# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# One list of clean-up steps for a test script and every library it sources, run by the one
# EXIT trap this file sets. Any number of libraries may source this file (sourcing it again
# keeps the list); each adds its steps with on_exit and none sets an EXIT trap of its own,
# which would drop the steps of the others. When the shell exits, also when a signal ends it,
# the steps run in the reverse order of adding: what was set up last is taken down first.
# Every step runs even if another failed, and the shell's exit status stays what it was. A
# step must not call exit: that ends the shell at once, without the steps after it.

# Once per shell: a subshell that sources this file gets a list and a trap of its own.
if [ "${on_exit_shell:-}" != "$BASHPID" ]; then
  on_exit_shell=$BASHPID
  on_exit_steps=()
  trap on_exit_run EXIT
fi

# on_exit COMMAND [ARGUMENT...]: adds a step that runs COMMAND with these arguments, as they are
# now.
on_exit() {
  local step
  printf -v step '%q ' "$@"
  on_exit_steps+=("$step")
}

# The steps run without -e and -u: a command that fails, or a variable that is not set, must
# not end the shell in the middle of its clean-up. Returning, not exiting, keeps the status.
on_exit_run() {
  set +eu
  local i
  for ((i = ${#on_exit_steps[@]} - 1; i >= 0; i--)); do
    eval "${on_exit_steps[i]}" || echo "clean-up step failed: ${on_exit_steps[i]}" >&2
  done
}

# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The person run's two scenarios, which the Linux and the Windows program are put through
# alike, each with the generator's commands for the sheet it must give. Source after
# xsession.sh and form_points.sh; the program must be started.

# A division row and three mixed problems in the hundred range.
division_and_mixed_commands=(range100 divide row mixed mixed mixed)
play_division_and_mixed() {
  click $hundred_range_x $hundred_range_y
  click $divide_x $divide_y
  click $single_row_x $single_row_y
  for _ in 1 2 3; do click $mixed_x $mixed_y; done
}

# A batch of three rows typed into the count field; it ends after three rows of 94 bytes.
batch_of_three_rows_commands=(range20 rows=3)
batch_of_three_rows_bytes=$((3 * 94))
play_batch_of_three_rows() {
  click $twenty_range_x $twenty_range_y
  click $count_x $count_y
  xdotool type 3
  click $batch_rows_x $batch_rows_y
}

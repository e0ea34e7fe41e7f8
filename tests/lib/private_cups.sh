# SPDX-FileCopyrightText: 2026 The Zorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A private CUPS scheduler for end-to-end tests, with a cups-pdf queue as its default printer.
# Source this file, then call start_private_cups. Everything lives in a
# temporary folder: configuration, spool, cache, state, logs, the socket the scheduler listens
# on and the PDF files cups-pdf writes. The machine's own CUPS is neither used nor touched.
#
# cups-pdf reads its settings only from /etc/cups (cups-pdf.conf), a path built into it. The
# scheduler therefore runs in a mount namespace of its own in which the private ServerRoot is
# mounted on /etc/cups: cups-pdf, started by that scheduler, reads the private cups-pdf.conf,
# while /etc/cups stays as it is for every other process. This needs root, as does running the
# cups-pdf backend at all (it is executable by root only).

source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
source "$(dirname "${BASH_SOURCE[0]}")/on_exit.sh"
source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

cups_queue=ZorvantaPDF
cups_root=""
cups_pid=""

# Stops the scheduler (it ends the jobs' filters and backends with it), waits until it has
# ended and removes its folder.
private_cups_cleanup() {
  [ -z "$cups_pid" ] || stop_and_wait "$cups_pid"
  [ -z "$cups_root" ] || rm -rf "$cups_root"
}
on_exit private_cups_cleanup

# skip_test MESSAGE: ends the test as skipped (CTest's SKIP_RETURN_CODE).
skip_test() {
  echo "SKIPPED: $*" >&2
  exit 77
}

write_cups_configuration() {
  local etc=$cups_root/etc
  mkdir -p "$etc/ppd" "$cups_root"/{spool/tmp,cache,state,log,out,cups-pdf-spool,gs-tmp}
  cat >"$etc/cups-files.conf" <<EOF
ServerRoot $etc
RequestRoot $cups_root/spool
TempDir $cups_root/spool/tmp
CacheDir $cups_root/cache
StateDir $cups_root/state
ErrorLog $cups_root/log/error_log
AccessLog $cups_root/log/access_log
PageLog $cups_root/log/page_log
User lp
Group lp
SystemGroup root
EOF
  cat >"$etc/cupsd.conf" <<EOF
Listen $cups_root/cups.sock
LogLevel debug
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
EOF
  # Label 2 ends the file name with the job number, so that the jobs of a test, all with
  # the program's one document name, get files of their own.
  cat >"$etc/cups-pdf.conf" <<EOF
Out $cups_root/out
Spool $cups_root/cups-pdf-spool
GSTmp $cups_root/gs-tmp
Log $cups_root/log
Label 2
EOF
}

# start_private_cups: starts the scheduler, adds the cups-pdf queue as its default printer
# and exports what the clients need (the socket in CUPS_SERVER; client settings and a home
# of the private folder, so that no lpoptions of the machine or the user choose another
# printer). Sets cups_out, the folder of the PDF files. Skips the test where the scheduler
# cannot start.
start_private_cups() {
  [ "$(id -u)" = 0 ] || skip_test "a private cupsd with the cups-pdf backend needs root"
  command -v cupsd >/dev/null || skip_test "cupsd is not installed"
  [ -x /usr/lib/cups/backend/cups-pdf ] || skip_test "the cups-pdf backend is not installed"
  unshare --mount --propagation private true 2>/dev/null ||
    skip_test "no mount namespace can be made here"

  # Filters run as the user lp: the folder must be open to it.
  cups_root=$(mktemp -d /tmp/zorvanta-cups.XXXXXX)
  chmod 755 "$cups_root"
  write_cups_configuration
  unshare --mount --propagation private -- sh -c \
    'mount --bind "$1/etc" /etc/cups && exec cupsd -f -c "$1/etc/cupsd.conf" -s "$1/etc/cups-files.conf"' \
    sh "$cups_root" >"$cups_root/log/cupsd.out" 2>&1 &
  cups_pid=$!

  export CUPS_SERVER=$cups_root/cups.sock CUPS_SERVERROOT=$cups_root/etc HOME=$cups_root
  unset PRINTER LPDEST
  # The tools' messages are read below: untranslated.
  export LANG=C.UTF-8
  unset LC_ALL LC_MESSAGES LANGUAGE
  wait_until scheduler_running_or_gone || true
  if ! scheduler_running; then
    cat "$cups_root/log/cupsd.out" "$cups_root/log/error_log" 2>/dev/null | tail -n 20 >&2
    skip_test "the private cupsd did not start"
  fi

  # With the Ghostscript renderer the text of the PDF that cups-pdf writes can no longer be
  # read back (its fonts lose their character map); the Cairo renderer keeps it.
  lpadmin -p "$cups_queue" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
    -o pdftops-renderer-default=pdftocairo 2>>"$cups_root/log/lpadmin.out" ||
    fail "cannot add the cups-pdf queue: $(cat "$cups_root/log/lpadmin.out")"
  lpadmin -d "$cups_queue" 2>>"$cups_root/log/lpadmin.out" || fail "cannot make it the default"
  [ "$(lpstat -d)" = "system default destination: $cups_queue" ] || fail "no default printer"
  cups_out=$cups_root/out
  echo "private cupsd $cups_pid on $CUPS_SERVER, default printer $cups_queue"
}

# lpstat -r succeeds either way; what it says tells.
scheduler_running() { [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; }
scheduler_running_or_gone() { scheduler_running || ! kill -0 "$cups_pid" 2>/dev/null; }

# show_job_log N: what the scheduler and cups-pdf said about job N, without the debug lines.
show_job_log() {
  grep -a "\[Job $1\]" "$cups_root/log/error_log" | grep -v '^d' | grep -v '^D' | tail -n 30 >&2
  tail -n 20 "$cups_root/log/cups-pdf-${cups_queue}_log" >&2 2>/dev/null || true
}

# wait_for_job N: waits until job N of the private scheduler has completed and prints the
# path of the PDF file cups-pdf wrote for it.
wait_for_job() {
  if ! wait_until job_completed "$1"; then
    show_job_log "$1"
    fail "job $1 did not complete"
  fi
  local pdf
  pdf=$(ls "$cups_out"/*-job_"$1".pdf 2>/dev/null | head -n 1)
  if [ -z "$pdf" ] || ! pdfinfo "$pdf" >/dev/null 2>&1; then
    show_job_log "$1"
    fail "job $1 ended without a complete PDF file"
  fi
  echo "$pdf"
}

job_completed() { lpstat -W completed -o "$cups_queue" 2>/dev/null | grep -q "^$cups_queue-$1 "; }

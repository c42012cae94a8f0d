#!/usr/bin/env bash
# Runs a command beside a print scheduler of its own: a private cupsd that listens only on a
# local socket, with a PDF queue as its default printer. The command finds it through
# CUPS_SERVER; MELVARIN_PDF_QUEUE_OUT names the folder where the queue leaves its PDF files,
# MELVARIN_PDF_QUEUE_FIRST_JOB the number of the first job, MELVARIN_CUPSD_PID the scheduler's
# process (a test stops it to see a print job fail) and MELVARIN_CUPS_SPOOL the folder where the
# scheduler keeps the files it was handed, as they came (d<job>-001).
# The scheduler and its folder are removed afterwards, whatever the command's outcome.
set -euo pipefail

dir=$(mktemp -d /tmp/melvarin-cups.XXXXXX)
chmod 755 "$dir"
pid=""
made_out=""
cleanup() {
    if [[ -n "$pid" ]]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$dir"
    if [[ -n "$made_out" ]]; then rm -rf "$made_out"; fi
}
trap cleanup EXIT

mkdir -p "$dir"/{spool,cache,state,tmp,log,ppd}
# Job numbers of their own, so the PDF files of this scheduler's jobs are told apart from those
# of any other scheduler printing into the same folder.
first_job=$((100000 + RANDOM * 30 + $$ % 30))
printf 'NextJobId %d\n' "$first_job" >"$dir/cache/job.cache"
chown lp:lp "$dir"/{spool,cache,state,tmp} "$dir/cache/job.cache"
cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
PreserveJobFiles Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
User lp
Group lp
SystemGroup root
CONF

cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" &
pid=$!
export CUPS_SERVER="$dir/cups.sock"
for _ in $(seq 1 100); do
    lpstat -r >/dev/null 2>&1 && break
    kill -0 "$pid" 2>/dev/null || { echo "cupsd did not start" >&2; cat "$dir/log/error_log" >&2 || true; exit 1; }
    sleep 0.1
done
# A scheduler that has just begun to answer can still drop the first connection of a client
# ("Bad file descriptor", seen once): each set-up step is tried again before giving up.
retry() {
    for _ in $(seq 1 20); do "$@" && return 0; sleep 0.2; done
    "$@"
}
retry lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
# The scheduler's own default, kept in its own folder: a user default (lpoptions -d) would be
# written into the caller's home and outlive this scheduler.
retry lpadmin -d PDF

# The PDF backend writes into the job owner's home, as its system-wide settings say. A folder
# it makes there for this run goes with the scheduler.
export MELVARIN_PDF_QUEUE_OUT="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
[[ -e "$MELVARIN_PDF_QUEUE_OUT" ]] || made_out="$MELVARIN_PDF_QUEUE_OUT"
export MELVARIN_PDF_QUEUE_FIRST_JOB="$first_job"
export MELVARIN_CUPSD_PID="$pid"
export MELVARIN_CUPS_SPOOL="$dir/spool"
"$@"

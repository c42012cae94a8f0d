#!/usr/bin/env bash
# The private print scheduler of the tests leaves the machine as it found it: its PDF queue is
# the default of whoever asks it, with nothing written into the caller's home (no user default,
# no folder of printed files that was not there before).
set -euo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/with-private-cups.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

home=$(mktemp -d /tmp/melvarin-home.XXXXXX)
trap 'rm -rf "$home"' EXIT
out="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
had_out=no
[[ -e "$out" ]] && had_out=yes

# Inside: a job sent with no queue named reaches the PDF queue and lands in its folder.
inside() {
    lpstat -d | grep -qx 'system default destination: PDF' || { lpstat -d >&2; return 1; }
    lp -t melvarin-default-check /etc/hostname >/dev/null
    for _ in $(seq 1 300); do
        compgen -G "$MELVARIN_PDF_QUEUE_OUT/*melvarin-default-check*.pdf" >/dev/null && return 0
        sleep 0.1
    done
    echo "the job printed to no PDF in $MELVARIN_PDF_QUEUE_OUT" >&2
    return 1
}
export -f inside
HOME="$home" bash "$script" bash -c inside || fail "the default queue did not print"

leftover=$(find "$home" -mindepth 1 | head -n 5)
[[ -z "$leftover" ]] || fail "written into the caller's home: $leftover"
if [[ $had_out == no && -e "$out" ]]; then
    fail "the folder of printed files $out was left behind"
fi
echo "PASS"

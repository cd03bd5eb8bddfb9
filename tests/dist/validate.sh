#!/bin/sh
# Validates one file that the package ships, with the checker that Debian's tools use for its
# kind; any complaint fails. Usage: validate.sh man|metainfo|desktop FILE
# Exit status 0 when it is clean, 1 when the checker complains, 77 when the checker is missing.
kind=$1
file=$2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
need() {
    command -v "$1" >/dev/null 2>&1 || { echo "skipped: $1 is not installed"; exit 77; }
}
case "$kind" in
    man)
        need man
        need lexgrog
        # The warnings that lintian asks groff for, with lintian's own command line.
        LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" \
            2>"$out" >/dev/null
        if [ -s "$out" ]; then cat "$out"; exit 1; fi
        # The NAME section as whatis and apropos read it.
        lexgrog "$file" || exit 1
        ;;
    metainfo)
        need appstreamcli
        appstreamcli validate --pedantic --no-net --no-color "$file" >"$out" 2>&1
        status=$?
        cat "$out"
        # Pedantic notes and infos count too: the validator passes files that carry them. The
        # one exception: appstreamcli before 1.0 does not know <developer id> yet (the file keeps
        # <developer_name> beside it for such readers) and says so as an info.
        [ "$status" -eq 0 ] && ! grep -v '^I: [^ ]*: unknown-tag developer$' "$out" |
            grep -q '^[EWIP]: ' || exit 1
        ;;
    desktop)
        need desktop-file-validate
        desktop-file-validate "$file" >"$out" 2>&1
        status=$?
        cat "$out"
        # Hints too count as complaints.
        [ "$status" -eq 0 ] && [ ! -s "$out" ] || exit 1
        ;;
    *)
        echo "usage: validate.sh man|metainfo|desktop FILE" >&2
        exit 2
        ;;
esac

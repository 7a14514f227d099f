#!/bin/bash
# The installed manual page renders without a warning from groff or man, and says what a
# player looks it up for.
#   man_page.sh MANUAL_PAGE
set -uo pipefail
page=$1

warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
text=$(MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
[[ -z $warnings ]] || fail "warnings: $warnings"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES "Drive paths" ENVIRONMENT "EXIT STATUS"; do
    grep -q "^ *$section\$" <<<"$text" || fail "no section $section"
done
for named in --help --version file.rmv "Rilmavos (voi poistaa).ini" Kuva1.bmp "*.wav" drive_c XDG_CONFIG_HOME; do
    grep -qF -- "$named" <<<"$text" || fail "$named is not named"
done
[[ $failures == 0 ]] && echo "the manual page renders"
[[ $failures == 0 ]]

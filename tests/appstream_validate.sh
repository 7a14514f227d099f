#!/bin/bash
# Validates an AppStream description as a software centre reads it, strictly and without the
# network. Debian 12's AppStream (0.16) does not know <developer>, which AppStream 1.0 and the
# stores read: that one note is let through, nothing else.
#   appstream_validate.sh APPSTREAMCLI METAINFO [SCREENSHOTS]   with that many screenshots
set -uo pipefail
appstreamcli=$1 metainfo=$2 screenshots=${3:-0}

report=$("$appstreamcli" validate --strict --no-net "$metainfo" 2>&1)
echo "$report"
grep -q "Validation" <<<"$report" || { echo "FAIL: no verdict"; exit 1; }
others=$(grep -E '^[EWI]: ' <<<"$report" | grep -Ev '^I: [^ ]+: unknown-tag developer$')
[[ -z $others ]] || exit 1
shown=$(grep -c '<screenshot[ >]' "$metainfo")
[[ $shown == "$screenshots" ]] || { echo "FAIL: $shown screenshots, not $screenshots"; exit 1; }

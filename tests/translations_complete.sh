#!/bin/bash
# Every text the sources mark for translation is translated in every translation file, and no
# file keeps a text the sources no longer have: lupdate, run over the sources into a copy of
# each file as the build's update_translations runs it, finds nothing new and nothing gone.
#   translations_complete.sh LUPDATE SOURCE_LIST TRANSLATION_FILE... -- LUPDATE_OPTION...
set -euo pipefail
lupdate=$1 sources=$2
shift 2
files=()
while [[ $1 != -- ]]; do
    files+=("$1")
    shift
done
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for file in "${files[@]}"; do
    copy=$work/${file##*/}
    cp "$file" "$copy"
    if ! "$lupdate" "$@" "@$sources" -ts "$copy" >"$work/log" 2>&1; then
        cat "$work/log"
        echo "FAIL: lupdate could not read the sources for $file"
        failures=$((failures + 1))
        continue
    fi
    # lupdate marks a text new to the file "unfinished" and a text no source has "vanished" or
    # "obsolete".
    for kind in unfinished vanished obsolete; do
        count=$(grep -c "type=\"$kind\"" "$copy" || true)
        if ((count > 0)); then
            echo "FAIL: $file: $count $kind text(s):"
            grep -B3 "type=\"$kind\"" "$copy" | sed -n 's/.*<source>\(.*\)<\/source>.*/    \1/p'
            failures=$((failures + 1))
        fi
    done
done
[[ $failures == 0 ]] && echo "every text is translated: ${files[*]##*/}"
[[ $failures == 0 ]]

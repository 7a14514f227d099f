#!/bin/bash
# Installs the build into a folder of its own and checks that everything lands where the
# program and a desktop look for it.
#   installed_layout.sh CMAKE BUILD_DIR APP_ID BINDIR DATADIR MANDIR MEDIA_MODULE_FROM_PROGRAM DATA_FROM_PROGRAM
set -euo pipefail
cmake=$1 build=$2 app_id=$3 bindir=$4 datadir=$5 mandir=$6 module_from_program=$7 data_from_program=$8

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
expect_file() {
    [[ -f $prefix/$1 ]] || fail "nothing installed at $1"
}

# Any prefix but the system's own keeps the program where the PATH looks.
[[ -x $prefix/$bindir/rilmavos ]] || fail "no program at $bindir/rilmavos"
[[ ! -e $prefix/games ]] || fail "a games folder outside the system's prefix"
# The program loads its music player from this path, taken from its own folder.
[[ -f $prefix/$bindir/$module_from_program ]] || fail "no media module at $bindir/$module_from_program"
# The network duel's module beside it; only the module maps Qt Network, never the program at start.
[[ -f $prefix/$bindir/${module_from_program%/*}/rilmavos_netduel.so ]] || fail "no network module beside the media module"
if readelf -d "$prefix/$bindir/rilmavos" | grep -q 'NEEDED.*libQt6Network'; then
    fail "the program itself links Qt Network"
fi

entry=$datadir/applications/$app_id.desktop
expect_file "$entry"
expect_file "$datadir/metainfo/$app_id.metainfo.xml"
expect_file "$datadir/icons/hicolor/scalable/apps/$app_id.svg"
expect_file "$datadir/mime/packages/$app_id.xml"
expect_file "$mandir/man6/rilmavos.6.gz"
expect_file "$datadir/doc/rilmavos/copyright"
expect_file "$datadir/doc/rilmavos/changelog.gz"
if [[ -f $prefix/$entry ]]; then
    grep -qx "Exec=rilmavos %f" "$prefix/$entry" || fail "the desktop entry does not start rilmavos with a file"
    grep -qx "Icon=$app_id" "$prefix/$entry" || fail "the desktop entry names another icon"
fi
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "$prefix/$datadir/metainfo/$app_id.metainfo.xml" 2>/dev/null || fail "the metainfo launches another entry"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() {
    local words
    read -ra words < <(od -An -tu1 -j16 -N8 "$1")
    echo "$(((words[2] << 8) | words[3]))x$(((words[6] << 8) | words[7]))"
}
for size in 16 22 24 32 48 64 128 256; do
    png=$datadir/icons/hicolor/${size}x$size/apps/$app_id.png
    if [[ ! -f $prefix/$png ]]; then
        fail "nothing installed at $png"
    elif [[ $(png_size "$prefix/$png") != "${size}x$size" ]]; then
        fail "$png is $(png_size "$prefix/$png")"
    fi
done

# The picture set, where the system's data folders hold it for every player, and where the
# program looks for it from its own folder.
for number in 1 2 3 4 5 6 $(seq 13 32); do
    expect_file "$datadir/Rilmavos/drive_c/Rilmavos/Kuva$number.bmp"
    [[ -f $prefix/$bindir/$data_from_program/Rilmavos/drive_c/Rilmavos/Kuva$number.bmp ]] ||
        fail "the program does not find Kuva$number.bmp from its folder"
done

[[ $failures == 0 ]] && echo "installed where the program and a desktop look"
[[ $failures == 0 ]]

#!/bin/bash
# Installs the build into a folder of its own and asks, as a file manager does, what a .rmv
# file is and what opens it: the save file's type, with the game's icon, opened by the game's
# desktop entry. The databases are built as the package's triggers build them.
#   save_file_type.sh CMAKE BUILD_DIR APP_ID DATADIR
set -uo pipefail
cmake=$1 build=$2 app_id=$3 datadir=$4

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix/install" >/dev/null || exit 1
share=$prefix/install/$datadir
update-mime-database "$share/mime" || exit 1
update-desktop-database "$share/applications" || exit 1

# Only the installed folder, and no desktop of the machine's own to ask instead.
export XDG_DATA_DIRS=$share XDG_DATA_HOME=$prefix/home XDG_CONFIG_HOME=$prefix/config XDG_CONFIG_DIRS=$prefix/config
export XDG_CURRENT_DESKTOP=X-Generic
unset KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID DESKTOP_SESSION
printf '[Tallennus1]\r\nOlemassa=1\r\n' >"$prefix/peli.rmv"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
type=$(xdg-mime query filetype "$prefix/peli.rmv")
echo "type: $type"
[[ $type == application/x-rilmavos-save ]] || fail "a .rmv file is $type"
opener=$(xdg-mime query default application/x-rilmavos-save)
echo "opened by: $opener"
[[ $opener == "$app_id.desktop" ]] || fail "a save file is opened by '$opener'"
grep -qx "application/x-rilmavos-save:$app_id" "$share/mime/icons" || fail "the type has not the game's icon"
[[ $failures == 0 ]] && echo "a save file is the game's and opens it"
[[ $failures == 0 ]]

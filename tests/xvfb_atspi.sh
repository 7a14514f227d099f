#!/bin/bash
# Starts the real game in an X server with a session bus and the accessibility bus, and reads
# its windows through AT-SPI as a screen reader does.
#   xvfb_atspi.sh BINARY CHECK...   the checks of atspi_tree.py, in that order
set -euo pipefail
binary=$1
shift

if [[ -z ${RILMAVOS_IN_XVFB:-} ]]; then
    # dbus-run-session: a session bus of the test's own, from which the accessibility bus
    # (at-spi2-core) is started on demand.
    RILMAVOS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
        dbus-run-session -- "$0" "$binary" "$@"
fi

# Hints off, so that no hint box stands between the keys and the windows they open.
mkdir -p "$XDG_CONFIG_HOME"
printf '[Vihjeet]\nNäytä=0\n' >"$XDG_CONFIG_HOME/Rilmavos (voi poistaa).ini"

# Qt speaks AT-SPI only when a screen reader asks for it, or when told to always.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
timeout 60 xdotool search --sync --onlyvisible --name '^Rilmavos$' >/dev/null
/usr/bin/python3 "$(dirname "$0")/atspi_tree.py" "$@"

#!/bin/bash
# On a screen smaller than 800 x 600 the game explains why and ends without opening the town.
set -euo pipefail
binary=$1

xvfb-run -a -s "-screen 0 800x599x24 -nolisten tcp" bash -c '
    set -euo pipefail
    "$1" &
    game=$!
    trap "kill $game 2>/dev/null || true" EXIT
    box=$(timeout 60 xdotool search --sync --name "^Rilmavos$" | head -1)
    sleep 1
    geometry=$(xdotool getwindowgeometry "$box")
    echo "$geometry"
    if grep -q "Geometry: 752x453" <<<"$geometry"; then
        echo "the town window opened on a small screen"
        exit 1
    fi
    xdotool windowfocus "$box" 2>/dev/null || true
    xdotool mousemove --window "$box" 20 20 click 1
    xdotool key Return
    status=0
    timeout 30 tail --pid=$game -f /dev/null || { echo "the game did not end"; exit 1; }
    wait $game || status=$?
    echo "exit status $status"
    [[ $status == 1 ]]
' bash "$binary"
echo "the small screen was refused"

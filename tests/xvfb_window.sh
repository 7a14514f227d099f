#!/bin/bash
# Starts the real game in a real X server and checks that its town window appears:
# titled "Rilmavos", 752 x 453, centred, green.
set -euo pipefail
binary=$1
shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"' EXIT

xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
    set -euo pipefail
    "$1" &
    game=$!
    trap "kill $game 2>/dev/null || true" EXIT
    window=$(timeout 60 xdotool search --sync --name "^Rilmavos$" | head -1)
    sleep 1
    geometry=$(xdotool getwindowgeometry "$window")
    echo "$geometry"
    grep -q "Position: 136,157" <<<"$geometry"
    grep -q "Geometry: 752x453" <<<"$geometry"
    import -window root "$2"
    colour=$(/usr/bin/convert "$2" -format "%[pixel:p{500,300}]" info:)
    echo "colour inside the window: $colour"
    [[ $colour == "srgb(0,128,0)" ]]
' bash "$binary" "$shot"
echo "the town window is up"

#!/bin/bash
# Starts the real game in a real X server and checks what a player sees.
#   xvfb_game.sh town BINARY          the town window appears: "Rilmavos", 752 x 453, centred, green
#   xvfb_game.sh small-screen BINARY  below 800 x 600 the game explains why and ends with status 1
set -euo pipefail
check=$1
binary=$2

if [[ -z ${RILMAVOS_IN_XVFB:-} ]]; then
    case $check in
        town) screen=1024x768x24 ;;
        small-screen) screen=800x599x24 ;;
        *) echo "unknown check: $check"; exit 2 ;;
    esac
    RILMAVOS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 $screen -nolisten tcp" "$0" "$@"
fi

shot=$(mktemp --suffix=.png)
"$binary" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -f "$shot"' EXIT
window=$(timeout 60 xdotool search --sync --name '^Rilmavos$' | head -1)
# The window may still be moved to its place and painted: wait until it holds still.
geometry=$(xdotool getwindowgeometry "$window")
for _ in $(seq 50); do
    sleep 0.2
    settled=$(xdotool getwindowgeometry "$window")
    [[ $settled == "$geometry" ]] && break
    geometry=$settled
done
echo "$geometry"

town_window_is_up() {
    grep -q "Position: 136,157" <<<"$geometry"
    grep -q "Geometry: 752x453" <<<"$geometry"
    local colour
    for _ in $(seq 25); do # until the first paint has reached the screen
        import -window root "$shot"
        colour=$(/usr/bin/convert "$shot" -format "%[pixel:p{500,300}]" info:)
        [[ $colour == "srgb(0,128,0)" ]] && break
        sleep 0.2
    done
    echo "colour inside the window: $colour"
    [[ $colour == "srgb(0,128,0)" ]]
    echo "the town window is up"
}

small_screen_is_refused() {
    if grep -q "Geometry: 752x453" <<<"$geometry"; then
        echo "the town window opened on a small screen"
        return 1
    fi
    # The window found is the message box: answer it.
    xdotool mousemove --window "$window" 20 20 click 1
    xdotool key Return
    timeout 30 tail --pid=$game -f /dev/null || { echo "the game did not end"; return 1; }
    local status=0
    wait $game || status=$?
    echo "exit status $status"
    [[ $status == 1 ]]
    echo "the small screen was refused"
}

case $check in
    town) town_window_is_up ;;
    small-screen) small_screen_is_refused ;;
esac

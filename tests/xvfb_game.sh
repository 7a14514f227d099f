#!/bin/bash
# Starts the real game in a real X server and checks what a player sees.
#   xvfb_game.sh town BINARY          the town window appears: "Rilmavos", 752 x 453, centred, green
#   xvfb_game.sh small-screen BINARY  below 800 x 600 the game explains why and ends with status 1
#   xvfb_game.sh duel-setup BINARY    "Valikko", then "Kaksintaistelu": the duel set-up comes up centred
#   xvfb_game.sh town-wm BINARY       under openbox the town window is framed, with the title-bar
#                                     buttons and functions it asks for
set -euo pipefail
check=$1
binary=$2

if [[ -z ${RILMAVOS_IN_XVFB:-} ]]; then
    case $check in
        town | town-wm | duel-setup) screen=1024x768x24 ;;
        small-screen) screen=800x599x24 ;;
        *) echo "unknown check: $check"; exit 2 ;;
    esac
    RILMAVOS_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 $screen -nolisten tcp" "$0" "$@"
fi

if [[ $check == duel-setup ]]; then
    # Hints off, so that no hint box stands between the clicks and the windows they open.
    mkdir -p "$XDG_CONFIG_HOME"
    printf '[Vihjeet]\nNäytä=0\n' >"$XDG_CONFIG_HOME/Rilmavos (voi poistaa).ini"
fi

shot=$(mktemp --suffix=.png)
wm=
if [[ $check == town-wm ]]; then
    openbox --sm-disable &
    wm=$!
    for _ in $(seq 50); do # until openbox has taken the screen
        xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && break
        sleep 0.2
    done
fi
"$binary" &
game=$!
trap 'kill $game $wm 2>/dev/null || true; rm -f "$shot"' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Rilmavos$' | head -1)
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
    # openbox puts the frame, not the client area, where the window asks to be.
    [[ $check == town-wm ]] || grep -q "Position: 136,157" <<<"$geometry"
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

town_is_framed_as_asked() {
    town_window_is_up
    local extents hints
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS)
    echo "$extents"
    grep -Eq '= [0-9]+, [0-9]+, [1-9][0-9]*, ' <<<"$extents" # a title bar above the client area
    # Functions: move, minimise, close. Decorations: border, title, system menu, minimise; no
    # maximise box and no resize handles on a window of fixed size.
    hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
    echo "$hints"
    grep -q '= 0x3, 0x2c, 0x3a, 0x0, 0x0$' <<<"$hints"
    echo "the town window is framed as it asks"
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

# Clicks at a point of the window's client area and waits for the window the click opens.
click_and_wait_for() {
    local x=$1 y=$2 title=$3
    xdotool mousemove --window "$window" "$x" "$y" click 1
    timeout 30 xdotool search --sync --onlyvisible --name "$title" | head -1
}

duel_setup_opens_from_the_menu() {
    town_window_is_up
    window=$(click_and_wait_for 700 345 '^Rilmavos - Asetukset$') # "Valikko"
    window=$(click_and_wait_for 240 436 '^Rilmavos - Kaksintaistelu - Asetukset$') # "Kaksintaistelu"
    local setup
    setup=$(xdotool getwindowgeometry "$window")
    echo "$setup"
    grep -q "Geometry: 772x482" <<<"$setup"
    grep -q "Position: 126,143" <<<"$setup"
    echo "the duel set-up is up"
}

case $check in
    town) town_window_is_up ;;
    town-wm) town_is_framed_as_asked ;;
    duel-setup) duel_setup_opens_from_the_menu ;;
    small-screen) small_screen_is_refused ;;
esac

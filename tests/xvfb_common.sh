# What the tests of the real program in an X server share; sourced by them. They set
# `artefacts`, the folder of their screenshots (and of fail.png), first.

# The X server's screen; the windows stand centred on it.
screen_width=1024
screen_height=768
xvfb_screen="-screen 0 ${screen_width}x${screen_height}x24 -nolisten tcp"

# The folder holds this run's screenshots alone.
prepare_artefacts() {
    mkdir -p "$artefacts"
    rm -f "$artefacts"/*.png
}

step() { echo "--- ${SECONDS}s: $*"; }

fail() {
    echo "FAILED: $*" >&2
    import -window root "$artefacts/fail.png" || true
    exit 1
}

# Polls a check every tenth of a second, for at most the given number of seconds.
wait_until() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    for ((try = 0; try < tries; ++try)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

size_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'; }
position_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Position: \([0-9]*,[0-9]*\).*/\1/p'; }
is_visible() { xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"; }
is_gone() { ! is_visible "$1"; }

# A window is ready for the player once it stands centred, where the game puts every window.
centred() {
    local size=$2 width height
    width=${size%x*}
    height=${size#*x}
    [[ $(position_of "$1") == "$(((screen_width - width) / 2)),$(((screen_height - height) / 2))" ]]
}

# The first of the windows listed after the size that has that size and is ready, in `found`.
found=
first_ready() {
    local size=$1 window
    shift
    for window in "$@"; do
        if [[ $(size_of "$window") == "$size" ]] && centred "$window" "$size"; then
            found=$window
            return 0
        fi
    done
    return 1
}

# The game's message boxes are titled "Rilmavos" like the town and the battle, but are never
# of their size. Given a process, that program's only.
message_box() {
    local window
    for window in $(xdotool search --all --onlyvisible ${1:+--pid "$1"} --name '^Rilmavos$' 2>/dev/null); do
        [[ $(size_of "$window") != 752x453 ]] && { echo "$window"; return 0; }
    done
    return 1
}
has_message_box() { message_box "$@" >/dev/null; }

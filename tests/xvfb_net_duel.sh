#!/bin/bash
# A duel across the network between two runs of the real program on this machine, each with
# its own home folder and save file, played through their windows with the mouse and the
# keyboard: one hosts from the set-up's "Verkko...", the other joins at 127.0.0.1 with the
# code from the host's window title. The host's hero cannot lose: 1000 HP against blows of 1,
# and three hits of 500 fell the joiner's 1200. Then both windows must show the same last lines and
# the same end message, both must bring the town back, and neither save file may change.
# What the windows show is read as a screen reader reads it, over the accessibility bus.
#   xvfb_net_duel.sh BINARY ARTEFACT_FOLDER AT_SPI_BUS_LAUNCHER
set -euo pipefail
binary=$1
artefacts=$2
bus_launcher=$3
texts=$(dirname "$0")/accessible_texts.py

# shellcheck source=xvfb_common.sh
. "$(dirname "$0")/xvfb_common.sh"
if [[ -z ${RILMAVOS_IN_XVFB:-} ]]; then
    RILMAVOS_IN_XVFB=1 exec xvfb-run -a -s "$xvfb_screen" dbus-run-session -- "$0" "$@"
fi

prepare_artefacts
work=$(mktemp -d)
games=()
bus=

finish() {
    local pid
    for pid in "${games[@]}" $bus; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT

# The screen reader's bus, for both programs.
"$bus_launcher" --launch-immediately &
bus=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# A save file with the hero alone in slot 1: his life and strength.
write_save() {
    printf '[Tallennus1]\r\nOlemassa=1\r\nTNimi=%s\r\nHenki3=%s\r\nMaxHenki3=%s\r\nVoima3=%s\r\nNimi3=%s\r\nComboM7=1\r\n[Tallennus1C7]\r\nLine1=Normaali\r\n' \
        "$2" "$3" "$3" "$4" "$2" >"$1"
}

# Each player's own home: settings with the hints off and both duel paths at his save file.
make_home() {
    local home=$work/$1
    mkdir -p "$home/config" "$home/data" "$home/pelit"
    printf '[Vihjeet]\nNäytä=0\n[Kaksintaistelu]\nPolku1=%s\nPolku2=%s\n' "$home/pelit/$1.rmv" "$home/pelit/$1.rmv" \
        >"$home/config/Rilmavos (voi poistaa).ini"
    echo "$home/pelit/$1.rmv"
}
host_save=$(make_home isanta)
joiner_save=$(make_home liittyja)
write_save "$host_save" Sankari 1000 500
write_save "$joiner_save" Urho 1200 1
cp "$host_save" "$work/host-before.rmv"
cp "$joiner_save" "$work/joiner-before.rmv"

# A port nobody listens on, on this machine.
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

start_game() {
    XDG_CONFIG_HOME=$work/$1/config XDG_DATA_HOME=$work/$1/data XDG_DATA_DIRS=$work/$1/system "$binary" &
    games+=($!)
}

title_of() { xdotool getwindowname "$1" 2>/dev/null; }

# A visible window of the program whose title matches, with that size, ready.
find_window() {
    # shellcheck disable=SC2046 # one word a window
    first_ready "$3" $(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null)
}
wait_window() {
    found=
    wait_until 60 find_window "$@" || fail "no window \"$2\" of $3 for $1"
    echo "$found"
}

# Both programs' windows stand centred, one over the other: the one to be used comes up first.
click() {
    xdotool windowraise "$1" mousemove --window "$1" "$2" "$3" click 1
    sleep 0.2
}
type_into() {
    click "$1" "$2" "$3"
    xdotool key --window "$1" ctrl+a
    xdotool type --delay 20 "$4"
}
answer_box() {
    local box
    box=$(message_box "$1") || fail "no message box to answer"
    xdotool windowraise "$box" mousemove --window "$box" 8 8 windowfocus --sync "$box" key Return
    wait_until 30 is_gone "$box" || fail "the message box did not close"
}
expect_no_box() {
    if has_message_box "$1"; then
        "$texts" "$1" >&2 || true
        fail "$2"
    fi
}

# Into the duel's set-up with the player's name typed, then "Verkko...".
open_network() {
    local pid=$1 name_x=$2 name=$3 town menu setup
    town=$(wait_window "$pid" '^Rilmavos$' 752x453)
    sleep 0.5
    click "$town" 692 352 # Valikko
    menu=$(wait_window "$pid" '^Rilmavos - Asetukset$' 752x453)
    click "$menu" 242 436 # Kaksintaistelu
    setup=$(wait_window "$pid" 'Kaksintaistelu - Asetukset$' 772x482)
    type_into "$setup" "$name_x" 406 "$name"
    click "$setup" 695 454 # Verkko...
    wait_window "$pid" 'Kaksintaistelu - Verkko$' 560x300 >/dev/null
    echo "$town $setup $found"
}

step "two games: one hosts as player 1"
start_game isanta
host=${games[0]}
read -r host_town host_setup host_net < <(open_network "$host" 250 Aino)
click "$host_net" 100 54 # Isännöi
type_into "$host_net" 260 166 "$port"
click "$host_net" 204 278 # Aloita
wait_until 30 eval '[[ $(title_of "$host_net") == *Liittymiskoodi* ]]' || fail "the host is not waiting"
code=$(title_of "$host_net" | sed -n 's/.*Liittymiskoodi \([0-9]\{6\}\)$/\1/p')
[[ -n $code ]] || fail "no join code in the title: $(title_of "$host_net")"
import -window "$host_net" "$artefacts/host-waiting.png"

step "the other joins as player 2 at 127.0.0.1:$port with $code"
start_game liittyja
joiner=${games[1]}
read -r joiner_town joiner_setup joiner_net < <(open_network "$joiner" 650 Eero)
click "$joiner_net" 100 86 # Liity
type_into "$joiner_net" 300 130 127.0.0.1
type_into "$joiner_net" 260 166 "$port"
type_into "$joiner_net" 260 202 "$code"
click "$joiner_net" 204 278 # Aloita
host_duel=$(wait_window "$host" '^Rilmavos - Kaksintaistelu - ' 792x573)
joiner_duel=$(wait_window "$joiner" '^Rilmavos - Kaksintaistelu - ' 792x573)
is_gone "$host_net" && is_gone "$joiner_net" || fail "a network window stayed open"

step "the duel, each at his own machine on his own turns"
[[ $(title_of "$host_duel") == "Rilmavos - Kaksintaistelu - Sinun vuorosi" ]] || fail "the host's title: $(title_of "$host_duel")"
[[ $(title_of "$joiner_duel") == "Rilmavos - Kaksintaistelu - Vuorossa: Aino" ]] ||
    fail "the joiner's title: $(title_of "$joiner_duel")"
# The other's hero: the host's stands in the top row, the joiner's in the bottom one.
turns=0
while ! has_message_box "$host" || ! has_message_box "$joiner"; do
    ((++turns <= 100)) || fail "the duel did not end in 100 turns"
    if [[ $(title_of "$host_duel") == *"Sinun vuorosi" ]]; then
        acting=$host_duel target_y=316
    elif [[ $(title_of "$joiner_duel") == *"Sinun vuorosi" ]]; then
        acting=$joiner_duel target_y=28
    else
        sleep 0.1
        continue
    fi
    click "$acting" 288 "$target_y"
    ((turns != 2)) || import -window "$acting" "$artefacts/duel.png"
    wait_until 30 eval '[[ $(title_of "$acting") != *"Sinun vuorosi" ]]' || fail "the turn did not pass"
done
echo "the duel ended after $turns turns"

step "the same end at both machines"
winner="Taistelu on ohi! Aino voitti tämän taistelun taistelun!"
for pid in "$host" "$joiner"; do
    "$texts" "$pid" >"$work/$pid.txt" || fail "the accessibility bus did not answer"
    # The box's text, and the duel's two message lines (8,8 and 8,32 in the panel at 8,512).
    grep -qxF "label	$(awk -F'\t' '$1 == "label" && $3 ~ /^Taistelu on ohi/ { print $2; exit }' "$work/$pid.txt")	$winner" \
        "$work/$pid.txt" || fail "$pid shows no winner's message: $(cat "$work/$pid.txt")"
    grep -E '^label	16,(520|544)	' "$work/$pid.txt" >"$work/$pid.lines"
done
[[ $(wc -l <"$work/$host.lines") == 2 ]] || fail "the host's message lines: $(cat "$work/$host.txt")"
cmp -s "$work/$host.lines" "$work/$joiner.lines" ||
    fail "the last lines differ: $(cat "$work/$host.lines") / $(cat "$work/$joiner.lines")"
cat "$work/$host.lines"
import -window root "$artefacts/end.png"

step "the town back at both machines"
for pid in "$host" "$joiner"; do
    answer_box "$pid"
done
for window in "$host_duel" "$joiner_duel" "$host_setup" "$joiner_setup"; do
    wait_until 30 is_gone "$window" || fail "window $window stayed open after the duel"
done
is_visible "$host_town" && is_visible "$joiner_town" || fail "a town is gone"
expect_no_box "$host" "the host shows another message"
expect_no_box "$joiner" "the joiner shows another message"
cmp -s "$host_save" "$work/host-before.rmv" || fail "the host's save file changed"
cmp -s "$joiner_save" "$work/joiner-before.rmv" || fail "the joiner's save file changed"
echo "the duel across the network was played"

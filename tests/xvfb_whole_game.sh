#!/bin/bash
# A whole game played through the real program in a real X server, with the mouse and the
# keyboard as a player plays it, in a home folder of its own: the settings looked at, a new game
# saved into slot 1, a quest won alone, a barbarian hired, the dismissal looked at, a potion
# bought, quests won until a level-up shows and it is taken (the potion drunk in the first of
# them), a save into slot 2, the program closed with "Kyllä", started again, slot 2 loaded, and a
# duel between slots 1 and 2 fought to its end.
#   xvfb_whole_game.sh BINARY CLOSE_WINDOW_HELPER ARTEFACT_FOLDER SHIPPED_PICTURES [en FINNISH_ARTEFACTS]
# The artefact folder keeps the screenshots taken at the key moments (town-new.png, town.png,
# battle.png, skills.png, duel.png and the others), every window's title as it was seen
# (titles.txt), the save file as it stood after the first battle and the shopping
# (after-shopping.rmv), the settings as the game left them (settings-as-stored.ini, the home
# folder written HOME), and fail.png when a step fails. SHIPPED_PICTURES is the folder of the
# picture set the build placed beside the program. With "en" the game is played in English, as
# an English desktop has it, and what it saved and what its settings hold are compared byte for
# byte with the Finnish run's in FINNISH_ARTEFACTS: the same clicks store the same.
set -euo pipefail
binary=$1
close_window=$2
artefacts=$3
shipped_pictures=$4
language=${5:-fi}
finnish_artefacts=${6:-}

# shellcheck source=xvfb_common.sh
. "$(dirname "$0")/xvfb_common.sh"
if [[ -z ${RILMAVOS_IN_XVFB:-} ]]; then
    RILMAVOS_IN_XVFB=1 exec xvfb-run -a -s "$xvfb_screen" "$0" "$@"
fi

town_size=752x453
# The windows' titles and what the player types, in the language of the run.
declare -A title
if [[ $language == en ]]; then
    # An English desktop; nothing the developer's own desktop says counts.
    export LANG=en_GB.UTF-8 LANGUAGE=en_GB:en
    unset LC_ALL LC_MESSAGES
    title=([menu]="Rilmavos - Menu" [settings]="Rilmavos - Settings" [board]="Rilmavos - Quests"
        [shop]="Rilmavos - Shop" [dismissal]="Rilmavos - Dismissal"
        [hiring]="Rilmavos - Hiring" [skills]="Rilmavos - The Heroes' Skills" [confirm]="Are you sure..?"
        [setup]="Rilmavos - Duel - Setup" [duel]="Rilmavos - Duel")
    potion="Healing Potion"
else
    title=([menu]="Rilmavos - Asetukset" [settings]="Rilmavos-Asetukset" [board]="Rilmavos - Tehtävät"
        [shop]="Rilmavos - Kauppa" [dismissal]="Rilmavos - Erottaminen"
        [hiring]="Rilmavos - Palkkaaminen" [skills]="Rilmavos - Sankarien taidot" [confirm]="Oletko varma..?"
        [setup]="Rilmavos - Kaksintaistelu - Asetukset" [duel]="Rilmavos - Kaksintaistelu")
    potion=Parannuspullo
fi
prepare_artefacts
rm -f "$artefacts/titles.txt" "$artefacts/after-shopping.rmv" "$artefacts/settings-as-stored.ini"
home=$(mktemp -d)
# No system data folder of this machine: the pictures can only come from beside the program.
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_DATA_DIRS=$home/system
settings="$XDG_CONFIG_HOME/Rilmavos (voi poistaa).ini"
save_file=$home/pelit/Rilmavos.rmv
game=

finish() {
    # What landed on disk stays with the screenshots.
    cp "$save_file" "$settings" "$artefacts/" 2>/dev/null || true
    if [[ -n $game ]]; then
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
    fi
    rm -rf "$home"
}
trap finish EXIT

shoot() { import -window root "$artefacts/$1.png"; }
# The README's pictures show one window each.
shoot_window() { import -window "$2" "$artefacts/$1.png"; }
# The first time a window is seen, once it has had time to paint.
shoot_window_once() {
    [[ -e $artefacts/$1.png ]] && return 0
    sleep 0.3
    shoot_window "$@"
}


# The visible windows with exactly this title and size.
windows_named() {
    local window pattern
    pattern=$(sed 's/[].[^$*+?(){}|\\]/\\&/g' <<<"$1") # xdotool takes a regular expression
    for window in $(xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null); do
        [[ $(size_of "$window") == "$2" ]] && echo "$window"
    done
    return 0
}

# Waits for a new window with this title and size (one not among those listed after the size)
# and prints its id.
find_new_window() {
    local title=$1 size=$2 window fresh=()
    shift 2
    for window in $(windows_named "$title" "$size"); do
        [[ " $* " == *" $window "* ]] || fresh+=("$window")
    done
    first_ready "$size" "${fresh[@]}"
}
wait_window() {
    found=
    wait_until 60 find_new_window "$@" || fail "no window \"$1\" of $2"
    # The title as the window manager reads it.
    xdotool getwindowname "$found" >>"$artefacts/titles.txt"
    echo "$found"
}

answer_box() {
    local box
    box=$(message_box) || return 1
    xdotool mousemove --window "$box" 8 8 windowfocus --sync "$box" key Return
    wait_until 30 is_gone "$box" || fail "the message box did not close"
}

expect_box() {
    wait_until 60 has_message_box || fail "expected a message box: $1"
    answer_box
}

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# Keys go to the window under the pointer, as no window manager hands the focus on.
keys() {
    local window=$1
    shift
    xdotool mousemove --window "$window" 4 4 windowfocus --sync "$window" key "$@"
}

running() { kill -0 "$game" 2>/dev/null; }

pixel() { /usr/bin/convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

start_game() {
    "$binary" &
    game=$!
    town=$(wait_window Rilmavos "$town_size")
    [[ $(xdotool getwindowname "$town") == Rilmavos ]] || fail "the town's title"
    # The first paint has reached the screen once the town's green shows.
    wait_until 30 town_painted || fail "the town was never painted"
}
town_painted() {
    shoot town-now
    [[ $(pixel "$artefacts/town-now.png" 636 457) == "srgb(0,128,0)" ]]
}

# The yellow "lvl +" under a fighter of the town, at x 16 + 104 (slot - 1), y 144.
level_up_shown() {
    local x=$((136 + 16 + 104 * ($1 - 1))) y=$((157 + 144))
    shoot town-now
    /usr/bin/convert "$artefacts/town-now.png" -crop "64x24+$x+$y" -format %c histogram:info:- | grep -qi '#FFFF00'
}

open_menu() {
    click "$town" 692 352 # Valikko
    menu=$(wait_window "${title[menu]}" 752x453)
    shoot_window_once menu "$menu"
}

# The menu's save rows are 24 pixels high; their names can be clicked to choose them.
save_into_slot() {
    local slot=$1 name=$2
    open_menu
    click "$menu" 300 $((12 + 24 * (slot - 1)))
    click "$menu" 400 286 # the slot name
    keys "$menu" ctrl+a
    xdotool type --delay 20 "$name"
    click "$menu" 676 436 # Tallenna
    wait_until 30 is_gone "$menu" || fail "the menu stayed open after the save"
}

# The save file is a Windows INI file: its lines end in CR LF.
section_in_file() { tr -d '\r' <"$save_file" | sed -n "/^\[$1\]\$/,/^\[/p" | sed '1d;/^\[/d'; }
slot_in_file() { section_in_file "Tallennus$1"; }
# A slot's first list is the party's items.
items_in_slot() { section_in_file "Tallennus$1C1"; }

# The quest board's rows: battles from y 8, paid jobs from y 256, 32 pixels apart.
start_quest() {
    click "$town" 692 392 # Tehtävät
    board=$(wait_window "${title[board]}" 632x453)
    shoot_window_once board "$board"
    click "$board" 300 "$1"
    battle=$(wait_window Rilmavos "$town_size" "$town")
}

# Plays a battle to its end: each fighter in turn strikes the next enemy of the given order
# that is still standing (a fallen one answers with a box, and the next is tried). No turn
# order or life needs reading: every click either acts or is refused, and every box is
# answered, until the battle window is gone.
fight() {
    local order=($1) shot=$2 clicks=0 target=0 slot
    while is_visible "$battle"; do
        ((++clicks <= 400)) || fail "the battle did not end in 400 clicks"
        if has_message_box; then
            answer_box
            ((++target))
            continue
        fi
        if [[ $clicks -ge 4 && -n $shot ]]; then
            shoot_window "$shot" "$battle"
            shot=
        fi
        slot=${order[target % ${#order[@]}]}
        # Near the pictures' tops: a click still on its way when the battle has closed lands
        # on the empty part of the town under it.
        click "$battle" $((8 + 104 * (slot - 1) + 32)) 316
        sleep 0.1
    done
    echo "the battle ended after $clicks clicks"
    running || fail "the game ended in the battle"
    wait_until 30 is_gone "$board" || fail "the quest board stayed open after the battle"
}

# In the shop, the small red crosses under the pictures (x 46 + 84 (slot - 1), y 124) heal.
heal_in_shop() {
    click "$town" 340 392 # Kauppa
    shop=$(wait_window "${title[shop]}" 663x453)
    local slot
    for slot in "$@"; do
        click "$shop" $((46 + 84 * (slot - 1) + 10)) 138
    done
    shoot shop
    keys "$shop" Escape
    wait_until 30 is_gone "$shop" || fail "the shop did not close"
}

# The player chose a folder that is there: the game makes folders only for drive paths.
mkdir -p "$XDG_CONFIG_HOME" "${save_file%/*}"
cat >"$settings" <<EOF
[Tiedosto1]
polku=$save_file
[Vihjeet]
Näytä=0
[Kaksintaistelu]
Polku1=$save_file
Polku2=$save_file
EOF

step "the settings looked at, a new game, saved into slot 1"
start_game
open_menu
click "$menu" 68 348 # Asetukset...
settings_window=$(wait_window "${title[settings]}" 752x495)
shoot_window_once settings "$settings_window"
"$close_window" "$settings_window"
wait_until 30 is_gone "$settings_window" || fail "the settings window did not close"
click "$menu" 68 436 # Uusi peli
wait_until 30 is_gone "$menu" || fail "the menu stayed open after a new game"

# The hero stands in town in the shipped picture, not in the built-in face: a pixel of his
# cloak, at (10, 60) in the picture, which the built-in face has in another colour.
hero_pixel=$(pixel "$shipped_pictures/Kuva2.bmp" 10 60)
[[ $hero_pixel != "$(pixel "${0%/*}/../resources/LIITTOLAINEN.bmp" 10 60)" ]] ||
    fail "the pixel does not tell the shipped hero from the built-in face"
wait_until 10 eval '[[ $(shoot town-now; pixel "$artefacts/town-now.png" $((136 + 224 + 10)) $((157 + 32 + 60))) == "$hero_pixel" ]]' ||
    fail "the hero in town is not the shipped picture"
shoot_window town-new "$town"

save_into_slot 1 Aloitus
slot_in_file 1 | grep -qx 'Olemassa=1' || fail "slot 1 is not in the save file"
slot_in_file 1 | grep -qx 'Rahat=200' || fail "slot 1 does not hold the new game's 200 gold"

step "the bears, alone"
# The generator starts from a fixed state, so this first battle is the same on every run;
# every later one is drawn anew (each victory re-seeds the generator from the clock), which is
# why all of them are played by a rule rather than by a recorded list of clicks.
start_quest 268
fight "1 3" ""
level_up_shown 3 && fail "a level-up after one battle against the bears"

step "a barbarian hired"
click "$town" 68 392 # Palkkaa
hiring=$(wait_window "${title[hiring]}" 632x453)
click "$hiring" 320 242 # "barbaari", the second choice of the last row
click "$hiring" 188 342 # Palkkaa
expect_box "the barbarian hired"
shoot hiring
keys "$hiring" Escape
wait_until 30 is_gone "$hiring" || fail "the hiring window did not close"

step "the dismissal window looked at"
click "$town" 204 392 # Erota
dismissal=$(wait_window "${title[dismissal]}" 632x453)
shoot_window_once dismissal "$dismissal"
keys "$dismissal" Escape
wait_until 30 is_gone "$dismissal" || fail "the dismissal window did not close"

step "a potion bought"
click "$town" 340 392 # Kauppa
shop=$(wait_window "${title[shop]}" 663x453)
click "$shop" 216 302 # the potions on offer
# The list drops down over the box as a window of the box's width, the first potion
# (Parannuspullo, 500) where the box was.
drop_down_open() {
    local window
    for window in $(xdotool search --onlyvisible --classname '' 2>/dev/null); do
        [[ $(size_of "$window") == 240x* ]] && return 0
    done
    return 1
}
wait_until 30 drop_down_open || fail "the potions did not drop down"
# A list takes no click within a double-click's time of dropping down (Qt's guard against the
# opening click's release): the player clicks again until it takes the choice.
for ((try = 0; try < 10; ++try)); do
    sleep 0.5
    click "$shop" 216 298
    wait_until 2 eval '! drop_down_open' && break
done
drop_down_open && fail "the potions' list stayed open"
click "$shop" 52 302 # Osta
shoot shop
keys "$shop" Escape
wait_until 30 is_gone "$shop" || fail "the shop did not close"

step "saved into slot 3 after the first battle and the shopping"
save_into_slot 3 Kaupassa
slot_in_file 3 | grep -qx 'Olemassa=1' || fail "slot 3 is not in the save file"
# 200 gold of the new game, 2000 for the bears, 1000 for the barbarian, 500 for the potion.
slot_in_file 3 | grep -qx 'Rahat=700' || fail "slot 3 does not hold 700 gold"
slot_in_file 3 | grep -qx 'Leveli7=1' || fail "slot 3 does not hold the barbarian"
items_in_slot 3 | grep -qx 'Line1=Parannuspullo' || fail "slot 3 does not hold the potion"
# Up to here every run plays the same game: later victories draw from the clock.
cp "$save_file" "$artefacts/after-shopping.rmv"
# The generator's fixed start: the hero always comes back from the bears with 57 of his 70
# HP and 100 experience (ten hits of 10).
slot_in_file 3 | grep -qx 'Henki3=57' || fail "the first battle went another way: $(slot_in_file 3 | grep Henki3=)"
slot_in_file 3 | grep -qx 'Kokemus3=100' || fail "the first battle went another way: $(slot_in_file 3 | grep Kokemus3=)"

step "the wolves with the barbarian, the potion drunk, until a level-up shows"
leveled=
for round in 1 2 3 4 5; do
    heal_in_shop 3 7
    start_quest 300
    if [[ $round == 1 ]]; then
        # The hero acts first: he writes the potion's name in the item box and drinks it.
        click "$battle" 120 196
        keys "$battle" ctrl+a
        xdotool type --delay 20 "$potion"
        click "$battle" $((8 + 104 * 2 + 16)) 168 # the bag, at the hero's column
    fi
    # The two wolves on the right strike the barbarian first: they fall first.
    fight "6 5 4 3 2 1" "$([[ $round == 1 ]] && echo battle)"
    for slot in 7 3; do
        level_up_shown "$slot" && { leveled=$slot; break 2; }
    done
done
[[ -n $leveled ]] || fail "no level-up after five battles"
shoot town-levelup

step "the level-up of slot $leveled taken"
click "$town" $((16 + 104 * (leveled - 1) + 32)) 156 # lvl +
skills=$(wait_window "${title[skills]}" 632x453)
shoot_window skills "$skills"
click "$skills" 516 423 # Hyväksy lvl up
# A new skill may come with the level, in a box: it is answered before the window is left.
for ((try = 0; try < 100; ++try)); do
    is_gone "$skills" && break
    if has_message_box; then
        answer_box
    else
        keys "$skills" Escape
        sleep 0.2
    fi
done
is_gone "$skills" || fail "the skills window did not close"

step "a save into slot 2, the program closed"
save_into_slot 2 Toinen
"$close_window" "$town"
confirm=$(wait_window "${title[confirm]}" 547x107)
shoot_window_once confirm "$confirm"
click "$confirm" 196 83 # Kyllä
wait_until 60 eval '! running' || fail "the game did not end after Kyllä"
status=0
wait "$game" || status=$?
game=
[[ $status == 0 ]] || fail "the game ended with status $status"

slot_in_file 2 | grep -qx 'Olemassa=1' || fail "slot 2 is not in the save file"
slot_in_file 2 | grep -qx "Leveli$leveled=2" || fail "slot 2 does not hold the level taken"
slot_in_file 2 | grep -qx 'Tyyppi7=Barbaari' || fail "slot 2 does not hold the barbarian"
slot_in_file 1 | grep -qx 'Olemassa=1' || fail "slot 1 was lost"
items_in_slot 2 | grep -q Parannuspullo && fail "the potion was never drunk"
grep -qx 'käytetty=1' "$settings" || fail "the settings file was not used"
grep -qx 'Näytä=0' "$settings" || fail "the settings file lost the hints setting"

step "started again, slot 2 loaded"
start_game
level_up_shown "$leveled" && fail "the level-up shows before any game"
open_menu
click "$menu" 300 36
click "$menu" 676 20 # Lataa
wait_until 30 is_gone "$menu" || fail "the menu stayed open after the load"
# The barbarian stands in town again.
wait_until 10 eval '[[ $(shoot town-now; pixel "$artefacts/town-now.png" $((136 + 640 + 32)) $((157 + 64))) != "srgb(0,128,0)" ]]' ||
    fail "the barbarian is not in town after the load"
shoot_window town "$town"

step "a duel between slots 1 and 2"
open_menu
click "$menu" 242 436 # Kaksintaistelu
setup=$(wait_window "${title[setup]}" 772x482)
click "$setup" 412 155 # player 2's slot 2
click "$setup" 250 406
xdotool type --delay 20 Aino
click "$setup" 650 406
xdotool type --delay 20 Eero
shoot_window_once setup "$setup"
click "$setup" 385 454 # Lataa...
duel=$(wait_window "${title[duel]}" 792x573)
# Player 1 (slot 1: the hero) stands in the top row, player 2 (the hero and the barbarian) in
# the bottom one. The duel draws from the clock, so it is played by a rule that ends it
# whatever the draws: the sword is ready at every turn, and the rows' first standing fighters
# are clicked in turn. A click on one's own row only shows the fighter, so whoever acts strikes
# the other side; a fallen target answers with a box, and that row's next fighter is tried.
row_tops=(24 312)
row_slots=("3" "3 7")
next_in_row=(0 0)
row=0
clicks=0
boxes=0
while is_visible "$duel"; do
    ((++clicks <= 300)) || fail "the duel did not end in 300 clicks"
    if has_message_box; then
        answer_box
        ((++boxes))
        ((++next_in_row[1 - row]))
        continue
    fi
    if [[ $clicks -ge 7 && ! -e $artefacts/duel.png ]]; then
        shoot_window duel "$duel"
    fi
    slots=(${row_slots[row]})
    slot=${slots[next_in_row[row] % ${#slots[@]}]}
    click "$duel" $((48 + 104 * (slot - 1) + 32)) $((row_tops[row] + 4))
    row=$((1 - row))
    sleep 0.1
done
echo "the duel ended after $clicks clicks"
running || fail "the game ended in the duel"
# Nothing but the end closes the duel, and the end comes with the winner's message.
((boxes > 0)) || fail "the duel closed without a winner's message"
# The set-up waits under the duel and goes with it.
wait_until 30 is_gone "$setup" || fail "the duel's set-up stayed open after the duel"
is_visible "$town" || fail "the town is gone after the duel"
shoot town-after-duel
echo "the whole game was played"
# The settings name the run's own home folder: that part is the same in every run.
sed "s#$home#HOME#g" "$settings" >"$artefacts/settings-as-stored.ini"

if [[ $language == en ]]; then
    step "what the English run stored, beside the Finnish run's"
    cmp "$artefacts/after-shopping.rmv" "$finnish_artefacts/after-shopping.rmv" ||
        fail "the save file differs from the Finnish run's"
    cmp "$artefacts/settings-as-stored.ini" "$finnish_artefacts/settings-as-stored.ini" ||
        fail "the settings differ from the Finnish run's"
    echo "the save file and the settings are byte for byte the Finnish run's"
fi

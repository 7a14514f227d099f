#!/usr/bin/python3
"""Reads the running game's windows as a screen reader does, through AT-SPI.

    atspi_tree.py CHECK...

Each check is a function of CHECKS below, run in the order given, each starting where the one
before left the game. A check finds controls by role and name, as a screen reader's user
would, and fails with what it found instead. Keys are typed with xdotool into the window the
check names.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APPLICATION = "Rilmavos"
WAIT_SECONDS = 20


class CheckFailed(Exception):
    pass


def wait_for(what, find, seconds=WAIT_SECONDS):
    """Polls find() until it gives something, letting AT-SPI deliver its events meanwhile."""
    deadline = time.monotonic() + seconds
    while True:
        found = find()
        if found:
            return found
        if time.monotonic() > deadline:
            raise CheckFailed(f"not found in {seconds} s: {what}")
        pump_events(0.1)


def pump_events(seconds):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in desktop if app is not None and app.name == APPLICATION), None)


def window(title):
    """The shown window of that title."""
    def find():
        app = application()
        if app is None:
            return None
        return next((w for w in app if w is not None and w.name == title
                     and w.getState().contains(pyatspi.STATE_SHOWING)), None)
    return wait_for(f"window '{title}'", find)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def control(parent, role, name):
    """The one control of that role and name under parent."""
    def find():
        return next((c for c in descendants(parent) if c.getRole() == role and c.name == name), None)
    try:
        return wait_for(f"{role} '{name}'", find, 5)
    except CheckFailed:
        raise CheckFailed(f"no {role} named '{name}'; there are: {described(parent)}") from None


def described(parent):
    return "; ".join(f"{c.getRoleName()} '{c.name}'" for c in descendants(parent) if c.name)


def states(accessible):
    return accessible.getState()


def expect(condition, what):
    if not condition:
        raise CheckFailed(what)


def press(accessible):
    """Presses a control through its AT-SPI action, as a screen reader's user does."""
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    expect("Press" in names, f"'{accessible.name}' cannot be pressed: its actions are {names}")
    action.doAction(names.index("Press"))


def give_keyboard(title):
    """With no window manager the X server gives the keyboard to whichever window is told to
    take it."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           check=True, capture_output=True, text=True).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True)


def keys(title, *names):
    """Keys typed into the window of that title."""
    give_keyboard(title)
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)


def focused(parent):
    return next((c for c in descendants(parent) if states(c).contains(pyatspi.STATE_FOCUSED)), None)


# ------------------------------------------------------------------------------------ checks ---

def town_before_a_game():
    """The town at start: pictures hidden, only "Valikko" to press, an empty status bar."""
    town = window("Rilmavos")
    menu_button = control(town, pyatspi.ROLE_PUSH_BUTTON, "Valikko")
    expect(states(menu_button).contains(pyatspi.STATE_SENSITIVE), "'Valikko' is not enabled")
    expect(states(menu_button).contains(pyatspi.STATE_FOCUSABLE), "'Valikko' takes no focus")
    for name in ("Palkkaa", "Erota", "Kauppa", "Taidot", "Tehtävät"):
        button = control(town, pyatspi.ROLE_PUSH_BUTTON, name)
        expect(not states(button).contains(pyatspi.STATE_SENSITIVE), f"'{name}' is enabled with no game")
    hero = control(town, pyatspi.ROLE_IMAGE, "Sankari, 0/0")
    expect(not states(hero).contains(pyatspi.STATE_SHOWING), "the hero's picture shows with no game")
    control(town, pyatspi.ROLE_STATUS_BAR, "")
    print("town before a game: read")


def new_game_by_keys():
    """Enter on "Valikko", then "Uusi peli" pressed through AT-SPI: the town shows the hero."""
    keys("Rilmavos", "Return")
    menu = window("Rilmavos - Asetukset")
    press(control(menu, pyatspi.ROLE_PUSH_BUTTON, "Uusi peli"))
    town = window("Rilmavos")
    wait_for("the hero's picture on show",
             lambda: states(control(town, pyatspi.ROLE_IMAGE, "Sankari, 70/70")).contains(pyatspi.STATE_SHOWING))
    quests = control(town, pyatspi.ROLE_PUSH_BUTTON, "Tehtävät")
    expect(states(quests).contains(pyatspi.STATE_SENSITIVE), "'Tehtävät' is not enabled in a game")
    print("new game: the town shows the hero")


def status_line_is_announced():
    """Pressing the hero's picture writes his status line, and the change reaches a listener."""
    town = window("Rilmavos")
    status_bar = control(town, pyatspi.ROLE_STATUS_BAR, "")
    heard = []

    def listen(event):
        parent = event.source.parent if event.source is not None else None
        if parent is not None and parent.getRole() == pyatspi.ROLE_STATUS_BAR:
            heard.append((event.type, event.any_data))

    for kind in ("object:text-changed:insert", "object:property-change:accessible-name"):
        pyatspi.Registry.registerEventListener(listen, kind)
    pump_events(1.0)  # the game learns that somebody listens
    press(control(town, pyatspi.ROLE_IMAGE, "Sankari, 70/70"))
    expected = "Sankari: Henki 70/70, Kokemus: 0, Level 1"
    wait_for("the status line's new text told",
             lambda: any(kind == "object:text-changed:insert" and text == expected for kind, text in heard), 10)
    line = status_bar[0]
    text = line.queryText()
    expect(text.getText(0, -1) == expected, f"the status line reads '{text.getText(0, -1)}'")
    expect(any(kind == "object:property-change:accessible-name" for kind, _ in heard),
           "no name change told for the status line")
    print(f"status line told: {expected}")


def tab_reaches_the_pictures():
    """Tab from the hero's name edit reaches his picture, then the first button: AT-SPI sees
    each focused in turn."""
    town = window("Rilmavos")
    name_edit = control(town, pyatspi.ROLE_TEXT, "Sotilaan 3 nimi")
    give_keyboard("Rilmavos")
    name_edit.queryComponent().grabFocus()
    wait_for("the hero's name edit focused", lambda: focused(town) == name_edit, 5)
    for role, name in ((pyatspi.ROLE_IMAGE, "Sankari, 70/70"), (pyatspi.ROLE_PUSH_BUTTON, "Valikko")):
        keys("Rilmavos", "Tab")
        reached = control(town, role, name)
        wait_for(f"'{name}' focused", lambda: states(reached).contains(pyatspi.STATE_FOCUSED), 5)
    print("Tab: the hero's picture, then 'Valikko'")


CHECKS = {
    "town": town_before_a_game,
    "new-game": new_game_by_keys,
    "status-line": status_line_is_announced,
    "tab": tab_reaches_the_pictures,
}


def main(names):
    unknown = [name for name in names if name not in CHECKS]
    if unknown or not names:
        print(f"usage: atspi_tree.py CHECK... (checks: {', '.join(CHECKS)})", file=sys.stderr)
        return 2
    wait_for(f"the application '{APPLICATION}' on the accessibility bus", application)
    for name in names:
        try:
            CHECKS[name]()
        except CheckFailed as failure:
            print(f"{name}: {failure}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

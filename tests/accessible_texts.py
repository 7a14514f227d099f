#!/usr/bin/python3
"""Prints what a screen reader reads of one program's windows: for each window of the process
PID its title and size, then each label in it with its place in the window and its text:
    window<TAB>TITLE<TAB>WIDTHxHEIGHT
    label<TAB>X,Y<TAB>TEXT
It asks the accessibility bus, so the program runs with Qt's accessibility on."""
import sys

import pyatspi


def labels(node, out):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_LABEL:
            x, y = child.queryComponent().getPosition(pyatspi.WINDOW_COORDS)
            out.append(f"label\t{x},{y}\t{child.name}")
        labels(child, out)


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    out = []
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is None or application.get_process_id() != pid:
            continue
        for window_index in range(application.childCount):
            window = application.getChildAtIndex(window_index)
            if window is None or not window.getState().contains(pyatspi.STATE_VISIBLE):
                continue
            width, height = window.queryComponent().getSize()
            out.append(f"window\t{window.name}\t{width}x{height}")
            labels(window, out)
    print("\n".join(out))


main()

#!/usr/bin/env python3
"""Drives the running clock as a screen reader does, through AT-SPI alone.

Usage: accessible.py COMMAND [ARGUMENT]
  describe        prints the clock window's name and description
  quiet SECONDS   prints how many events the clock sends a screen reader
                  in that time
  door            prints the door's name, description and whether it takes
                  the focus
  set-alarm TEXT  presses "Alarm door", puts TEXT in "Alarm time" and
                  presses the window, as a click on the picture commits
  notice          listens from before the notice opens: prints "ready", then,
                  once it has opened, the events that announced it, its name,
                  description and modal state, and its labels; checks that
                  "Close" has the focus and presses it
  exit            presses "Exit"
Every wait is bounded; a failure ends with status 1 and a message.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "Vordane Clock"
LIMIT_S = 20


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, find):
    end = time.monotonic() + LIMIT_S
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the tree changes under us while the program starts
            found = None
        if found is not None:
            return found
        time.sleep(0.2)
    fail(f"no {what} within {LIMIT_S} s")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP_NAME:
            return app
    return None


def window(role):
    app = application()
    if app is None:
        return None
    for w in app:
        if w is not None and w.getRole() == role and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def descendant(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a is not None and a.getRole() == role and a.name == name)


def press(accessible, what):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return
    fail(f"{what} has no press action")


def clock():
    return wait_for("clock window", lambda: window(pyatspi.ROLE_FRAME))


def listen_for_notice():
    """The events a screen reader gets as the notice opens, each as the
    event's type and what the notice then says of itself."""
    heard = []

    def on_event(event):
        try:
            if event.source.getRole() == pyatspi.ROLE_ALERT:
                heard.append(f"{event.type}={event.source.description}")
        except Exception:  # the source went away meanwhile
            pass

    # A screen reader learns of a new window from these; Orca announces an
    # alert as it shows or becomes active.
    kinds = ("object:state-changed:showing", "window:activate")

    def opened():
        if {h.split("=")[0] for h in heard} == set(kinds):
            pyatspi.Registry.stop()
            return False
        return True

    pyatspi.Registry.registerEventListener(on_event, *kinds)
    print("ready", flush=True)
    GLib.timeout_add(200, opened)
    GLib.timeout_add(LIMIT_S * 1000, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    if not heard:
        fail(f"no notice announced itself within {LIMIT_S} s")
    return heard


def main(argv):
    command = argv[1] if len(argv) > 1 else ""
    if command == "describe":
        frame = clock()
        print(f"{frame.name}|{frame.description}")
    elif command == "set-alarm" and len(argv) == 3:
        frame = clock()
        door = wait_for('"Alarm door"', lambda: descendant(frame, pyatspi.ROLE_PUSH_BUTTON, "Alarm door"))
        press(door, '"Alarm door"')
        field = wait_for('"Alarm time"', lambda: descendant(frame, pyatspi.ROLE_TEXT, "Alarm time"))
        wait_for("shown field", lambda: True if field.getState().contains(pyatspi.STATE_SHOWING) else None)
        field.queryEditableText().setTextContents(argv[2])
        press(frame, "the clock window")
    elif command == "quiet" and len(argv) == 3:
        clock()
        heard = []

        def on_event(event):
            try:
                if event.host_application.name == APP_NAME:
                    heard.append(event.type)
            except Exception:
                pass

        pyatspi.Registry.registerEventListener(on_event, "object", "window", "focus")
        GLib.timeout_add(int(float(argv[2]) * 1000), pyatspi.Registry.stop)
        pyatspi.Registry.start()
        print(len(heard), *sorted(set(heard)))
    elif command == "door":
        door = wait_for('"Alarm door"', lambda: descendant(clock(), pyatspi.ROLE_PUSH_BUTTON, "Alarm door"))
        focusable = "focusable" if door.getState().contains(pyatspi.STATE_FOCUSABLE) else "not focusable"
        print(f"{door.name}|{door.description}|{focusable}")
    elif command == "notice":
        heard = listen_for_notice()
        alert = window(pyatspi.ROLE_ALERT)
        modal = "modal" if alert.getState().contains(pyatspi.STATE_MODAL) else "not modal"
        labels = [a.name for a in pyatspi.findAllDescendants(alert, lambda a: a.getRole() == pyatspi.ROLE_LABEL)]
        print(" ".join(sorted(set(heard))))
        print(f"{alert.name}|{alert.description}|{modal}")
        print("|".join(labels))
        close = wait_for('"Close"', lambda: descendant(alert, pyatspi.ROLE_PUSH_BUTTON, "Close"))
        wait_for('focus on "Close"', lambda: True if close.getState().contains(pyatspi.STATE_FOCUSED) else None)
        press(close, '"Close"')
    elif command == "exit":
        frame = clock()
        press(wait_for('"Exit"', lambda: descendant(frame, pyatspi.ROLE_PUSH_BUTTON, "Exit")), '"Exit"')
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)


if __name__ == "__main__":
    main(sys.argv)

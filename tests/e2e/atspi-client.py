#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A screen reader's view of a running program, through AT-SPI (pyatspi).

Usage: atspi-client.py APP COMMAND [ARGS...]; APP is the application's accessible name.
  tree                          prints each object: role, name, value, range, description, states,
                                actions, indented by depth
  wait NAME [STATE]             waits until an object named NAME exists (with STATE, e.g. focused)
  wait-value NAME VALUE         waits until the object's value reads VALUE
  set-value NAME VALUE          sets the value and waits for the object's value-changed event and
                                for the value to read VALUE
  action NAME ACTION [STATE]    does the named action, then waits until the object has STATE
  extents NAME                  prints the object's place and size on the screen: X Y WIDTH HEIGHT
Fails (status 1, one line on stderr) when a wait runs out (TIMEOUT seconds, default 30).
"""
import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

TIMEOUT = float(os.environ.get("TIMEOUT", "30"))


def fail(message):
    print("atspi-client: FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            # Read everything afresh: states and values change under us.
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None


def objects(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from objects(child, depth + 1)


def find(app_name, name):
    app = application(app_name)
    if app is None:
        return None
    for node, _ in objects(app):
        if node.name == name and node is not app:
            return node
    return None


def states(node):
    return sorted(pyatspi.stateToString(s) for s in node.getState().getStates())


def value_of(node):
    try:
        return node.queryValue()
    except NotImplementedError:
        return None


def describe(node):
    parts = ["role=" + node.getRoleName(), "name=" + repr(node.name)]
    value = value_of(node)
    if value is not None:
        parts.append("value=%g min=%g max=%g step=%g" % (
            value.currentValue, value.minimumValue, value.maximumValue, value.minimumIncrement))
    if node.description:
        parts.append("description=" + repr(node.description))
    parts.append("states=" + ",".join(states(node)))
    try:
        action = node.queryAction()
        parts.append("actions=" + ",".join(action.getName(i) for i in range(action.nActions)))
    except NotImplementedError:
        pass
    return " ".join(parts)


def wait_until(what, condition):
    deadline = time.monotonic() + TIMEOUT
    while True:
        try:
            result = condition()
        except GLib.Error:
            result = None  # the object went away or is not ready yet
        if result:
            return result
        if time.monotonic() > deadline:
            fail("%s: not after %g s" % (what, TIMEOUT))
        time.sleep(0.05)


def wait_for(app_name, name, state=None):
    def ready():
        node = find(app_name, name)
        if node is not None and (state is None or state in states(node)):
            return node
        return None
    return wait_until("%s%s" % (name, " " + state if state else ""), ready)


def set_value(app_name, name, wanted):
    node = wait_for(app_name, name)
    events = []
    loop = GLib.MainLoop()

    def heard(event):
        if event.source == node:
            events.append(event.type)
            loop.quit()
    listener = Atspi.EventListener.new(heard)
    for kind in ("object:property-change:accessible-value", "object:value-changed"):
        listener.register(kind)
    node.queryValue().currentValue = wanted
    GLib.timeout_add(int(TIMEOUT * 1000), loop.quit)
    loop.run()
    if not events:
        fail("no value-changed event from %s after %g s" % (name, TIMEOUT))
    wait_until("%s = %g" % (name, wanted), lambda: node.queryValue().currentValue == wanted)
    print("%s: %s; %s" % (name, events[0], describe(node)))


def do_action(app_name, name, action_name, state):
    node = wait_for(app_name, name)
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if action_name not in names:
        fail("%s has no action %s (%s)" % (name, action_name, ",".join(names)))
    action.doAction(names.index(action_name))
    if state:
        wait_for(app_name, name, state)
    print("%s: %s done; %s" % (name, action_name, describe(node)))


def main(argv):
    if len(argv) < 3:
        fail(__doc__)
    app_name, command, args = argv[1], argv[2], argv[3:]
    if command == "tree":
        app = wait_until("application " + app_name, lambda: application(app_name))
        for node, depth in objects(app):
            print("  " * depth + describe(node))
    elif command == "wait" and len(args) in (1, 2):
        wait_for(app_name, *args)
    elif command == "wait-value" and len(args) == 2:
        node = wait_for(app_name, args[0])
        wanted = float(args[1])
        wait_until("%s = %g" % (args[0], wanted), lambda: node.queryValue().currentValue == wanted)
    elif command == "set-value" and len(args) == 2:
        set_value(app_name, args[0], float(args[1]))
    elif command == "extents" and len(args) == 1:
        box = wait_for(app_name, args[0]).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print("%d %d %d %d" % (box.x, box.y, box.width, box.height))
    elif command == "action" and len(args) in (2, 3):
        do_action(app_name, args[0], args[1], args[2] if len(args) == 3 else None)
    else:
        fail("unknown command: " + " ".join(argv[2:]))


if __name__ == "__main__":
    main(sys.argv)

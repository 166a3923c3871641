#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Prints where the X server shows each top-level window when it first shows all of it.

Usage: map-watch.py FILE. Watches the display in $DISPLAY from the moment it starts: each window
created on the root is followed, and each time it is mapped, at the first moment it is viewable
and no window around it (a window manager's frame) clips any of it, one line
"map ID X Y WIDTH HEIGHT HINT" is appended to FILE: the hex id, the absolute place and size in
pixels (where its first whole frame shows), and whether its WM_NORMAL_HINTS then named the place
as the user's or the program's (which a window manager keeps), or not at all ("none").
Window managers map a client inside a frame of 1x1 at 0,0 and place and size the frame
afterwards (KWin does), so a place read at the client's own MapNotify is not the one the user
sees. Each look is taken under a server grab, so it is one consistent picture.
"""
import select
import sys

from Xlib import X, Xutil, display, error


def shown_whole(root, window):
    """(x, y, width, height) of the window when it is viewable and unclipped, else None."""
    if window.get_attributes().map_state != X.IsViewable:
        return None
    geometry = window.get_geometry()
    x, y, width, height = 0, 0, geometry.width, geometry.height
    left, top, right, bottom = x, y, width, height  # visible part, in the current window
    current = window
    while current.id != root.id:
        g = current.get_geometry()
        # Into the parent's coordinates, clipped by the parent's own area.
        parent = current.query_tree().parent
        offset_x, offset_y = g.x + g.border_width, g.y + g.border_width
        x, y = x + offset_x, y + offset_y
        left, top = left + offset_x, top + offset_y
        right, bottom = right + offset_x, bottom + offset_y
        if parent.id != root.id:
            pg = parent.get_geometry()
            left, top = max(left, 0), max(top, 0)
            right, bottom = min(right, pg.width), min(bottom, pg.height)
        current = parent
    if right - left != width or bottom - top != height:
        return None
    return x, y, width, height


def position_hint(window):
    """Who chose the window's place, as its WM_NORMAL_HINTS say: "user", "program" or "none"."""
    try:
        hints = window.get_wm_normal_hints()
    except error.XError:
        hints = None
    flags = hints.flags if hints else 0
    if flags & Xutil.USPosition:
        return "user"
    return "program" if flags & Xutil.PPosition else "none"


def main():
    out = open(sys.argv[1], "a", buffering=1)
    dpy = display.Display()
    # A window that is gone before it is followed or read is no error of ours.
    dpy.set_error_handler(lambda *args: None)
    root = dpy.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    dpy.sync()
    print("ready", file=out)
    followed = set()
    pending = {}  # id -> window: mapped, not yet seen whole

    def check():
        if not pending:
            return
        dpy.grab_server()
        try:
            for wid, window in list(pending.items()):
                try:
                    place = shown_whole(root, window)
                except error.XError:
                    del pending[wid]
                    continue
                if place is not None:
                    del pending[wid]
                    print("map 0x%x %d %d %d %d %s" % ((wid,) + place + (position_hint(window),)),
                          file=out)
        finally:
            dpy.ungrab_server()
            dpy.flush()

    while True:
        while dpy.pending_events() or not pending:
            event = dpy.next_event()
            window = getattr(event, "window", None)
            if event.type == X.CreateNotify and event.parent == root:
                followed.add(window.id)
                window.change_attributes(event_mask=X.StructureNotifyMask)
            elif event.type == X.MapNotify and event.event == window and window.id in followed:
                pending[window.id] = window
            elif event.type in (X.UnmapNotify, X.DestroyNotify) and event.event == window:
                pending.pop(window.id, None)
                if event.type == X.DestroyNotify:
                    followed.discard(window.id)
            check()
        # Mapped inside a frame that does not show it whole yet: look again soon.
        select.select([dpy.fileno()], [], [], 0.002)
        check()


if __name__ == "__main__":
    main()

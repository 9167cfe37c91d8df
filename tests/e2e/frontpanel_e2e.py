#!/usr/bin/python3
"""The program as a user meets it, driven from outside through the X server.

Usage: frontpanel_e2e.py PROGRAM POSITIONS_HELPER ARTIFACT_DIR

Starts PROGRAM on the X display in $DISPLAY, checks its window, widens it,
clicks START, checks that the table changes from one screenshot to the next, unchecks C4, clicks the up arrow beside "Stop Phase", clicks
STOP and closes the window, taking a screenshot at each step into
ARTIFACT_DIR. Exits non-zero with a message at the first failed check.
"""
import os
import subprocess
import sys
import time

from Xlib import X, Xatom, display, protocol
from Xlib.ext import xtest


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def find_window(d, name, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for w in d.screen().root.query_tree().children:
            try:
                if w.get_wm_name() == name and w.get_attributes().map_state == X.IsViewable:
                    return w
            except Exception:
                pass
        time.sleep(0.05)
    fail("no window named %r appeared within %.0f s" % (name, timeout))


def geometry(d, w):
    g = w.get_geometry()
    origin = w.translate_coords(d.screen().root, 0, 0)
    return -origin.x, -origin.y, g.width, g.height


def click(d, x, y):
    xtest.fake_input(d, X.MotionNotify, x=x, y=y)
    d.sync()
    time.sleep(0.05)
    xtest.fake_input(d, X.ButtonPress, 1)
    d.sync()
    time.sleep(0.05)
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()
    time.sleep(0.15)


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)


def darkness(path, x, y, w, h):
    """Share of pixels in the region darker than mid-grey: text in cells."""
    out = subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                          "-colorspace", "Gray", "-threshold", "50%", "-format", "%[fx:1-mean]", "info:"],
                         check=True, capture_output=True, text=True).stdout
    return float(out)


def region(path, x, y, w, h):
    return subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "rgb:-"],
                          check=True, capture_output=True).stdout


def main():
    program, helper, artifacts = sys.argv[1:4]
    os.makedirs(artifacts, exist_ok=True)
    shot = lambda name: os.path.join(artifacts, name)
    wide_w, wide_h = 1500, 700
    positions = {}
    for line in subprocess.run([helper, str(wide_w), str(wide_h)], check=True, capture_output=True,
                               text=True, env=dict(os.environ, QT_QPA_PLATFORM="xcb")).stdout.splitlines():
        name, *numbers = line.split()
        positions[name] = [int(n) for n in numbers]

    d = display.Display()
    screen = d.screen()
    proc = subprocess.Popen([program], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    try:
        w = find_window(d, "Form1")
        time.sleep(0.5)
        x, y, width, height = geometry(d, w)
        if (width, height) != (907, 574):
            fail("window is %dx%d, not 907x574 (the scroll area's design size)" % (width, height))
        cx, cy = (screen.width_in_pixels - width) // 2, (screen.height_in_pixels - height) // 2
        if abs(x - cx) > 1 or abs(y - cy) > 1:
            fail("window at %d,%d, not centred at %d,%d" % (x, y, cx, cy))
        screenshot(shot("1-started.png"))

        w.configure(x=20, y=20, width=wide_w, height=wide_h)
        d.sync()
        time.sleep(0.7)
        x, y, width, height = geometry(d, w)
        if (width, height) != (wide_w, wide_h):
            fail("window did not widen: %dx%d" % (width, height))
        tx, ty, tw, th = positions["table"]
        screenshot(shot("2-widened.png"))
        before = darkness(shot("2-widened.png"), x + tx, y + ty, tw, th)

        click(d, x + positions["start"][0], y + positions["start"][1])
        time.sleep(1.5)
        screenshot(shot("3-acquiring.png"))
        during = darkness(shot("3-acquiring.png"), x + tx, y + ty, tw, th)
        if not during > before + 0.02:
            fail("the scan table shows no numbers after START (dark share %.3f, before %.3f)" % (during, before))
        time.sleep(0.05)
        screenshot(shot("3b-acquiring-next-frame.png"))
        if region(shot("3-acquiring.png"), x + tx, y + ty, tw, th) == region(shot("3b-acquiring-next-frame.png"), x + tx, y + ty, tw, th):
            fail("the scan table did not change between two screenshots while acquiring")

        click(d, x + positions["c4"][0], y + positions["c4"][1])
        click(d, x + positions["stopphase_up"][0], y + positions["stopphase_up"][1])
        time.sleep(0.5)
        screenshot(shot("4-outputs-changed.png"))

        click(d, x + positions["stop"][0], y + positions["stop"][1])
        time.sleep(0.3)
        screenshot(shot("5-stopped.png"))
        time.sleep(0.5)
        screenshot(shot("6-still-stopped.png"))
        if region(shot("5-stopped.png"), x + tx, y + ty, tw, th) != region(shot("6-still-stopped.png"), x + tx, y + ty, tw, th):
            fail("the scan table still changes after STOP")

        protocols = d.intern_atom("WM_PROTOCOLS")
        delete = d.intern_atom("WM_DELETE_WINDOW")
        w.send_event(protocol.event.ClientMessage(window=w, client_type=protocols,
                                                  data=(32, [delete, X.CurrentTime, 0, 0, 0])))
        d.sync()
        closed_at = time.monotonic()
        try:
            status = proc.wait(timeout=1.0)
        except subprocess.TimeoutExpired:
            fail("the program was still running 1 s after its window was closed")
        print("closed in %.0f ms with status %d" % ((time.monotonic() - closed_at) * 1000, status))
        if status != 0:
            fail("the program ended with status %d" % status)
    finally:
        if proc.poll() is None:
            proc.kill()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()

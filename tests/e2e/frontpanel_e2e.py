#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The program as a user meets it, driven from outside through the X server.

Usage: frontpanel_e2e.py [--emulator CMD] [--platform NAME] [--style NAME] [--quick]
                         PROGRAM POSITIONS_HELPER ARTIFACT_DIR

Starts PROGRAM on the X display in $DISPLAY (through CMD, for example Wine,
with Qt's platform NAME: xcb unless given; in Qt's style NAME where given),
checks its window, widens it,
clicks START, checks that the table changes from one screenshot to the next
and that the log holds START's lines, unchecks C4 and clicks the up arrow
beside "Stop Phase" and checks that their channels' rows change while the
others stay, clicks STOP and closes the window, taking a screenshot at each
step into ARTIFACT_DIR. Exits non-zero with a message at the first failed check.
"""
import argparse
import os
import subprocess
import sys
import time

from Xlib import X, XK, Xatom, display, protocol
from Xlib.ext import xtest


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


# How much longer than natively things take: under Wine, starting is slower,
# and in an emulated PC everything is (PANEL_E2E_SLOW multiplies it there).
SLOW = 1.0


def pause(seconds):
    time.sleep(seconds * SLOW)


def find_window(d, name, timeout=10.0):
    timeout *= SLOW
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


def wait_closed(d, w, message, timeout=10.0):
    deadline = time.monotonic() + timeout * SLOW
    while time.monotonic() < deadline:
        try:
            if w.get_attributes().map_state != X.IsViewable:
                return
        except Exception:
            return  # destroyed
        time.sleep(0.1)
    fail(message)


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


def key(d, name, modifier=None):
    """Presses and releases the key NAME (an X keysym name), with MODIFIER held."""
    code = lambda n: d.keysym_to_keycode(XK.string_to_keysym(n))
    if modifier:
        xtest.fake_input(d, X.KeyPress, code(modifier))
    xtest.fake_input(d, X.KeyPress, code(name))
    xtest.fake_input(d, X.KeyRelease, code(name))
    if modifier:
        xtest.fake_input(d, X.KeyRelease, code(modifier))
    d.sync()
    time.sleep(0.15)


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)


def ink_rows(path, x, y, w, h, colours):
    """For each pixel row of the region, how many of its pixels are ink:
    farther from the base colour than half the way to the text colour, the
    two of `colours` (red, green, blue of each), so that text is told from
    its ground under a light and a dark palette alike."""
    base, text = colours[:3], colours[3:]
    half = max(abs(a - b) for a, b in zip(base, text)) // 2
    pixels = region(path, x, y, w, h)
    rows = []
    for row in range(h):
        line = pixels[row * w * 3:(row + 1) * w * 3]
        rows.append(sum(1 for i in range(0, len(line), 3)
                        if max(abs(line[i] - base[0]), abs(line[i + 1] - base[1]), abs(line[i + 2] - base[2])) > half))
    return rows


def ink_share(path, x, y, w, h, colours):
    """Share of the region's pixels that are ink: text in cells."""
    return sum(ink_rows(path, x, y, w, h, colours)) / float(w * h)


def text_lines(path, x, y, w, h, pitch, colours):
    """Lines of text, `pitch` pixels apart, in the region: the runs of pixel
    rows holding ink, each run that starts within a line of the last one's
    start (an underscore below its letters) taken as part of it."""
    starts, inked = [], False
    for row, count in enumerate(ink_rows(path, x, y, w, h, colours)):
        if count > 0 and not inked and (not starts or row - starts[-1] >= pitch * 0.75):
            starts.append(row)
        inked = count > 0
    return len(starts)


def region(path, x, y, w, h):
    return subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "rgb:-"],
                          check=True, capture_output=True).stdout


def main():
    global SLOW
    parser = argparse.ArgumentParser()
    parser.add_argument("--emulator", default="")
    parser.add_argument("--platform", default="xcb")
    parser.add_argument("--style", default="", help="the Qt style the program is started in")
    parser.add_argument("--quick", action="store_true", help="start, acquire and close only")
    parser.add_argument("--palette", choices=["dark"],
                        help="run under the desktop's dark colour scheme (qt6ct's \"darker\")")
    parser.add_argument("--open-only", action="store_true",
                        help="the window opens at its size and closes; POSITIONS_HELPER is not run")
    parser.add_argument("program")
    parser.add_argument("helper")
    parser.add_argument("artifacts")
    args = parser.parse_args()
    style = ["-style", args.style] if args.style else []
    run = lambda path, *rest: ([args.emulator] if args.emulator else []) + [path] + list(rest) + style
    if args.emulator:
        SLOW = 4.0
    SLOW *= float(os.environ.get("PANEL_E2E_SLOW", "1"))
    artifacts = args.artifacts
    os.makedirs(artifacts, exist_ok=True)
    shot = lambda name: os.path.join(artifacts, name)
    wide_w, wide_h = 1500, 700
    env = dict(os.environ, QT_QPA_PLATFORM=args.platform)
    if args.palette:
        # The colour scheme a desktop user picks: qt6ct's, through Qt's platform theme.
        config = os.path.join(artifacts, "config")
        os.makedirs(os.path.join(config, "qt6ct"), exist_ok=True)
        with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as f:
            f.write("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                    "custom_palette=true\nstyle=Fusion\n")
        env.update(QT_QPA_PLATFORMTHEME="qt6ct", XDG_CONFIG_HOME=config)
    if args.emulator:
        # Wine hands a Windows program no QT_ variable; it hands on WINEQT_ ones as QT_.
        env["WINEQT_QPA_PLATFORM"] = args.platform
    positions = {}
    quiet = dict(env, WINEDEBUG="-all") if args.emulator else env
    if not args.open_only:
        for line in subprocess.run(run(args.helper, str(wide_w), str(wide_h)), check=True, capture_output=True,
                                   text=True, env=quiet).stdout.splitlines():
            name, *numbers = line.split()
            positions[name] = [int(n) for n in numbers]

    d = display.Display()
    screen = d.screen()
    started = time.monotonic()
    proc = subprocess.Popen(run(args.program), env=env)
    try:
        w = find_window(d, "Form1")
        pause(0.5)
        print("window shown %.1f s after start" % (time.monotonic() - started))
        x, y, width, height = geometry(d, w)
        if (width, height) != (907, 574):
            fail("window is %dx%d, not 907x574 (the scroll area's design size)" % (width, height))
        if args.open_only:
            screenshot(shot("1-started.png"))
            return close(d, w, proc)
        # The frame, where the platform draws one, is centred with the client area
        # inside it, once the window's own move has reached the X server.
        left, top, right, bottom = positions["frame"]
        cx = (screen.width_in_pixels - width - left - right) // 2 + left
        cy = (screen.height_in_pixels - height - top - bottom) // 2 + top
        deadline = time.monotonic() + 2.0 * SLOW
        while (abs(x - cx) > 1 or abs(y - cy) > 1) and time.monotonic() < deadline:
            time.sleep(0.1)
            x, y, width, height = geometry(d, w)
        if abs(x - cx) > 1 or abs(y - cy) > 1:
            fail("window at %d,%d, not centred at %d,%d" % (x, y, cx, cy))
        screenshot(shot("1-started.png"))

        w.configure(x=20, y=20, width=wide_w, height=wide_h)
        d.sync()
        pause(0.7)
        x, y, width, height = geometry(d, w)
        if (width, height) != (wide_w, wide_h):
            fail("window did not widen: %dx%d" % (width, height))
        tx, ty, tw, th = positions["table"]
        lx, ly, lw, lh, pitch = positions["log"]
        cells, log = positions["table_colours"], positions["log_colours"]
        if args.palette == "dark" and not sum(cells[:3]) < sum(cells[3:]):
            fail("the dark scheme did not apply: the cells' base %s is not darker than their text %s"
                 % (cells[:3], cells[3:]))
        row = lambda path, channel: region(path, x + tx, y + ty + channel * 24, tw, 24)
        screenshot(shot("2-widened.png"))
        before = ink_share(shot("2-widened.png"), x + tx, y + ty, tw, th, cells)

        click(d, x + positions["start"][0], y + positions["start"][1])
        pause(1.5)
        screenshot(shot("3-acquiring.png"))
        # The window alone, as the README shows it.
        subprocess.run(["convert", shot("3-acquiring.png"), "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage",
                        shot("window-acquiring.png")], check=True)
        during = ink_share(shot("3-acquiring.png"), x + tx, y + ty, tw, th, cells)
        if not during > before + 0.02:
            fail("the scan table shows no numbers after START (ink share %.3f, before %.3f)" % (during, before))
        lines = text_lines(shot("3-acquiring.png"), x + lx, y + ly, lw, lh, pitch, log)
        if lines != 4:
            fail("the log holds %d lines after START, not its first line and START's three" % lines)
        time.sleep(0.05)
        screenshot(shot("3b-acquiring-next-frame.png"))
        if region(shot("3-acquiring.png"), x + tx, y + ty, tw, th) == region(shot("3b-acquiring-next-frame.png"), x + tx, y + ty, tw, th):
            fail("the scan table did not change between two screenshots while acquiring")

        if args.quick:
            return close(d, w, proc)

        # Bit 3 reads back on channel 5, the "Stop Phase" output on channel 1;
        # the reference on channel 14 stays as it is.
        click(d, x + positions["c4"][0], y + positions["c4"][1])
        pause(0.5)
        screenshot(shot("4-bit-cleared.png"))
        if row(shot("3-acquiring.png"), 5) == row(shot("4-bit-cleared.png"), 5):
            fail("channel 5 did not change after C4 was unchecked")
        click(d, x + positions["stopphase_up"][0], y + positions["stopphase_up"][1])
        pause(0.5)
        screenshot(shot("4-outputs-changed.png"))
        if row(shot("4-bit-cleared.png"), 1) == row(shot("4-outputs-changed.png"), 1):
            fail("channel 1 did not change after the Stop Phase up arrow")
        for channel in (0, 3, 14):
            if row(shot("3-acquiring.png"), channel) != row(shot("4-outputs-changed.png"), channel):
                fail("channel %d changed though its output was not touched" % channel)
        lines = text_lines(shot("4-outputs-changed.png"), x + lx, y + ly, lw, lh, pitch, log)
        if lines != 7:
            fail("the log holds %d lines after the bit and phase changes, not 7" % lines)

        # An empty phase field is no number: the error box opens, and once it
        # is dismissed the program goes on acquiring, with nothing logged.
        click(d, x + positions["stopphase"][0], y + positions["stopphase"][1])
        key(d, "a", "Control_L")
        key(d, "BackSpace")
        box = find_window(d, "daqpanel")  # the application's title: the program's name
        pause(0.5)
        screenshot(shot("4b-error-box.png"))
        # The box belongs to the window: over it, and (where Qt's X11 platform
        # draws it) transient for it, so that a window manager keeps it there.
        bx, by, bw, bh = geometry(d, box)
        if not (x <= bx + bw // 2 <= x + width and y <= by + bh // 2 <= y + height):
            fail("the error box at %d,%d %dx%d is not over its window at %d,%d %dx%d"
                 % (bx, by, bw, bh, x, y, width, height))
        if args.platform == "xcb":
            owner = box.get_wm_transient_for()
            if owner is None or owner.id != w.id:
                fail("the error box is transient for %s, not for the window" % (owner and hex(owner.id)))
        key(d, "Return")
        wait_closed(d, box, "the error box did not close on Return")
        pause(0.5)
        screenshot(shot("4c-after-error.png"))
        time.sleep(0.05)
        screenshot(shot("4d-after-error-next-frame.png"))
        if region(shot("4c-after-error.png"), x + tx, y + ty, tw, th) == region(shot("4d-after-error-next-frame.png"), x + tx, y + ty, tw, th):
            fail("the scan table stopped changing after the error box was dismissed")
        lines = text_lines(shot("4c-after-error.png"), x + lx, y + ly, lw, lh, pitch, log)
        if lines != 7:
            fail("the log holds %d lines after the empty phase field, not the 7 from before" % lines)

        click(d, x + positions["stop"][0], y + positions["stop"][1])
        pause(0.3)
        screenshot(shot("5-stopped.png"))
        pause(0.5)
        screenshot(shot("6-still-stopped.png"))
        if region(shot("5-stopped.png"), x + tx, y + ty, tw, th) != region(shot("6-still-stopped.png"), x + tx, y + ty, tw, th):
            fail("the scan table still changes after STOP")

        close(d, w, proc)
    finally:
        if proc.poll() is None:
            proc.kill()


def close(d, w, proc):
    """Closes the window as a window manager would; the program must end with 0."""
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    w.send_event(protocol.event.ClientMessage(window=w, client_type=protocols,
                                              data=(32, [delete, X.CurrentTime, 0, 0, 0])))
    d.sync()
    closed_at = time.monotonic()
    try:
        status = proc.wait(timeout=1.0 * SLOW)
    except subprocess.TimeoutExpired:
        fail("the program was still running %.0f s after its window was closed" % SLOW)
    print("closed in %.0f ms with status %d" % ((time.monotonic() - closed_at) * 1000, status))
    if status != 0:
        fail("the program ended with status %d" % status)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()

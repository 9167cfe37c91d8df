#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The program as a user meets it on Wayland, driven from outside through
the accessibility bus, as voice control and switch access drive it.

Usage: frontpanel_e2e_wayland.py PROGRAM ARTIFACT_DIR

Runs inside a D-Bus session (dbus-run-session) on a Wayland compositor
that takes screenshots (tests/displays/weston-run --debug). Weston's
headless backend has no seat, so no input reaches the window but what
assistive technologies send: START and STOP by their press action, C4 by
its toggle action, "Stop Phase" by its spin button value and its text. The
table, the status label and the log are read through the same bus. The
window's place is the compositor's on Wayland, and so is closing it: the
run checks the window's size, not its place, and ends the program itself.
Screenshots of each step go to ARTIFACT_DIR. Exits non-zero with a message
at the first failed check.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def find(node, predicate):
    """The first accessible below `node`, itself included, that `predicate` holds for."""
    if node is None:
        return None
    if predicate(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), predicate)
        if found is not None:
            return found
    return None


def named(name, role=None):
    return lambda n: n.name == name and (role is None or n.getRoleName() == role)


def wait_for(what, condition, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    fail(what)


def act(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        fail("%s offers %s, not %s" % (node.name, names, action))
    actions.doAction(names.index(action))


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def cell(table, row, column):
    """The text of a scan cell; row 0 is the first channel's."""
    return table.queryTable().getAccessibleAt(row, column).name


def polls(label):
    found = re.search(r"(\d+)polls$", label.name)
    return int(found.group(1)) if found else None


def screenshot(artifacts, name):
    for old in glob.glob("wayland-screenshot-*.png"):
        os.remove(old)
    subprocess.run(["weston-screenshooter"], check=True)
    taken = glob.glob("wayland-screenshot-*.png")
    if len(taken) != 1:
        fail("weston-screenshooter left %d screenshots" % len(taken))
    shutil.move(taken[0], os.path.join(artifacts, name))


def main():
    program, artifacts = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(artifacts, exist_ok=True)
    os.chdir(artifacts)
    # Qt's AT-SPI bridge, which a desktop turns on for its assistive
    # technologies, turned on for this run.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    errors = open(os.path.join(artifacts, "stderr.txt"), "w+")
    started = time.monotonic()
    proc = subprocess.Popen([program], env=env, stderr=errors)
    try:
        app = wait_for("the program did not appear on the accessibility bus",
                       lambda: find(pyatspi.Registry.getDesktop(0), named("daqpanel", "application")), 15.0)
        form = wait_for("no window named Form1", lambda: find(app, named("Form1")))
        print("window on the bus %.1f s after start" % (time.monotonic() - started))
        extents = form.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        if (extents.width, extents.height) != (907, 574):
            fail("window is %dx%d, not 907x574 (the scroll area's design size)" % (extents.width, extents.height))
        print("SKIP: the window's place: on Wayland the compositor places it")
        time.sleep(0.5)
        screenshot(artifacts, "1-started.png")

        table = find(form, named("ADC Data", "table"))
        log = find(form, named("Log"))
        label = find(form, lambda n: n.getRoleName() == "label" and n.name == "ADC Data")
        if not table or not log or not label:
            fail("the scan table, the status label or the log is not on the bus")
        act(find(form, named("START", "push button")), "Press")
        wait_for("the status label shows no polls after START", lambda: polls(label) is not None and polls(label) > 5)
        first, at = polls(label), time.monotonic()
        time.sleep(1.0)
        rate = (polls(label) - first) / (time.monotonic() - at)
        print("%.0f polls a second" % rate)
        if not 30 <= rate <= 75:
            fail("%.0f polls a second while acquiring, not one a frame" % rate)
        screenshot(artifacts, "2-acquiring.png")
        start_lines = ["Memo1", "ADC_BulkContinuousEnd success", "DIO_Configure:  success", "ADCStart Status: success"]
        if text_of(log).split("\n") != start_lines:
            fail("the log after START reads %r" % text_of(log))
        if cell(table, 14, 1) != "2.5":
            fail("channel 14 reads %r, not the reference's 2.5" % cell(table, 14, 1))
        wave = cell(table, 10, 1)
        wait_for("channel 10's wave does not change while acquiring", lambda: cell(table, 10, 1) != wave)

        # Bit 3 reads back on channel 5.
        act(find(form, named("C4", "check box")), "Toggle")
        wait_for("channel 5 does not read 0 after C4 was toggled off", lambda: cell(table, 5, 1) == "0")
        # "Stop Phase" set as a spin button's value: one step up.
        stop_phase = find(form, named("Stop Phase", "spin button"))
        if stop_phase is None:
            fail('"Stop Phase" is not a spin button on the bus')
        stop_phase.queryValue().currentValue = 181
        wait_for('"Stop Phase" does not read 181', lambda: text_of(stop_phase) == "181")
        lines = start_lines + ["DIO3 = 0: success", "DACDirect:  success", "DAC 1 = 47447"]
        wait_for("the log after C4 and Stop Phase reads %r" % text_of(log), lambda: text_of(log).split("\n") == lines)
        screenshot(artifacts, "3-outputs-changed.png")

        # An empty "Stop Phase" is no number: the error box opens over the
        # window, and once it is dismissed acquisition goes on, nothing logged.
        # The box is shown inside the handler, so the bus's reply to the
        # change waits for it to close: the run does not wait for the reply.
        pyatspi.setTimeout(1000, 15000)
        try:
            stop_phase.queryEditableText().setTextContents("")
        except Exception:
            pass
        pyatspi.setTimeout(25000, 15000)
        box = wait_for("no error box", lambda: find(app, lambda n: n.name == "daqpanel" and n.getRoleName() in
                                                      ("dialog", "alert", "window")))
        print("SKIP: the error box's place: on Wayland the compositor places it (over the window it belongs to)")
        time.sleep(0.5)
        screenshot(artifacts, "4-error-box.png")
        act(find(box, named("OK", "push button")), "Press")
        wait_for("the error box did not close", lambda: find(app, lambda n: n.name == "daqpanel" and
                                                             n.getRoleName() in ("dialog", "alert", "window")) is None)
        after = polls(label)
        wait_for("polling stopped after the error box was dismissed", lambda: polls(label) > after + 10)
        if text_of(log).split("\n") != lines:
            fail("the log after the empty field reads %r" % text_of(log))

        act(find(form, named("STOP", "push button")), "Press")
        time.sleep(0.3)
        stopped = polls(label)
        time.sleep(0.5)
        if polls(label) != stopped:
            fail("polling goes on after STOP")
        screenshot(artifacts, "5-stopped.png")
        if proc.poll() is not None:
            fail("the program ended with status %d" % proc.returncode)
        print("SKIP: closing the window: on Wayland the compositor closes it; the run ends the program")
    finally:
        if proc.poll() is None:
            proc.terminate()
            proc.wait(timeout=5)
    errors.seek(0)
    said = [line for line in errors.read().splitlines() if line.strip()]
    if said:
        fail("the program wrote to stderr: %s" % said)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()

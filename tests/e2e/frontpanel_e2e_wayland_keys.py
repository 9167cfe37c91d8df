#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The program on Wayland driven by the keyboard alone, as a user at a
desktop with a seat drives it: keys go through the compositor, and what
they did is read back through the accessibility bus.

Usage: frontpanel_e2e_wayland_keys.py PROGRAM

Runs inside a D-Bus session (dbus-run-session) on a compositor with a
seat (tests/displays/sway-run), keys sent with wtype. Tabs through every
control in the window's order and round again; types into both phase
fields; switches C1 by Space; presses START and STOP by Space; opens the
error box with a letter and closes it with Enter; checks the log and the
table after each step; ends with the compositor's close. Exits non-zero
with a message at the first failed check.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from frontpanel_e2e_wayland import cell, fail, find, named, polls, text_of, wait_for  # noqa: E402

import pyatspi  # noqa: E402

# The window's tab order from the scan table on: role and name of each stop.
TAB_ORDER = [("table", "ADC Data"), ("page tab list", "Configuration"), ("radio button", "Harmonics")] + \
    [("check box", name) for name in ("C1", "C2", "C3", "C4", "L1", "L2", "L3", "L4")] + \
    [("spin button", "Start Phase"), ("spin button", "Stop Phase"), ("push button", "START"),
     ("push button", "STOP"), ("text", "Log")]


def keys(*arguments):
    subprocess.run(["wtype"] + list(arguments), check=True)
    time.sleep(0.15)


def tab(back=False):
    keys(*(["-M", "shift", "-k", "Tab", "-m", "shift"] if back else ["-k", "Tab"]))


def controls_of(form):
    """The accessible of each stop of the tab order."""
    controls = {}
    for role, name in TAB_ORDER:
        node = find(form, named(name, role))
        if node is None:
            fail("no %s named %r on the bus" % (role, name))
        controls[(role, name)] = node
    return controls


def focused(controls):
    """The stop of the tab order that has the keyboard focus, or all that
    say they have it where that is not one."""
    found = [stop for stop, node in controls.items() if node.getState().contains(pyatspi.STATE_FOCUSED)]
    return found[0] if len(found) == 1 else tuple(found)


def focus_on(controls, stop, back=False):
    """Tabs (or Shift+Tabs) until `stop` has the focus."""
    for _ in range(len(TAB_ORDER) + 1):
        if focused(controls) == stop:
            return
        tab(back)
    fail("%s never took the focus" % (stop,))


def log_lines(log):
    return text_of(log).split("\n")


def main():
    program = os.path.abspath(sys.argv[1])
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    proc = subprocess.Popen([program], env=env, stderr=subprocess.PIPE, text=True)
    try:
        app = wait_for("the program did not appear on the accessibility bus",
                       lambda: find(pyatspi.Registry.getDesktop(0), named("daqpanel", "application")), 15.0)
        form = wait_for("no window named Form1", lambda: find(app, named("Form1")))
        wait_for("Form1 is not the active window", lambda: form.getState().contains(pyatspi.STATE_ACTIVE))
        table = find(form, named("ADC Data", "table"))
        log = find(form, named("Log"))
        label = find(form, lambda n: n.getRoleName() == "label" and n.name == "ADC Data")
        if not table or not log or not label:
            fail("the scan table, the status label or the log is not on the bus")
        controls = controls_of(form)

        # Tab goes round every control in order, and Shift+Tab back.
        wait_for("the scan table does not have the focus at the start",
                 lambda: focused(controls) == TAB_ORDER[0])
        for stop in TAB_ORDER[1:] + TAB_ORDER[:1]:
            tab()
            if focused(controls) != stop:
                fail("Tab gave the focus to %s, not %s" % (focused(controls), stop))
        for stop in reversed(TAB_ORDER):
            tab(back=True)
            if focused(controls) != stop:
                fail("Shift+Tab gave the focus to %s, not %s" % (focused(controls), stop))
        print("Tab and Shift+Tab went round the %d controls in order" % len(TAB_ORDER))
        lines = ["Memo1"]
        if log_lines(log) != lines:
            fail("the log reads %r after the Tab keys" % text_of(log))

        # Typing writes at every keystroke: "0" made "90" by a 9 before it,
        # "180" made "181" by Backspace and a 1. (No text is selected: Qt's
        # Wayland clipboard keeps a selection past the end of the process,
        # which the leak sanitizer would take for the program's.)
        focus_on(controls, ("spin button", "Start Phase"))
        keys("-k", "Home")
        keys("9")
        lines += ["DACDirect:  success", "DAC 0 = 23592"]
        wait_for("the log after typing 9 reads %r" % text_of(log), lambda: log_lines(log) == lines)
        if text_of(controls[("spin button", "Start Phase")]) != "90":
            fail('"Start Phase" reads %r, not 90' % text_of(controls[("spin button", "Start Phase")]))
        tab()
        keys("-k", "End")
        keys("-k", "BackSpace")
        keys("1")
        lines += ["DACDirect:  success", "DAC 1 = 4718", "DACDirect:  success", "DAC 1 = 47447"]
        wait_for("the log after Backspace and 1 reads %r" % text_of(log), lambda: log_lines(log) == lines)
        print("typed 9 before Start Phase's 0, Backspace and 1 after Stop Phase's 180: %s" %
              ", ".join(lines[1:]))

        # Space on a bit box switches its bit.
        focus_on(controls, ("check box", "C1"), back=True)
        keys("-k", "space")
        lines += ["DIO0 = 0: success"]
        wait_for("the log after Space on C1 reads %r" % text_of(log), lambda: log_lines(log) == lines)

        # Space on START: acquisition, with the outputs read back.
        focus_on(controls, ("push button", "START"))
        keys("-k", "space")
        lines += ["ADC_BulkContinuousEnd success", "DIO_Configure:  success", "ADCStart Status: success"]
        wait_for("the log after START reads %r" % text_of(log), lambda: log_lines(log) == lines)
        wait_for("the status label shows no polls after START", lambda: (polls(label) or 0) > 5)
        wait_for("channel 0 does not read 1.8 V", lambda: abs(float(cell(table, 0, 1)) - 1.8) < 0.01)
        wait_for("channel 1 does not read 3.62 V", lambda: abs(float(cell(table, 1, 1)) - 3.62) < 0.01)
        # START turns every output on, C1's too.
        wait_for("channel 2 does not read 5 V", lambda: cell(table, 2, 1) == "5")
        print("Space on C1 and START: %s; channels 0, 1, 2 read %s, %s, %s" %
              (", ".join(lines[-4:]), cell(table, 0, 1), cell(table, 1, 1), cell(table, 2, 1)))

        # A letter in a phase field opens the error box; Enter closes it.
        focus_on(controls, ("spin button", "Stop Phase"), back=True)
        keys("-k", "End")
        keys("x")
        box = wait_for("no error box", lambda: find(app, lambda n: n.name == "daqpanel" and
                                                    n.getRoleName() in ("dialog", "alert", "window")))
        said = find(box, lambda n: n.getRoleName() == "label" and "floating point" in n.name)
        said = said.name if said else None
        if said != "'181x' is not a valid floating point value.":
            fail("the error box says %r" % said)
        keys("-k", "Return")
        wait_for("Enter did not close the error box", lambda: find(app, lambda n: n.name == "daqpanel" and
                                                                   n.getRoleName() in ("dialog", "alert", "window"))
                 is None)
        after = polls(label)
        wait_for("polling stopped after the error box was closed", lambda: polls(label) > after + 10)
        if log_lines(log) != lines:
            fail("the log after the error box reads %r" % text_of(log))
        print("a letter opened the error box (%r) and Enter closed it" % said)

        # Space on STOP.
        focus_on(controls, ("push button", "STOP"))
        keys("-k", "space")
        lines += ["ADC_BulkContinuousEnd success"]
        wait_for("the log after STOP reads %r" % text_of(log), lambda: log_lines(log) == lines)
        stopped = polls(label)
        time.sleep(0.5)
        if polls(label) != stopped:
            fail("polling goes on after STOP")

        # The compositor's close ends the program with 0.
        subprocess.run(["swaymsg", "[title=Form1] kill"], check=True, stdout=subprocess.DEVNULL)
        try:
            status = proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            fail("the program did not end within 10 s of the compositor's close")
        if status != 0:
            fail("the program ended with status %d after the compositor's close, saying: %s" %
                 (status, proc.stderr.read()))
        print("closed by the compositor: status 0")
    finally:
        if proc.poll() is None:
            proc.terminate()
            proc.wait(timeout=5)
    written = [line for line in proc.stderr.read().splitlines() if line.strip()]
    if written:
        fail("the program wrote to stderr: %s" % written)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: GPL-3.0-or-later
# Finds the main window's dice, throw button and category buttons by role and name, plays a
# turn by keys and checks the names after each step, then reads a message box.
import re
import subprocess
import sys
import time

import pyatspi

FACES = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6}
CATEGORIES = ["ones", "twos", "threes", "fours", "fives", "sixes", "three of a kind",
              "four of a kind", "full house", "small straight", "large straight", "zorbalo",
              "chance"]


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def find_window():
    deadline = time.time() + 20
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == "zorbalo v2.1":
                    return window
        time.sleep(0.2)
    fail("no accessible window named 'zorbalo v2.1'")


def board(window):
    """Name by role: every die, the throw button and the category buttons, read afresh."""
    found = {"dice": {}, "throw": None, "categories": {}, "total": None, "focused": None,
             "decorations": 0, "symbols": []}

    def visit(node):
        node.clear_cache()
        role, name = node.getRole(), node.name or ""
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            found["focused"] = name
        if role == pyatspi.ROLE_CHECK_BOX and re.match(r"die [1-5]: ", name):
            held = node.getState().contains(pyatspi.STATE_CHECKED)
            found["dice"][int(name[4])] = (name, held)
        elif role == pyatspi.ROLE_PUSH_BUTTON and name.startswith("throw: "):
            found["throw"] = name
        elif role == pyatspi.ROLE_PUSH_BUTTON and name.split(":")[0] in CATEGORIES:
            found["categories"][name.split(":")[0]] = name
        elif name.startswith("total score: "):
            found["total"] = name
        elif role == pyatspi.ROLE_IMAGE and name == "decoration":
            found["decorations"] += 1
        if "\u25b6" in name or "\u25c0" in name:
            found["symbols"].append(name)
        for child in node:
            if child is not None:
                visit(child)

    visit(window)
    return found


def wait_for(window, check, what):
    deadline = time.time() + 10
    seen = None
    while time.time() < deadline:
        seen = board(window)
        if check(seen):
            return seen
        time.sleep(0.2)
    fail(what + "; last seen: " + repr(seen))


def find_box(title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == title and window.getRole() in (
                    pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
                return window
    return None


def wait_for_box(title):
    deadline = time.time() + 10
    while time.time() < deadline:
        box = find_box(title)
        if box is not None:
            return box
        time.sleep(0.2)
    fail("no dialog titled " + repr(title))


def names_below(node):
    names = []
    for child in node:
        if child is not None:
            child.clear_cache()
            if child.name:
                names.append(child.name)
            names.extend(names_below(child))
    return names


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def face(die_name):
    return FACES.get(die_name.split(": ")[1].split(",")[0])


def window_focus():
    xid = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                          r"^zorbalo v2\.1$"], check=True, capture_output=True,
                         text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", xid], check=True)


def main():
    window = find_window()
    window_focus()

    start = wait_for(window, lambda b: len(b["dice"]) == 5 and len(b["categories"]) == 13,
                     "five dice and thirteen category buttons by role and name")
    print("found:", start["throw"], "|", start["total"], "|",
          ", ".join(name for name, _ in start["dice"].values()))
    if start["throw"] != "throw: 0 of 3 thrown":
        fail("throw button reads " + repr(start["throw"]))
    if any(name != c + ": open" for c, name in start["categories"].items()):
        fail("not every category reads open: " + repr(start["categories"]))
    # Pencils, title, logo and the row triangles are named as decoration, never read as symbols.
    if start["decorations"] < 12 or start["symbols"]:
        fail("decorations: %d named, symbols read: %r" % (start["decorations"], start["symbols"]))

    key("space")
    first = wait_for(window, lambda b: b["throw"] == "throw: 1 of 3 thrown" and
                     all(face(n) for n, _ in b["dice"].values()), "the first throw")
    faces = {die: face(name) for die, (name, _) in first["dice"].items()}
    print("thrown:", faces)

    key("1")
    wait_for(window, lambda b: b["dice"][1] == ("die 1: %s, held" % first["dice"][1][0]
                                                 .split(": ")[1], True),
             "die 1 held and checked")

    key("space")
    second = wait_for(window, lambda b: b["throw"] == "throw: 2 of 3 thrown", "the second throw")
    if face(second["dice"][1][0]) != faces[1] or not second["dice"][1][1]:
        fail("the held die changed: " + repr(second["dice"][1]))
    faces = {die: face(name) for die, (name, _) in second["dice"].items()}
    print("thrown again:", faces)

    # The arrows move focus and selection together, filled categories aside.
    for name, target in (("Down", "ones"), ("Right", "three of a kind"), ("Up", "chance")):
        key(name)
        wait_for(window, lambda b, t=target: b["focused"] == t + ": open",
                 "focus on %s after %s" % (target, name))

    key("Return")
    points = sum(faces.values())
    after = wait_for(window, lambda b: b["categories"]["chance"] == "chance: %d" % points,
                     "chance showing %d points" % points)
    if after["total"] != "total score: %d" % points:
        fail("total reads " + repr(after["total"]))
    if after["throw"] != "throw: 0 of 3 thrown":
        fail("throw button after the entry reads " + repr(after["throw"]))
    if any(name != "die %d: not thrown" % die for die, (name, _) in after["dice"].items()):
        fail("dice after the entry: " + repr(after["dice"]))
    print("entered:", after["categories"]["chance"], "|", after["total"], "| focus on",
          after["focused"])

    key("ctrl+z")
    undone = wait_for(window, lambda b: b["categories"]["chance"] == "chance: open",
                      "chance open again after the undo")
    if face(undone["dice"][1][0]) != faces[1]:
        fail("the undo did not bring the dice back: " + repr(undone["dice"]))

    # A second undo is refused in Qt's message box, which reads as a dialog with its text.
    key("ctrl+z")
    box = wait_for_box("Informationen")
    texts = names_below(box)
    print("box:", box.getRoleName(), repr(box.name), texts)
    if "undo not possible!" not in texts or "OK" not in texts:
        fail("the box does not read its text and button: " + repr(texts))
    key("Return")
    deadline = time.time() + 10
    while find_box("Informationen") is not None:
        if time.time() > deadline:
            fail("Return did not close the box")
        time.sleep(0.2)
    if board(window)["categories"]["chance"] != "chance: open":
        fail("Return in the box reached the board")


if __name__ == "__main__":
    main()

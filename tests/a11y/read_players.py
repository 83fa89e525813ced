# SPDX-License-Identifier: GPL-3.0-or-later
# A game of Ann against a computer: the players panel read by role and name, a turn by keys, then
# the computer's moves heard in the turn line and its card read in the panel.
import time

import pyatspi

from read_board import board, fail, find_window, key, wait_for, window_focus


def panel_cells(window):
    """The players panel's cells by their accessible names, and the turn line."""
    found = {"cells": set(), "turn": None}

    def visit(node):
        node.clear_cache()
        name = node.name or ""
        if name.startswith("Ann, ") or name.startswith("computer 1, "):
            found["cells"].add(name)
        if name.endswith("'s turn") or name.startswith("computer 1 "):
            found["turn"] = name
        for child in node:
            if child is not None:
                visit(child)

    visit(window)
    return found


def main():
    window = find_window()
    window_focus()
    wait_for(window, lambda b: len(b["dice"]) == 5, "the board")
    start = panel_cells(window)
    for cell in ("Ann, total score: 0", "computer 1, total score: 0", "Ann, chance: open",
                 "computer 1, bonus: need 63 more"):
        if cell not in start["cells"]:
            fail("the players panel has no cell %r: %r" % (cell, sorted(start["cells"])[:20]))
    if start["turn"] != "Ann's turn":
        fail("the turn line reads " + repr(start["turn"]))
    print("panel:", len(start["cells"]), "cells |", start["turn"])

    key("space")
    wait_for(window, lambda b: b["throw"] == "throw: 1 of 3 thrown", "Ann's throw")
    key("Down")
    wait_for(window, lambda b: b["focused"] == "ones: open", "focus on ones")
    key("Return")

    # The computer's moves, as the turn line says them, until the turn comes back to Ann.
    heard = []
    deadline = time.time() + 60
    while time.time() < deadline:
        turn = panel_cells(window)["turn"]
        if turn and (not heard or heard[-1] != turn):
            heard.append(turn)
            print("heard:", turn)
        if turn == "Ann's turn" and any(h.startswith("computer 1 enters ") for h in heard):
            break
        time.sleep(0.1)
    else:
        fail("the computer's turn did not end with an entry: " + repr(heard))
    if not any(h.startswith("computer 1 throws ") for h in heard):
        fail("no throw of the computer was heard: " + repr(heard))
    entered = next(h for h in heard if h.startswith("computer 1 enters "))
    points = entered.rsplit(": ", 1)[1]
    cells = panel_cells(window)["cells"]
    shown = [c for c in cells if c.startswith("computer 1, ") and c.endswith(": " + points)
             and not c.startswith("computer 1, total score")]
    if not shown:
        fail("the panel does not show the computer's entry %r" % entered)
    print("panel shows:", shown[0])


main()

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpus of the table_save fuzz target into tests/fuzz/corpus/table_save.

Each seed is a table's saved file in the layout store/TableSave.h describes, with the counters
worked out from the points so that the engine takes the table; one is damaged on purpose.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus", "table_save")
OPEN = -1
UPPER = 6


def card(points):
    """13 points, -1 open, with the counters play would keep for them (no extra bonus)."""
    filled = [p for p in points if p != OPEN]
    upper = [p for p in points[:UPPER] if p != OPEN]
    bonus = sum(upper) >= 63
    total = sum(filled) + (35 if bonus else 0)
    out = b"".join(struct.pack("<i", p) for p in points)
    out += struct.pack("<iBiiiiB", 0, points[11] == 50, sum(upper), total, len(upper),
                       len(filled), bonus)
    return out


def table(seats, current, dice, held=0, throws=0, locked=0, rolled=0):
    """seats: (name, strength or None, points) in turn order."""
    out = b"ZTAB" + bytes([1, len(seats), current])
    for name, strength, points in seats:
        name = name.encode("utf-8")
        strength = (strength or "").encode("ascii")
        out += bytes([strength != b"", len(name)]) + name + bytes([len(strength)]) + strength
        out += card(points)
    out += bytes(dice) + bytes([held, throws, locked, rolled])
    return out + struct.pack("<I", zlib.crc32(out))


def filled(*points):
    return list(points) + [OPEN] * (13 - len(points))


FULL = [0] * 12 + [5]  # every category but chance at 0
SEEDS = {
    "two-before-the-first-throw": table(
        [("Ann", None, filled()), ("computer 1", "casual", filled())], 0, [0] * 5),
    "three-mid-turn-with-holds": table(
        [("Zo\u00eb", None, filled(3, 8)), ("Bea", None, filled(2, 6)),
         ("computer 2", "perfect", filled(1))], 2, [6, 6, 1, 4, 2], held=0b00011, throws=2,
        rolled=0b11111),
    "six-after-the-third-throw": table(
        [("\u00eb" * 10, None, filled(5, 10, 15, 20, 25, 30)),
         ("computer 1", "beginner", filled(1, 2, 3, 4, 5, 6)),
         ("\U0001f3b2 dice", None, filled(0, 0, 0, 0, 0, 0)),
         ("computer 2", "strong", filled(3, 6, 9, 12, 15, 12)),
         ("", None, filled(2, 4, 6, 8, 10)), ("computer 3", "casual", filled(1, 2, 3, 4, 5))],
        4, [6, 6, 6, 6, 3], held=0b10000, throws=3, locked=1, rolled=0b11111),
    "undo-gave-the-turn-back": table(
        [("Ann", None, filled(1)), ("Bea", None, filled())], 1, [1, 1, 2, 3, 5], throws=2,
        locked=1, rolled=0b11111),
    "game-over": table([("Ann", None, FULL), ("computer 1", "perfect", FULL)], 1, [2, 3, 3, 5, 6]),
}
SEEDS["flipped-bit"] = bytes([SEEDS["game-over"][0] ^ 1]) + SEEDS["game-over"][1:]

os.makedirs(CORPUS, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(CORPUS, name), "wb") as seed:
        seed.write(data)

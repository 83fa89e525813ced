#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpora of the history fuzz targets.

    make_history_seeds.py HISTGEN

HISTGEN is the game's own history writer (tools/histgen, built in a normal build); its files are
made small (pages of 512 bytes) and then damaged or changed as another program might, into
tests/fuzz/corpus/history_db. The rows of tests/fuzz/corpus/history_rows are written in the
layout HistoryRowsFuzz.cpp reads.
"""
import os
import shutil
import sqlite3
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DB_CORPUS = os.path.join(HERE, "corpus", "history_db")
ROWS_CORPUS = os.path.join(HERE, "corpus", "history_rows")
END = 1780000000  # a fixed last game's end, so that the seeds do not change from run to run


def written(histgen, folder, games, seed):
    """A history of games played by histgen, with 512-byte pages and no log beside it."""
    path = os.path.join(folder, "history-%d-%d.sqlite" % (games, seed))
    subprocess.run([histgen, "--games", str(games), "--seed", str(seed), "--end", str(END),
                    "--out", path], check=True, stdout=subprocess.DEVNULL)
    db = sqlite3.connect(path, isolation_level=None)
    db.execute("PRAGMA journal_mode = DELETE")
    db.execute("PRAGMA page_size = 512")
    db.execute("VACUUM")
    db.close()
    return path


def changed(base, folder, name, sql, wal=False):
    """A copy of base with sql run on it, as another program would."""
    path = os.path.join(folder, name)
    shutil.copyfile(base, path)
    db = sqlite3.connect(path, isolation_level=None)
    db.executescript(sql)
    if wal:
        db.execute("PRAGMA journal_mode = WAL")
    db.close()
    return path


def keep(name, data):
    with open(os.path.join(DB_CORPUS, name), "wb") as out:
        out.write(data)


def read(path):
    with open(path, "rb") as f:
        return f.read()


# The columns after id, as the history declares them.
COLUMNS = ("ended_at INTEGER NOT NULL, final_score INTEGER NOT NULL, ones INTEGER NOT NULL, "
           "twos INTEGER NOT NULL, threes INTEGER NOT NULL, fours INTEGER NOT NULL, "
           "fives INTEGER NOT NULL, sixes INTEGER NOT NULL, three_of_a_kind INTEGER NOT NULL, "
           "four_of_a_kind INTEGER NOT NULL, full_house INTEGER NOT NULL, "
           "small_straight INTEGER NOT NULL, large_straight INTEGER NOT NULL, "
           "zorbalo INTEGER NOT NULL, chance INTEGER NOT NULL, upper_bonus INTEGER NOT NULL, "
           "extra_bonuses INTEGER NOT NULL, loaded_from_save INTEGER NOT NULL, "
           "coach_open INTEGER, points_lost REAL, highscore_name TEXT, "
           "players INTEGER NOT NULL DEFAULT 1, rank INTEGER NOT NULL DEFAULT 1, "
           "opponents TEXT NOT NULL DEFAULT ''")

NAMES = "id, " + ", ".join(column.split()[0] for column in COLUMNS.split(", "))

# The columns the fourth version added, dropped to make a file of an earlier one.
DROP_TABLE_COLUMNS = ("ALTER TABLE games DROP COLUMN opponents; ALTER TABLE games DROP COLUMN rank; "
                      "ALTER TABLE games DROP COLUMN players; ")


def rebuilt(extra_sql):
    """SQL that makes the games table anew with its games, its text changed by extra_sql."""
    return ("CREATE TABLE copy AS SELECT * FROM games; DROP TABLE games; "
            "CREATE TABLE games (id INTEGER PRIMARY KEY, %s); "
            "INSERT INTO games SELECT * FROM copy; DROP TABLE copy; VACUUM;" % extra_sql)


def db_seeds(histgen, folder):
    three = written(histgen, folder, 3, 1)
    keep("three-games", read(three))
    keep("one-game", read(written(histgen, folder, 1, 2)))
    keep("no-games", read(written(histgen, folder, 0, 3)))
    keep("three-games-wal", read(changed(three, folder, "wal", "", wal=True)))
    first = read(changed(
        three, folder, "v1", DROP_TABLE_COLUMNS + "ALTER TABLE games DROP COLUMN highscore_name; "
        "ALTER TABLE games DROP COLUMN points_lost; "
        "ALTER TABLE games DROP COLUMN coach_open; PRAGMA user_version = 1; VACUUM;"))
    keep("first-version", first)
    keep("second-version", read(changed(
        three, folder, "v2", DROP_TABLE_COLUMNS + "ALTER TABLE games DROP COLUMN highscore_name; "
        "PRAGMA user_version = 2; VACUUM;")))
    keep("third-version", read(changed(
        three, folder, "v3", DROP_TABLE_COLUMNS + "PRAGMA user_version = 3; VACUUM;")))
    keep("first-version-unknown-encoding", first[:56] + b"\xff\xff\xff\x00" + first[60:])
    whole = read(three)
    keep("truncated", whole[:len(whole) // 2 + 37])
    middle = len(whole) // 2
    keep("damaged-page", whole[:middle] + b"\xff" * 64 + whole[middle + 64:])
    keep("damaged-header", whole[:28] + b"\x7f\xff\xff\xff" + whole[32:])
    keep("written-by-a-later-sqlite", whole[:18] + b"\x03" + whole[19:])
    keep("unknown-schema-format", whole[:44] + b"\x00\x00\x00\xff" + whole[48:])
    for name, sql in [
        ("recursive-trigger", "PRAGMA recursive_triggers = ON; CREATE TRIGGER again AFTER INSERT "
                              "ON games BEGIN INSERT INTO games SELECT * FROM games; END;"),
        ("view", "CREATE VIEW best AS SELECT max(final_score) FROM games;"),
        ("extra-index", "CREATE INDEX by_score ON games (final_score);"),
        ("extra-table", "CREATE TABLE notes (text TEXT);"),
        ("wrong-column", "ALTER TABLE games DROP COLUMN points_lost; "
                         "ALTER TABLE games ADD COLUMN points_lost TEXT; VACUUM;"),
        ("newer-version", "PRAGMA user_version = 5;"),
        ("version-0-with-table", "PRAGMA user_version = 0;"),
        ("version-negative", "PRAGMA user_version = -1;"),
        ("score-largest-int", "UPDATE games SET final_score = 2147483647 WHERE id = 2;"),
        ("points-negative", "UPDATE games SET ones = -3 WHERE id = 1;"),
        ("points-lost-nan-text", "UPDATE games SET points_lost = 'NaN' WHERE id = 3;"),
        ("points-lost-huge", "UPDATE games SET points_lost = 1e300 WHERE id = 3;"),
        ("coach-unknown", "UPDATE games SET coach_open = NULL, points_lost = NULL;"),
        ("named", "UPDATE games SET highscore_name = 'Zoë, \"Z\"' WHERE id = 2;"),
        ("name-too-long", "UPDATE games SET highscore_name = 'Abcdefghijk' WHERE id = 1;"),
        ("name-not-in-1252", "UPDATE games SET highscore_name = 'Łukasz' WHERE id = 3;"),
        ("table-games", "UPDATE games SET players = 3, opponents = 'casual:212,human:180', "
                        "rank = 1 + (final_score < 212) + (final_score < 180) WHERE id = 2; "
                        "UPDATE games SET players = 2, opponents = 'perfect:' || final_score "
                        "WHERE id = 3;"),
        ("six-players", "UPDATE games SET players = 6, rank = 1, "
                        "opponents = 'beginner:0,casual:0,strong:0,perfect:0,human:0' WHERE id = 1;"),
        ("rank-not-from-scores", "UPDATE games SET players = 2, rank = 2, opponents = 'human:0' "
                                 "WHERE id = 1;"),
        ("rank-beyond-players", "UPDATE games SET rank = 3 WHERE id = 2;"),
        ("opponents-fewer-than-players", "UPDATE games SET players = 3, "
                                         "opponents = 'casual:0' WHERE id = 2;"),
        ("unknown-strength", "UPDATE games SET players = 2, opponents = 'master:0' WHERE id = 3;"),
        ("opponent-score-out-of-reach", "UPDATE games SET players = 2, rank = 2, "
                                        "opponents = 'strong:1276' WHERE id = 3;"),
        ("check-constraint", rebuilt(COLUMNS + ", CHECK (final_score < 0 OR id < 4)")),
        ("generated-column", rebuilt(
            COLUMNS + ", big BLOB AS (CASE WHEN id > 3 THEN zeroblob(2000000000) END) STORED")
         .replace("INSERT INTO games SELECT *", "INSERT INTO games (%s) SELECT %s" % (NAMES, NAMES))),
    ]:
        keep(name, read(changed(three, folder, name, sql)))


def value(tag, payload=b""):
    return bytes([tag]) + payload


def whole(number):
    return value(1, struct.pack("<q", number)) if number > 255 or number < 0 else value(4, bytes([number]))


def text(raw):
    return value(3, bytes([len(raw)]) + raw)


def real(number):
    return value(2, struct.pack("<d", number))


def row(ended_at=1780000000, score=262, points=(3, 6, 9, 12, 15, 18, 22, 0, 25, 30, 40, 0, 22),
        bonus=35, extras=0, loaded=0, coach=None, lost=None, name=None, players=1, rank=1,
        opponents=""):
    data = whole(ended_at) + whole(score) + b"".join(whole(p) for p in points)
    data += whole(bonus) + whole(extras) + whole(loaded)
    data += value(0) if coach is None else whole(coach)
    data += value(0) if lost is None else (lost if isinstance(lost, bytes) else real(lost))
    data += value(0) if name is None else text(name.encode())
    data += whole(players) + whole(rank) + text(opponents.encode())
    return data


def rows_seeds():
    best = dict(ended_at=253402300799, score=1275,
                points=(5, 10, 15, 20, 25, 30, 30, 30, 25, 30, 40, 50, 30), bonus=35, extras=9)
    seeds = {
        "one-game": row(),
        "coached-games": row(coach=1, lost=12.375) + row(score=5, coach=0, lost=0.0),
        "highest-values": row(**best, loaded=1, coach=1, lost=1e300),
        "lowest-values": row(ended_at=0, score=0, points=(0,) * 13, bonus=0),
        "score-largest-int": row(score=2147483647),
        "points-negative": row(points=(-3,) + (0,) * 12),
        "points-lost-as-text": row(coach=1, lost=text(b"lots")),
        "named": row(name='Zoë, "Z"') + row(name=""),
        "name-too-long": row(name="Abcdefghijk"),
        "name-not-in-1252": row(name="Łukasz"),
        "points-lost-whole": row(coach=1, lost=whole(7)),
        "cut-off-row": row() + row()[:17],
        "refused-between-accepted": row() + row(extras=10) + row(score=100),
        "table-games": row(players=3, rank=2, opponents="casual:300,human:180")
                       + row(score=180, players=2, rank=1, opponents="perfect:180"),
        "six-players": row(players=6, rank=6, opponents="beginner:263,casual:264,strong:300,"
                                                         "perfect:1275,human:999"),
        "rank-not-from-scores": row(players=2, rank=1, opponents="strong:263"),
        "opponents-fewer-than-players": row(players=3, rank=1, opponents="casual:0"),
        "unknown-strength": row(players=2, rank=1, opponents="master:0"),
        "opponent-score-with-a-leading-zero": row(players=2, rank=1, opponents="casual:012"),
        "seven-players": row(players=7, rank=1, opponents="human:0," * 5 + "human:0"),
    }
    for name, data in seeds.items():
        # The first byte picks the histogram width and the moving average's window.
        with open(os.path.join(ROWS_CORPUS, name), "wb") as out:
            out.write(bytes([25]) + data)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for corpus in (DB_CORPUS, ROWS_CORPUS):
        os.makedirs(corpus, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        db_seeds(os.path.abspath(sys.argv[1]), folder)
    rows_seeds()


if __name__ == "__main__":
    main()

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the coach under Xvfb with a window manager: its advice in the panel beside the board
# during a turn (coach.png), then its review after a whole game played by clicks (review.png).
# Usage: coach-screenshot.sh BINARY ASSETS_DIR OUTPUT_DIR [TABLE]
# TABLE: a solved table to start from instead of solving one.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/play-folder.sh"

# inside WAIT: WAIT seconds for the coach's table.
inside() {
    wait=$1
    start_game_at 20 20 "${frozen_clock[@]}" "$binary"
    sleep 0.5
    measure_board
    # The window with the coach's panel beside the board, cropped from the screen.
    shoot() {
        sleep 0.8
        xdotool mousemove 1270 1010
        sleep 0.3
        photograph_to_window "$1"
    }

    # Reads the coach's green marks off the screen.
    snap() {
        sleep 0.4
        import -window root "$play/now.png"
    }
    green() {
        convert "$play/now.png" -crop "$3x$4+$1+$2" +repage txt:- | grep -ci '#00E65A' || true
    }
    die_marked() {
        [ "$(green $((X + 153 + 72 * $1)) $((Y + menu + 371)) 30 3)" -gt 0 ]
    }
    # A marked category is entered; it says so by its return.
    enter_marked() {
        local i
        for i in 0 1 2 3 4 5; do
            if [ "$(green $((X + 97)) $((Y + menu + 120 + 24 * i)) 60 3)" -gt 0 ]; then
                upper "$i"
                return 0
            fi
        done
        for i in 0 1 2 3 4 5 6; do
            if [ "$(green $((X + 365)) $((Y + menu + 112 + 24 * i)) 60 3)" -gt 0 ]; then
                lower "$i"
                return 0
            fi
        done
        return 1
    }
    # A turn as the coach advises, except that a careless turn throws all dice again.
    turn() {
        local careless=$1 held=(0 0 0 0 0) t i want
        for t in 1 2 3; do
            throw
            snap
            [ "$t" = 1 ] && [ "$shot" = 1 ] && { shoot coach.png; shot=0; }
            enter_marked && return
            [ "$careless" = 1 ] && continue
            for i in 0 1 2 3 4; do
                want=0
                die_marked "$i" && want=1
                if [ "$want" != "${held[$i]}" ]; then
                    die "$i"
                    held[$i]=$want
                fi
            done
        done
    }

    xdotool windowfocus --sync "$window"
    xdotool key h
    # The panel docks beside the board: the window widens.
    for _ in $(seq 100); do
        eval "$(geometry "$window" NOW_)"
        [ "$NOW_WIDTH" -gt "$WIDTH" ] && break
        sleep 0.2
    done
    sleep "$wait" # the table: read, or solved in the background
    xdotool windowfocus --sync "$window"
    shot=0
    for n in 1 2 3 4 5 6 7 8 9 10 11 12 13; do
        [ "$n" = 3 ] && shot=1
        turn $([ "$n" = 2 ] || [ "$n" = 9 ] && echo 1 || echo 0)
    done
    # The end-of-game boxes: the score, then the name or the table; Return answers each.
    for _ in 1 2 3; do
        sleep 1
        xdotool key Return
    done
    shoot review.png
}

when_inside "$@"
open_play_folder "$1" "$2" "$3"
use_table "${4:-}"
rerun_in_xvfb 1280x1024x24 "$wait"
echo "wrote coach.png and review.png into $out"

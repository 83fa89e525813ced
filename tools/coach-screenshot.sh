#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the coach under Xvfb with a window manager: its advice in the panel beside the board
# during a turn (coach.png), then its review after a whole game played by clicks (review.png).
# Usage: coach-screenshot.sh BINARY ASSETS_DIR OUTPUT_DIR [TABLE]
# TABLE: a solved table to start from instead of solving one.
set -euo pipefail
self=$(realpath "$0")
source "$(dirname "$self")/play-folder.sh"

if [ "${1:-}" = --inside ]; then
    binary=$2
    play=$3
    out=$4
    wait=$5
    start_window_manager
    start_game "${frozen_clock[@]}" "$binary"
    xdotool windowmove --sync "$window" 20 20
    sleep 0.5
    measure_board
    # The window with the coach's panel beside the board, cropped from the screen.
    shoot() {
        sleep 0.8
        xdotool mousemove 1270 1010
        sleep 0.3
        import -window root "$play/root.png"
        eval "$(geometry "$window" NOW_)"
        convert "$play/root.png" -crop "$((NOW_X + NOW_WIDTH + 12))x$((NOW_Y + NOW_HEIGHT + 10))+0+0" \
            +repage "$out/$1"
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
    kill "$pid"
    exit 0
fi

binary=$(realpath "$1")
assets=$(realpath "$2")
out=$(realpath -m "$3")
mkdir -p "$out"
new_play_folder "$assets"
mkdir -p "$play/cache/zorbalo"
wait=15
if [ -n "${4:-}" ]; then
    cp "$4" "$play/cache/zorbalo/coach-table.bin"
    wait=3
fi
export XDG_CACHE_HOME="$play/cache"
rerun_in_xvfb 1280x1024x24 "$binary" "$play" "$out" "$wait"
echo "wrote coach.png and review.png into $out"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a whole game by keys alone under Xvfb, from the first throw to the highscore table, and
# photographs the board with the keyboard's selection frame in the middle of it.
# Usage: keyboard-screenshot.sh BINARY ASSETS_DIR OUTPUT_DIR
set -euo pipefail
source "$(dirname "$(realpath "$0")")/play-folder.sh"

inside() {
    start_game "${frozen_clock[@]}" "$binary"
    xdotool windowfocus --sync "$window"
    # The pointer rests off the board, so no caption is highlighted.
    xdotool mousemove 1000 700
    key() {
        xdotool key "$@"
        sleep 0.3
    }
    key Down
    for turn in $(seq 13); do
        key space
        key 1 3
        key space
        if [ "$turn" = 6 ]; then
            key Right Down
            sleep 0.5
            import -window "$window" "$out/keyboard.png"
            echo "photographed turn $turn"
        fi
        key Return
    done
    box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Congratulation$' | head -n 1)
    echo "the end of the game is announced"
    xdotool windowfocus --sync "$box"
    key Return
    # A score high enough asks for a name first; either way the highscore table follows.
    for _ in $(seq 50); do
        name=$(xdotool search --onlyvisible --name '^great! a highscore!$' | head -n 1 || true)
        table=$(xdotool search --onlyvisible --name '^best zorbalo$' | head -n 1 || true)
        [ -n "$name$table" ] && break
        sleep 0.2
    done
    if [ -n "$name" ]; then
        echo "the name entry opens"
        xdotool windowfocus --sync "$name"
        key ctrl+a
        xdotool type keys
        key Return
        table=$(timeout 10 xdotool search --sync --onlyvisible --name '^best zorbalo$' | head -n 1)
    fi
    [ -n "$table" ] || { echo "no highscore table after the game"; exit 1; }
    echo "the highscore table opens"
    xdotool windowfocus --sync "$table"
    key Return
}

when_inside "$@"
open_play_folder "$1" "$2" "$3"
rerun_in_xvfb 1024x768x24
echo "wrote keyboard.png into $out"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs a game of three players under Xvfb with a window manager: the players window
# (players.png), then a computer's turn on the board beside the players panel (versus.png).
# Usage: versus-screenshot.sh BINARY ASSETS_DIR OUTPUT_DIR [TABLE]
# TABLE: a solved table to start from instead of solving one.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/play-folder.sh"

# inside WAIT: WAIT seconds for the coach's table.
inside() {
    wait=$1
    # The timers that pace the computer need a clock that runs; the dice read the frozen one.
    FAKETIME_DONT_FAKE_MONOTONIC=1 start_game_at 20 20 "${frozen_clock[@]}" "$binary"
    sleep "$wait"
    measure_board
    crop() {
        import -window root "$play/root.png"
        eval "$(geometry "$1" C_)"
        # The frame's title bar above the client area belongs in the picture.
        convert "$play/root.png" -crop "$((C_WIDTH + 2))x$((C_HEIGHT + 24))+$((C_X - 1))+$((C_Y - 23))" \
            +repage "$out/$2"
    }

    # The players window as the saved choice opens it.
    xdotool windowfocus --sync "$window"
    xdotool key alt+o
    sleep 0.5
    # The last item of the options menu.
    xdotool key Up Return
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^players$' | head -n 1)
    xdotool windowmove --sync "$dialog" 60 60
    sleep 0.8
    xdotool mousemove 1270 1010
    sleep 0.3
    crop "$dialog" players.png
    xdotool key Escape
    sleep 0.5

    # Ann's turn, then the computer's: photographed as it shows its first hold, the held dice
    # framed in orange in the tray, before its next throw comes a pace later.
    xdotool windowfocus --sync "$window"
    throw
    upper 5
    xdotool mousemove 1270 1010
    for _ in $(seq 100); do
        import -window root -crop "513x79+$((X + 5))+$((Y + menu + 352))" "$play/tray.png"
        held=$(convert "$play/tray.png" txt:- | grep -ci '#FF6E00' || true)
        [ "$held" -gt 0 ] && break
        sleep 0.1
    done
    sleep 0.2
    photograph_to_window versus.png
}

when_inside "$@"
open_play_folder "$1" "$2" "$3"
use_table "${4:-}"
mkdir -p "$play/config/zorbalo"
cat >"$play/config/zorbalo/zorbalo.conf" <<'CONF'
[General]
speed=normal

[players]
size=3
1\kind=human
1\name=Ann
2\kind=computer
2\strength=perfect
3\kind=human
3\name=Ben
CONF
rerun_in_xvfb 1280x1024x24 "$wait"
echo "wrote players.png and versus.png into $out"

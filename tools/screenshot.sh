#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a few moves of a real game under Xvfb with the mouse and photographs the window, then
# opens the about box and a help topic from the menu and photographs them too.
# At SCALE 2 (200 %) only the game is photographed, into screenshot@2x.png; in a LANGUAGE (de, pl)
# only the game too, into screenshot-LANGUAGE.png.
# Usage: screenshot.sh BINARY ASSETS_DIR OUTPUT_DIR [SCALE] [LANGUAGE]
set -euo pipefail
source "$(dirname "$(realpath "$0")")/play-folder.sh"

# inside SCALE [LANGUAGE]
inside() {
    scale=$1
    language=${2:-}
    suffix=$([ "$scale" = 1 ] || echo "@${scale}x")
    export QT_SCALE_FACTOR=$scale
    # Only the game speaks the language: the X tools keep theirs.
    speaks=()
    if [ -n "$language" ]; then
        suffix=-$language
        speaks=(env "LANGUAGE=$language" "LANG=$language.UTF-8")
    fi
    start_game "${speaks[@]}" "${frozen_clock[@]}" "$binary"
    measure_board
    throw; lower 6
    throw; upper 5
    throw; lower 0
    throw; upper 3
    throw; upper 0
    throw; die 1; throw
    xdotool mousemove $((X + 395 * scale)) $((Y + menu + 171 * scale))
    sleep 0.5
    import -window "$window" "$out/screenshot$suffix.png"
    if [ "$scale" != 1 ] || [ -n "$language" ]; then
        return
    fi

    # The rules from the "?" menu, by its accelerators.
    xdotool windowfocus --sync "$window"
    xdotool key alt+question
    sleep 0.3
    xdotool key r
    help=$(timeout 10 xdotool search --sync --onlyvisible --name '^zorbalo help' | head -n 1)
    sleep 0.5
    import -window "$help" "$out/help.png"

    xdotool windowfocus --sync "$window"
    xdotool key alt+question
    sleep 0.3
    xdotool key a
    about=$(timeout 10 xdotool search --sync --onlyvisible --name '^about zorbalo$' | head -n 1)
    sleep 0.5
    import -window "$about" "$out/about.png"
}

when_inside "$@"
open_play_folder "$1" "$2" "$3"
scale=${4:-1}
rerun_in_xvfb "$((1024 * scale))x$((768 * scale))x24" "$scale" "${5:-}"
echo "wrote the screenshots into $out"

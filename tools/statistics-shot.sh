#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the statistics window under Xvfb, filled from a generated history of seeded games.
# At a SCALE other than 1, on a screen of 1920 x 1080 at that scale (3840 x 2160 at 2) with a
# window manager, the game at the screen's left edge is photographed with the statistics window
# beside it.
# Usage: statistics-shot.sh BINARY HISTGEN ASSETS_DIR OUTPUT_FILE [GAMES] [SCALE]
set -euo pipefail
source "$(dirname "$(realpath "$0")")/play-folder.sh"

# inside SCALE
inside() {
    scale=$1
    export QT_SCALE_FACTOR=$scale
    if [ "$scale" != 1 ]; then
        start_game_at 0 0 "$binary"
        sleep 0.5
    else
        start_game "$binary"
    fi
    xdotool windowfocus --sync "$window"
    # The options menu opens on its first item; three steps up, past the players and the coach,
    # is the statistics.
    xdotool key alt+o
    sleep 0.3
    xdotool key Up Up Up Return
    statistics=$(timeout 10 xdotool search --sync --onlyvisible --name '^zorbalo statistics$' | head -n 1)
    sleep 1
    if [ "$scale" != 1 ]; then
        # Both windows, cropped from the whole screen.
        eval "$(geometry "$statistics" S_)"
        eval "$(geometry "$window" M_)"
        crop="$((S_X + S_WIDTH + 4))x$((S_Y + S_HEIGHT > M_Y + M_HEIGHT ? S_Y + S_HEIGHT + 4 : M_Y + M_HEIGHT + 4))+0+0"
        statistics=root
    fi
    # Optimal play is worked out in the background, its progress shown as it goes: wait until
    # the window has changed and then stayed the same for five seconds.
    import -window "$statistics" "$play/waiting.png"
    cp "$play/waiting.png" "$play/before.png"
    same=0
    for _ in $(seq 300); do
        sleep 1
        import -window "$statistics" "$out"
        if [ "$(compare -metric AE "$play/before.png" "$out" null: 2>&1 || true)" = 0 ]; then
            same=$((same + 1))
        else
            same=0
        fi
        cp "$out" "$play/before.png"
        if [ "$same" -ge 5 ] &&
            [ "$(compare -metric AE "$play/waiting.png" "$out" null: 2>&1 || true)" != 0 ]; then
            [ "$scale" = 1 ] || mogrify -crop "$crop" +repage "$out"
            break
        fi
    done
}

when_inside "$@"

binary=$(realpath "$1")
histgen=$(realpath "$2")
assets=$(realpath "$3")
out=$(realpath -m "$4")
games=${5:-300}
scale=${6:-1}
new_play_folder "$assets"
# A fixed seed and end, so the picture is the same on every run.
"$histgen" --games "$games" --seed 7 --end 1797000000 --out "$play/history.sqlite"
# A cache of its own, so the table is solved here and the player's stays untouched.
export XDG_CACHE_HOME="$play/cache"
# The time axis in UTC, wherever the picture is made.
export TZ=UTC
screen=1280x1024x24
[ "$scale" = 1 ] || screen=$(awk -v s="$scale" 'BEGIN { printf "%dx%dx24", 1920 * s, 1080 * s }')
rerun_in_xvfb "${SCREEN:-$screen}" "$scale"
echo "wrote $out"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the statistics window under Xvfb, filled from a generated history of seeded games.
# Usage: statistics-shot.sh BINARY HISTGEN ASSETS_DIR OUTPUT_FILE [GAMES]
set -euo pipefail
self=$(realpath "$0")
source "$(dirname "$self")/play-folder.sh"

if [ "${1:-}" = --inside ]; then
    binary=$2
    play=$3
    out=$4
    start_game "$binary"
    xdotool windowfocus --sync "$window"
    # The options menu opens on its first item; two steps up, past the coach, is the statistics.
    xdotool key alt+o
    sleep 0.3
    xdotool key Up Up Return
    statistics=$(timeout 10 xdotool search --sync --onlyvisible --name '^zorbalo statistics$' | head -n 1)
    sleep 1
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
            break
        fi
    done
    kill "$pid"
    exit 0
fi

binary=$(realpath "$1")
histgen=$(realpath "$2")
assets=$(realpath "$3")
out=$(realpath -m "$4")
games=${5:-300}
new_play_folder "$assets"
# A fixed seed and end, so the picture is the same on every run.
"$histgen" --games "$games" --seed 7 --end 1797000000 --out "$play/history.sqlite"
# A cache of its own, so the table is solved here and the player's stays untouched.
export XDG_CACHE_HOME="$play/cache"
# The time axis in UTC, wherever the picture is made.
export TZ=UTC
rerun_in_xvfb 1280x1024x24 "$binary" "$play" "$out"
echo "wrote $out"

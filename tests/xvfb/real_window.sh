#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program in a real X server: started in a fresh play directory, its window mapped
# without libraries start-up does not use, quit through the menu with the keyboard, the question
# answered Yes, the process gone.
set -euo pipefail
self=$(realpath "$0")

if [ "${1:-}" = --inside ]; then
    binary=$2
    play=$3
    shot=${4:-}
    "$binary" --dir "$play" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^zorbalo v2\.1$' | head -n 1)
    echo "window $window mapped: $(xdotool getwindowname "$window")"
    [ -n "$shot" ] && import -window root "$shot"
    # Start-up maps only what it uses: the history's SQLite and charts wait for their first use,
    # and no image plugin is woken to guess a picture's format.
    sleep 0.5
    unused=$(awk '{print $6}' "/proc/$pid/maps" |
        grep -E 'libsqlite3|libQt6Charts|libQt6OpenGL|/imageformats/' | sort -u || true)
    if [ -n "$unused" ]; then
        echo "start-up mapped libraries it does not use:"
        echo "$unused"
        kill "$pid"
        exit 1
    fi
    xdotool windowfocus --sync "$window"
    xdotool key alt+f
    sleep 0.5
    xdotool key q
    question=$(timeout 10 xdotool search --sync --onlyvisible --name '^QUIT$' | head -n 1)
    echo "quit question $question shown"
    xdotool windowfocus --sync "$question"
    xdotool key y
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        echo "the program did not end after Yes"
        exit 1
    fi
    wait "$pid"
    echo "the program ended with status $?"
    exit 0
fi

binary=$1
assets=$2
for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed, so no real window can be tried here"
        exit 77
    fi
done
source "$(dirname "$self")/../../tools/play-folder.sh"
new_play_folder "$assets"
cd "$play"
xvfb-run -a -s "-screen 0 1024x768x24" bash "$self" --inside "$binary" "$play" "${3:-}"

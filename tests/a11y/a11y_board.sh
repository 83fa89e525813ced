#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program as a screen reader sees it: under Xvfb with its own session and at-spi bus,
# a turn played by keys while a script reads the board's accessible names back after each step;
# then a game against a computer, whose moves and the players panel are read the same way.
set -euo pipefail
self=$(realpath "$0")
here=$(dirname "$self")
launcher=/usr/libexec/at-spi-bus-launcher

if [ "${1:-}" = --inside ]; then
    binary=$2
    "$launcher" --launch-immediately &
    launcher_pid=$!
    bus=""
    for _ in $(seq 50); do
        bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress 2>/dev/null || true)
        [ -n "$bus" ] && break
        sleep 0.1
    done
    if [ -z "$bus" ]; then
        echo "SKIPPED: the at-spi bus does not start here"
        exit 77
    fi
    echo "at-spi bus at$bus"
    status=0
    # Solo, then a game of a human and a computer chosen in a settings file of its own.
    for reader in read_board read_players; do
        # Settings of each run's own, whatever players this machine's user chose.
        export XDG_CONFIG_HOME="$PWD/config-$reader"
        if [ "$reader" = read_players ]; then
            mkdir -p "$XDG_CONFIG_HOME/zorbalo"
            printf '%s\n' '[General]' 'speed=normal' '[players]' 'size=2' '1\kind=human' \
                '1\name=Ann' '2\kind=computer' '2\strength=perfect' \
                >"$XDG_CONFIG_HOME/zorbalo/zorbalo.conf"
        fi
        # The computer reads the coach's table from the tests' cache where one is given.
        XDG_CACHE_HOME=${ZORBALO_COACH_CACHE_HOME:-${XDG_CACHE_HOME:-$HOME/.cache}} \
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" --dir "$PWD" &
        pid=$!
        /usr/bin/python3 "$here/$reader.py" || status=$?
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        [ "$status" = 0 ] || break
    done
    kill "$launcher_pid" 2>/dev/null || true
    exit "$status"
fi

binary=$(realpath "$1")
assets=$(realpath "$2")
for tool in xvfb-run xdotool dbus-run-session dbus-send "$launcher"; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed, so no screen reader's view can be tried here"
        exit 77
    fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "SKIPPED: python3-pyatspi is not installed"
    exit 77
fi
if ! dbus-run-session -- true 2>/dev/null; then
    echo "SKIPPED: no session bus starts here, so neither does the at-spi bus"
    exit 77
fi
source "$(dirname "$self")/../../tools/play-folder.sh"
new_play_folder "$assets"
cd "$play"
xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash "$self" --inside "$binary"

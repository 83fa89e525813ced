# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that start the game: a throw-away play folder with the delivered files,
# the X server, the game's window and clicks on its board.

# new_play_folder ASSETS_DIR: sets $play to a new folder holding the pictures, the highscore file
# and the help in every language, removed again when the script exits. The game's settings live
# there too, so the players chosen on this machine never reach a photograph.
new_play_folder() {
    play=$(mktemp -d)
    trap 'rm -rf "$play"' EXIT
    cp "$1"/*.bmp "$1"/khighs.dat "$1"/ZORBALOHELP*.HLP "$play"/
    export XDG_CONFIG_HOME="$play/config"
}

# rerun_in_xvfb SCREEN ARGS...: runs the calling script ($self) again as "--inside ARGS..." from
# the play folder, in a new X server with one screen of SCREEN (WIDTHxHEIGHTxDEPTH).
rerun_in_xvfb() {
    local screen=$1
    shift
    (cd "$play" && xvfb-run -a -s "-screen 0 $screen" bash "$self" --inside "$@")
}

# A frozen clock gives the clock-seeded dice the same faces on every run, so that two photographs
# of the same moves compare pixel by pixel: start_game "${frozen_clock[@]}" BINARY.
frozen_clock=(faketime -f '2026-01-01 12:00:00')

# start_game COMMAND...: starts the game on $play and waits for its window; sets $pid and $window.
start_game() {
    "$@" --dir "$play" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^zorbalo v2\.1$' | head -n 1)
}

# start_window_manager: openbox, for pictures of windows placed beside each other.
start_window_manager() {
    openbox >/dev/null 2>&1 &
    sleep 1
}

# geometry WINDOW [PREFIX]: PREFIXX=, PREFIXY=, PREFIXWIDTH= and PREFIXHEIGHT= of the window's
# client area, for eval. xwininfo gives the client area's place; xdotool adds the frame's title
# under a window manager.
geometry() {
    xwininfo -id "$1" | awk -v p="${2:-}" '/Absolute upper-left X/ {print p "X=" $NF}
        /Absolute upper-left Y/ {print p "Y=" $NF} /Width/ {print p "WIDTH=" $NF}
        /Height/ {print p "HEIGHT=" $NF}'
}

# measure_board: the place of the game's board in $window, for the clicks below; $scale (1 unless
# set) is the factor the window is drawn at.
measure_board() {
    scale=${scale:-1}
    eval "$(geometry "$window")"
    menu=$((HEIGHT - 441 * scale))
}

# Clicks at points of the board as drawn at 100 %, below the menu bar.
click() {
    xdotool mousemove $((X + $1 * scale)) $((Y + menu + $2 * scale)) click 1
    sleep 0.3
}
throw() { click 83 393; }
upper() { click 127 $((131 + 24 * $1)); }
lower() { click 395 $((123 + 24 * $1)); }
die() { click $((168 + 72 * $1)) 395; }

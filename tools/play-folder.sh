# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that start the game: a throw-away play folder with the delivered files,
# the X server, the game's window, clicks on its board and photographs of the screen.

# new_play_folder ASSETS_DIR: sets $play to a new folder holding the pictures, the highscore file
# and the help in every language, removed again when the script exits. The game's settings live
# there too, so the players chosen on this machine never reach a photograph.
new_play_folder() {
    play=$(mktemp -d)
    trap 'rm -rf "$play"' EXIT
    cp "$1"/*.bmp "$1"/khighs.dat "$1"/ZORBALOHELP*.HLP "$play"/
    export XDG_CONFIG_HOME="$play/config"
}

# A script that photographs the game runs twice: once to make the play folder and the X server,
# then in that server as "--inside BINARY PLAY OUTPUT ARGS...", where it calls the function
# inside, which each such script defines, with ARGS.

# open_play_folder BINARY ASSETS_DIR OUTPUT_DIR: $binary and $out as absolute paths, the output
# folder made, and a new play folder in $play.
open_play_folder() {
    local assets
    binary=$(realpath "$1")
    assets=$(realpath "$2")
    out=$(realpath -m "$3")
    mkdir -p "$out"
    new_play_folder "$assets"
}

# rerun_in_xvfb SCREEN ARGS...: runs the calling script again as "--inside $binary $play $out
# ARGS..." from the play folder, in a new X server with one screen of SCREEN (WIDTHxHEIGHTxDEPTH).
rerun_in_xvfb() {
    local screen=$1 self
    self=$(realpath "$0")
    shift
    (cd "$play" &&
        xvfb-run -a -s "-screen 0 $screen" bash "$self" --inside "$binary" "$play" "$out" "$@")
}

# when_inside "$@": in the X server, sets $binary, $play and $out, calls inside with the rest of
# the arguments, stops the game and ends the script; elsewhere it does nothing.
when_inside() {
    [ "${1:-}" = --inside ] || return 0
    binary=$2
    play=$3
    out=$4
    shift 4
    inside "$@"
    kill "$pid"
    exit 0
}

# use_table [TABLE]: a cache of the play folder's own for the coach's table, holding TABLE where
# one is given; $wait, the seconds the game is given to read it (3) or to solve one (15).
use_table() {
    mkdir -p "$play/cache/zorbalo"
    wait=15
    if [ -n "${1:-}" ]; then
        cp "$1" "$play/cache/zorbalo/coach-table.bin"
        wait=3
    fi
    export XDG_CACHE_HOME="$play/cache"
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

# start_game_at X Y COMMAND...: the window manager, then the game with its window moved to X,Y.
start_game_at() {
    local x=$1 y=$2
    shift 2
    start_window_manager
    start_game "$@"
    xdotool windowmove --sync "$window" "$x" "$y"
}

# geometry WINDOW [PREFIX]: PREFIXX=, PREFIXY=, PREFIXWIDTH= and PREFIXHEIGHT= of the window's
# client area, for eval. xwininfo gives the client area's place; xdotool adds the frame's title
# under a window manager.
geometry() {
    xwininfo -id "$1" | awk -v p="${2:-}" '/Absolute upper-left X/ {print p "X=" $NF}
        /Absolute upper-left Y/ {print p "Y=" $NF} /Width/ {print p "WIDTH=" $NF}
        /Height/ {print p "HEIGHT=" $NF}'
}

# photograph_to_window FILE: the screen from its top left corner to a little past the game's
# window, what is docked in it included, into $out/FILE; sets NOW_X, NOW_Y and so on.
photograph_to_window() {
    import -window root "$play/root.png"
    eval "$(geometry "$window" NOW_)"
    convert "$play/root.png" -crop "$((NOW_X + NOW_WIDTH + 12))x$((NOW_Y + NOW_HEIGHT + 10))+0+0" \
        +repage "$out/$1"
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

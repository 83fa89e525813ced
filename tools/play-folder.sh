# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that start the game: a throw-away play folder with the delivered files.

# new_play_folder ASSETS_DIR: sets $play to a new folder holding the pictures, the highscore file
# and the help, removed again when the script exits.
new_play_folder() {
    play=$(mktemp -d)
    trap 'rm -rf "$play"' EXIT
    cp "$1"/*.bmp "$1"/khighs.dat "$1"/ZORBALOHELP.HLP "$play"/
}

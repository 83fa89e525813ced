#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR, checks the file list and the desktop files, then
# starts the installed program as a new player would: fresh home, working directory elsewhere.
# Usage: install_check.sh BUILD_DIR EXPECTED_FILE_LIST
set -euo pipefail
export LC_ALL=C
self=$(realpath "$0")

if [ "${1:-}" = --inside ]; then
    program=$2
    work=$3
    play=$HOME/.local/share/zorbalo
    start() {
        (cd "$work" && exec "$program") &
        pid=$!
        window=$(timeout 20 xdotool search --sync --onlyvisible --name '^zorbalo v2\.1$' | head -n 1)
        title=$(xdotool getwindowname "$window")
        [ "$title" = "zorbalo v2.1" ] || { echo "window title is '$title'"; exit 1; }
        echo "window $window: $title"
        # The statistics come from the history module, loaded from the installed library folder
        # at its first use; without it a box would say so instead.
        if [ "${1:-}" = statistics ]; then
            xdotool windowfocus --sync "$window"
            xdotool key alt+o
            sleep 0.3
            xdotool key Up Up Up Return
            timeout 20 xdotool search --sync --onlyvisible --name '^zorbalo statistics$' \
                >/dev/null || { echo "the statistics window did not open"; exit 1; }
            echo "the statistics window opened"
        fi
        kill "$pid"
        wait "$pid" || true
    }
    start statistics
    for file in khighs.dat ZORBALOHELP.HLP wurf1.bmp wurf1@2x.bmp black.bmp becher.bmp; do
        [ -s "$play/$file" ] || { echo "the play directory lacks $file"; exit 1; }
    done
    printf 'Player\r\n999\r\n' > "$play/khighs.dat"
    start
    [ "$(cat "$play/khighs.dat")" = "$(printf 'Player\r\n999\r\n')" ] ||
        { echo "the second start replaced the player's highscores"; exit 1; }
    [ -z "$(ls -A "$work")" ] || { echo "files written into the working directory"; exit 1; }
    echo "the play directory was seeded once and the player's highscores kept"
    exit 0
fi

build=$(realpath "$1")
expected=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root/dest" cmake --install "$build" --prefix /usr >/dev/null
diff -u "$expected" <(cd "$root/dest" && find . -type f -o -type l | sort)
echo "the install holds the expected files"

share=$root/dest/usr/share
desktop-file-validate "$share/applications/org.example.zorbalo.desktop"
appstreamcli validate --no-net "$share/metainfo/org.example.zorbalo.metainfo.xml"
for page in zorbalo zorbalo-solve; do
    lint=$(mandoc -Tlint "$share/man/man6/$page.6.gz" 2>&1 || true)
    [ -z "$lint" ] || { echo "$lint"; exit 1; }
done
echo "desktop entry, metainfo and manual page are valid"

for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed, so the installed program cannot be started here"
        exit 77
    fi
done
mkdir -p "$root/home" "$root/elsewhere"
env -u XDG_DATA_HOME HOME="$root/home" XDG_DATA_HOME="$root/home/.local/share" \
    xvfb-run -a -s "-screen 0 1024x768x24" \
    bash "$self" --inside "$root/dest/usr/games/zorbalo" "$root/elsewhere"

# Into a player's own prefix, as the README shows: the menu entry's Exec line starts the game with
# no PATH that holds it, and installing again keeps the highscores the player has made since.
user=$root/user
mkdir -p "$user/elsewhere"
cmake --install "$build" --prefix "$user/.local" >/dev/null
entry=$user/.local/share/applications/org.example.zorbalo.desktop
desktop-file-validate "$entry"
program=$(sed -n 's/^Exec=//p' "$entry")
[ "$program" = "$user/.local/games/zorbalo" ] || { echo "the menu entry starts '$program'"; exit 1; }
env -u XDG_DATA_HOME HOME="$user" PATH=/usr/bin:/bin xvfb-run -a -s "-screen 0 1024x768x24" \
    bash "$self" --inside "$program" "$user/elsewhere"
cmake --install "$build" --prefix "$user/.local" >/dev/null
[ "$(cat "$user/.local/share/zorbalo/khighs.dat")" = "$(printf 'Player\r\n999\r\n')" ] ||
    { echo "installing again replaced the player's highscores"; exit 1; }
echo "installed into ~/.local, started from the menu entry, installed again: highscores kept"

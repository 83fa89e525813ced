#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The board's signs named: the game's photograph with a label for each sign beside or below it and
# a line to where it is, and the padlock, which that photograph does not show, as an inset, grey
# as the locked button draws it.
# Usage: board-signs.sh SCREENSHOT PADLOCK_BMP OUTPUT
set -euo pipefail
shot=$1
padlock=$2
out=$3
font=$(fc-match -f '%{file}' 'Liberation Sans')
left=300  # where the photograph starts
right=$((left + 615 + 12))
draws=()
# sign LABEL_X LABEL_Y LINE_X TARGET_X TARGET_Y TEXT: the label's text at LABEL_X,LABEL_Y, its line
# from LINE_X at the label's height to the target in the photograph.
sign() {
    local x=$(($4 + left)) y=$5
    draws+=(-stroke '#ffd23c' -strokewidth 1.5 -draw "line $3,$(($2 - 5)) $x,$y"
        -fill none -draw "circle $x,$y $((x + 3)),$y"
        -stroke none -fill white -draw "text $1,$2 \"$6\"")
}
sign 12 155 292 79 150 "filled box: its caption struck out"
sign 12 342 292 73 337 "bonus?: what the 35 bonus still needs"
sign 12 416 292 20 411 "counter: the throws made this turn"
sign 12 446 292 56 424 "cup: throws the dice not held"
sign "$right" 195 $((right - 6)) 448 190 "red caption: the box under the pointer"
sign "$right" 300 $((right - 6)) 312 326 "total score: the points so far"
sign "$right" 342 $((right - 6)) 448 337 "+100: each zorbalo after the first"
# The held die's label below the photograph, its line straight up.
draws+=(-stroke '#ffd23c' -strokewidth 1.5 -draw "line $((left + 240)),478 $((left + 240)),439"
    -fill none -draw "circle $((left + 240)),439 $((left + 243)),439"
    -stroke none -fill white -draw "text $((left + 250)),482 \"orange frame: a held die, kept at the next throw\"")
convert "$shot" -background '#202020' -gravity northwest -splice "${left}x0" \
    -extent "$((right + 330))x575" -font "$font" -pointsize 15 "${draws[@]}" \
    \( "$padlock" -resize 40x40 -colorspace Gray -level 0%,130% \) -geometry +$((left + 60))+506 -composite \
    -fill white -draw "text $((left + 110)),523 \"padlock in the cup's place: no throw left, after the third\"" \
    -draw "text $((left + 110)),543 \"throw or after an undo, until the dice are entered\"" \
    "$out"
echo "wrote $out"
